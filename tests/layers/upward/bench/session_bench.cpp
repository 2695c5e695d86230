// The benchmark includes its own folder and src/, not the tools.
#include "common/plv_file.h"  // caught: of tools/, another program folder
#include "null_backend.h"
#include "shell/session_loop.h"
