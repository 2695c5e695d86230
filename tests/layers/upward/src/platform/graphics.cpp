// The platform above its core does not see the backends.
#include <emscripten/html5.h>  // caught: includes the backend 'platform/web'

#include "platform/files.h"
#include "platform/headless/headless_backend.h"  // caught: includes the backend 'platform/headless'
#include "platform/web/web_backend.h"            // caught: includes the backend 'platform/web'
