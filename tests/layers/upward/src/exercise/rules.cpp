// The model reads the level rules of the pure scoring layer below it: allowed.
#include "session/scoring/level_rules.h"
