// The model reads the level rules of the pure scoring layer below it: allowed.
#include "scoring/level_rules.h"
