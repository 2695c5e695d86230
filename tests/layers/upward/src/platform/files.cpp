// The platform core includes only the core.
#include "platform/ascii.h"
#include "platform/graphics.h"  // caught: pure layer 'platform core' includes 'platform'
