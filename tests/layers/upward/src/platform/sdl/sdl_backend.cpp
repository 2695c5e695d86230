// A backend sees the platform and its own folder, not the other backend.
#include "sdl_backend.h"

#include <SDL.h>

#include "platform/graphics.h"
#include "platform/headless/script.h"  // caught: includes the backend 'platform/headless'
