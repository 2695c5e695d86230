// A tool takes what it needs from src/, a backend too, and from its own folder.
#include "common/plv_file.h"

#include "exercise/records.h"
#include "fuzz_support.h"  // caught: neither in tools/ nor in a layer of src/
#include "interaction/planovia.h"
#include "nowhere/x.h"  // caught: neither in tools/ nor in a layer of src/
#include "platform/headless/headless_backend.h"
