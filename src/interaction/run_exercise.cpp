// Interim run of an exercise: look, then go on or stop.
#include "interaction/run_exercise.h"

#include "toolkit/input.h"

namespace zr {

void RunExercise(Planovia& p) {
  MouseShow(p.ui, true);
  while (!p.interaction.exerciseDone && !p.session.endOfSession) {
    if (p.platform.quitRequested) {
      p.session.endOfSession = true;
      break;
    }
    if (!KeyPressed(p.ui)) continue;
    const int key = ReadKeyCode(p.ui);
    if (key == 27) p.session.endOfSession = true;
    if (key == 13 || key == 1081) p.interaction.exerciseDone = true;
  }
  MouseShow(p.ui, false);
}

}  // namespace zr
