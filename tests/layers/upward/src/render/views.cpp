// Drawing never sees a backend, nor the library it wraps; nor a program folder.
#include <SDL.h>  // caught: includes the backend 'platform/sdl'

#include "../../tools/common/plv_file.h"  // caught: of tools/: src/ never includes
#include "common/plv_file.h"              // caught: of tools/: src/ never includes
#include "platform/sdl/sdl_backend.h"     // caught: includes the backend 'platform/sdl'
#include "workscreen/sprites.h"
// The level rules stand below every layer but the core; the rest of session/ stands above.
#include "scoring/level_rules.h"
#include "session/results_report.h"  // caught: layer 'render' includes 'session'
