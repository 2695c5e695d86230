// RELEVO's screens: the kit and the session report, not the working screen.
#include "session/listed_results.h"
#include "toolkit/widgets.h"
#include "workscreen/menu_bar.h"  // caught: RELEVO's screens use the widget kit alone
