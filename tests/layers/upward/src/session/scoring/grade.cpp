// Pure scoring: neither the kit nor the rest of its own folder's layer.
#include "platform/files.h"
#include "session/guides.h"  // caught: pure layer 'session/scoring' includes 'session'
#include "session/scoring/worked_time.h"
#include "toolkit/box_frame.h"  // caught: pure layer 'session/scoring' includes 'toolkit'
