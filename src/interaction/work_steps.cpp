// What the grid and the preparation box read of the exercise under way.
#include "interaction/work_steps.h"

namespace zr {

WorkSettings SettingsOf(const Planovia& p) {
  return WorkSettings{p.interaction.fairCopyOn, p.score.currentLevel, p.settings.formNamesOn};
}

}  // namespace zr
