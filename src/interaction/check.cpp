// The drawing check.
#include "interaction/check.h"

#include "exercise/pupil_work.h"
#include "interaction/display_modes.h"
#include "interaction/session_steps.h"
#include "platform/cp850.h"
#include "toolkit/box_frame.h"
#include "toolkit/message_box.h"
#include "toolkit/pictures.h"

namespace zr {

namespace {

constexpr int kFairCopyLookMs = 1000;  // the drawing is shown in "Mise au net" before the verdict

MessageLines VerdictLines(bool exact, int attempts) {
  MessageLines lines;
  if (exact) {
    lines[1] = "$";
    lines[2] = "C'est Exact.";
  } else if (attempts == 0) {
    lines[1] = "$C'est Faux.";
    lines[2] = " ";
    lines[3] = "Essayez encore.";
  } else {
    lines[1] = "$";
    lines[2] = "C'est encore Faux.";
  }
  for (int k = 2; k <= 4; ++k)
    if (lines[k].empty()) lines[k] = " ";
  return lines;
}

}  // namespace

void CheckDrawing(Planovia& p, StartedFrom from) {
  InteractionState& in = p.interaction;
  MouseShow(p.ui, false);
  DrawToolButton(p.ui, ToolButton::Check, ButtonState::Pressed);
  // The grade and the results file are brought up to date before the comparison.
  UpdateSessionGrade(p);
  const bool fairCopyWas = in.fairCopyOn;
  const bool linesWere = p.session.linesOn;
  const bool exact = DrawingIsExact(p.exercise);
  if (!in.fairCopyOn) {
    ToggleFairCopy(p, false, from);
    p.platform.Delay(kFairCopyLookMs);
  }
  WaitRelease(p.ui, StartedFrom::Mouse);
  MouseShow(p.ui, false);
  const MessageLines lines = VerdictLines(exact, in.attempts);
  if (!exact) in.attempts = static_cast<uint8_t>(in.attempts == 0 ? 1 : 2);
  MessageBox(p.ui, 320, 240, Cp("Résultat"), 1, lines, MessageAlign::Centred);
  if (in.attempts == 2) {
    CorrectionDisplay(p);
  } else if (!exact && in.attempts == 1 && linesWere) {
    // The pupil looks at the fair copy until the next action leaves it; the lines come back then.
    in.linesPending = true;
  }
  if (exact || in.attempts == 2) {
    in.exerciseDone = true;
    RecordOutcome(p, in.attempts);
    UpdateSessionGrade(p);
    p.session.linesOn = linesWere;
    in.fairCopyOn = fairCopyWas;
    p.render.colourByKind = !fairCopyWas;
    p.render.thickContours = fairCopyWas;
    p.exercise.exerciseFileName.clear();
  }
  MouseShow(p.ui, false);
  DrawToolButton(p.ui, ToolButton::Check, ButtonState::Raised);
  MouseShow(p.ui, true);
}

}  // namespace zr
