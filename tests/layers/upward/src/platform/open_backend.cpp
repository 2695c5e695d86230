// The table of backends includes every backend.
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
