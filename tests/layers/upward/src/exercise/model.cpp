// The pure model: the platform core only, however the include is written.
#include "../toolkit/rect.h"    // caught: pure layer 'exercise' includes 'toolkit'
#include "platform/graphics.h"  // caught: pure layer 'exercise' includes 'platform'
#include "platform/random.h"
