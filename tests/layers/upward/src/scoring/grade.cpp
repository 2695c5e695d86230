// Pure scoring: neither the kit nor the session screens above it.
#include "platform/files.h"
#include "scoring/worked_time.h"
#include "session/guides.h"     // caught: pure layer 'scoring' includes 'session'
#include "toolkit/box_frame.h"  // caught: pure layer 'scoring' includes 'toolkit'
