#include "session/x.h"
