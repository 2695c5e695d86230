// A program's main allowed the headless backend, and that one only.
#include "platform/headless/headless_backend.h"
#include "platform/sdl/sdl_backend.h"  // caught: includes the backend 'platform/sdl'
