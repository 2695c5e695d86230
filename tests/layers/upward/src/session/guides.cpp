// The session layer stands above its scoring half.
#include "scoring/grade.h"
#include "toolkit/widgets.h"
