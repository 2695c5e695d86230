// A widget that includes a layer above its own.
#include "session/x.h"  // caught: layer 'toolkit' includes 'session', which is not below it
