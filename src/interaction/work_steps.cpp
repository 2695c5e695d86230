// Steps shared by the pupil's operations.
#include "interaction/work_steps.h"

namespace zr {

WorkSettings SettingsOf(const Planovia& p) {
  return WorkSettings{p.interaction.fairCopyOn, p.score.currentLevel, p.settings.formNamesOn};
}

void WaitEndOfAction(Planovia& p, StartedFrom from) {
  if (from == StartedFrom::Keyboard)
    FlushKeyboard(p.ui);
  else
    WaitRelease(p.ui, StartedFrom::Mouse);
}

}  // namespace zr
