// The code opening a backend includes both.
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"
