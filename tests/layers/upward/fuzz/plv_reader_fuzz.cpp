// The fuzz targets include the tools' readers they fuzz, not the benchmark.
#include "../bench/null_backend.h"  // caught: of bench/, another program folder
#include "common/plv_file.h"
#include "fuzz_support.h"
