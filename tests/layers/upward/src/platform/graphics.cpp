// The platform above its core does not see the backends.
#include "platform/files.h"
#include "platform/headless/headless_backend.h"  // caught: includes the backend 'platform/headless'
