// Steps shared by the pupil's operations.
#include "interaction/work_steps.h"

#include "interaction/display_modes.h"
#include "toolkit/sprites.h"

namespace zr {

WorkSettings SettingsOf(const Planovia& p) {
  return WorkSettings{p.interaction.fairCopyOn, p.score.currentLevel, p.settings.formNamesOn};
}

void LeaveFairCopy(Planovia& p, StartedFrom from) {
  if (p.interaction.fairCopyOn) ToggleFairCopy(p, false, from);
}

void RemoveTaquets(Planovia& p) {
  const CrossSet& c = p.ui.toolkit.sprites.crosses;
  EraseTaquets(p.ui, c.frontX, c.frontY, c.profileX, c.planY);
}

void WaitEndOfAction(Planovia& p, StartedFrom from) {
  if (from == StartedFrom::Keyboard)
    FlushKeyboard(p.ui);
  else
    WaitRelease(p.ui, StartedFrom::Mouse);
}

}  // namespace zr
