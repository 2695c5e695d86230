// The session layer stands above its scoring half.
#include "session/scoring/grade.h"
#include "toolkit/widgets.h"
