// The precision correction of a pasted card: the offset against the solution, the moves of the
// card and the crosses, the questions of the first levels and the warning.
#include "interaction/precision.h"

#include <array>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "exercise/canonical_order.h"
#include "interaction/display_modes.h"
#include "interaction/taquets.h"
#include "platform/cp850.h"
#include "platform/graphics.h"
#include "scoring/level_rules.h"
#include "toolkit/message_box.h"
#include "toolkit/pointer_hidden.h"
#include "toolkit/question_box.h"
#include "workscreen/regions.h"

namespace zr {

namespace {

// Where the boxes stand: away from the views of the arrangement.
struct BoxCentre {
  int x, y;
};
constexpr BoxCentre kQuestionCentreArrangement2{500, 400};
constexpr BoxCentre kQuestionCentre{500, 150};
constexpr BoxCentre kWarningCentre{320, 240};
constexpr int kQuestionColour = 4, kAcceptColour = 2, kWarningColour = 9;

// The pause that lets the pupil see the correction.
constexpr int kSmallCorrectionMs = 500;
constexpr int kLargeCorrectionWithCrossesMs = 2000;
constexpr int kLargeCorrectionMs = 500;

MessageLines LinesOf(std::initializer_list<std::string_view> texts) {
  MessageLines lines;
  int k = 1;
  for (std::string_view t : texts) lines[k++] = std::string(t);
  return lines;
}

ButtonCaptions CaptionsOf(std::string_view first, std::string_view second) {
  ButtonCaptions c;
  c[1] = std::string(first);
  c[2] = std::string(second);
  return c;
}

BoxCentre QuestionCentre(int arrangement) {
  return arrangement == 2 ? kQuestionCentreArrangement2 : kQuestionCentre;
}

bool AskToCorrect(Planovia& p, int arrangement) {
  const BoxCentre c = QuestionCentre(arrangement);
  bool correct = true;
  QuestionBox(p.ui, c.x, c.y, Cp("Précision"), kQuestionColour,
              LinesOf({"Cet objet ne semble pas", Cp("placé avec précision."), "",
                       "Le programme peut", "proposer une correction.", "", "Vous pourrez ensuite",
                       Cp("revenir à votre solution."), "", "Souhaitez-vous corriger ?"}),
              CaptionsOf("Corriger", "Maintenir"), correct);
  return correct;
}

bool AskToAccept(Planovia& p, int arrangement) {
  const BoxCentre c = QuestionCentre(arrangement);
  bool accept = true;
  QuestionBox(
      p.ui, c.x, c.y, "Accepter modification", kAcceptColour,
      LinesOf({"Voici la nouvelle", Cp("position proposée."), "", "Mais vous pouvez revenir",
               Cp("à votre solution."), "", "Acceptez-vous la nouvelle", "position ?"}),
      CaptionsOf("Accepter", "Revenir"), accept);
  return accept;
}

void WarnOfImprecision(Planovia& p) {
  Beep(p.ui);
  MessageBox(
      p.ui, kWarningCentre.x, kWarningCentre.y, "ATTENTION !", kWarningColour,
      LinesOf({"Votre travail manque", Cp("de précision."), "", "Consultez les COMMANDES-",
               "CLAVIER dans le GUIDE.", "", "L'utilisation du clavier", "permet plus de rigueur.",
               "", "A partir du niveau 3", Cp("seul un écart d'un point"), Cp("sera corrigé.")}),
      MessageAlign::Centred);
  // The key or click that closed the box is no command of the exercise.
  FlushKeyboard(p.ui);
  WaitRelease(p.ui, StartedFrom::Mouse);
}

// Slots first..last of the group in the view; false when the view holds none of it.
bool FindRun(const View& view, int group, int& first, int& last) {
  first = last = 0;
  for (int j = 1; j <= kViewSlots; ++j) {
    const Entity& e = view.slot(j);
    if (e.empty() || e.group() != group) continue;
    if (first == 0) first = j;
    last = j;
  }
  return first != 0;
}

// The first segment of the run, or its last stroke when it has none.
int ReferenceSlot(const View& view, int group, int first, int last) {
  int reference = 0;
  for (int j = first; j <= last; ++j) {
    const Entity& e = view.slot(j);
    if (e.empty() || e.group() != group) continue;
    if (IsSegmentKind(e.kind())) return j;
    reference = j;
  }
  return reference;
}

// Moves the strokes of the run by (-dx, -dy) in view coordinates.
void ShiftRun(View& view, int group, int first, int last, int dx, int dy) {
  for (int j = first; j <= last; ++j) {
    Entity& e = view.slot(j);
    if (e.empty() || e.group() != group) continue;
    e.x() = Truncate16(e.x() - dx);
    e.y() = Truncate16(e.y() - dy);
    e.refX() = Truncate16(e.refX() - dx);
    e.refY() = Truncate16(e.refY() - dy);
    if (IsSegmentKind(e.kind())) {
      e.x2() = Truncate16(e.x2() - dx);
      e.y2() = Truncate16(e.y2() - dy);
    }
  }
}

// Puts the crosses at `to`, with the taquets and lines that go with them.
void MoveCrossesTo(Planovia& p, const CrossSet& to) {
  PointerHidden hidden(p.ui);
  EraseCrossesAndLines(p);
  RemoveTaquets(p);
  p.ui.work.sprites.crosses = to;
  DrawLitTaquets(p);
  DrawLinesAndCrosses(p);
  SetTaquetRegions(p.ui.work.regions, to);
}

void Redraw(Planovia& p) {
  PointerHidden hidden(p.ui);
  RemoveTaquets(p);
  RedrawViews(p, false, EndOfAction::No, ClearArea::Yes);
}

// The lines are shown during the correction and put back as they were afterwards.
void LinesBack(Planovia& p, bool linesWereOff, StartedFrom from) {
  if (linesWereOff && p.session.linesOn) ToggleLines(p, from);
}

}  // namespace

int PrecisionTolerance(int level) {
  return RulesOfLevel(level).precisionTolerance;
}

std::optional<PrecisionOffset> FindPrecisionOffset(const View& solution, const Entity& reference,
                                                   int tolerance) {
  // NOTE: a stroke counts only when it lies within the tolerance on both axes, so a stroke far
  // off along one axis never lends its other axis to a correction.
  std::optional<PrecisionOffset> best;
  for (int k = 1; k <= kViewSlots; ++k) {
    const Entity& s = solution.slot(k);
    if (s.empty() || s.kind() != reference.kind()) continue;
    const int dx = reference.x() - s.x(), dy = reference.y() - s.y();
    if (std::abs(dx) > tolerance || std::abs(dy) > tolerance) continue;
    if (IsSegmentKind(s.kind())) {
      if (s.x2() + dx != reference.x2() || s.y2() + dy != reference.y2()) continue;
    } else if (s.radius() != reference.radius()) {
      continue;
    }
    if (!best || std::abs(dx) + std::abs(dy) < std::abs(best->dx) + std::abs(best->dy))
      best = PrecisionOffset{dx, dy};
  }
  return best;
}

void CorrectPrecision(Planovia& p, int view, int group, int arrangement, StartedFrom from,
                      CrossesFollow follow, PasteKind kind) {
  InteractionState& in = p.interaction;
  PainterSave keepAll(p.ui.g);
  if (view < 1 || view > 3) return;
  View& pupil = p.exercise.pupilDrawing.view(view);
  // A card pasted twice into a view stays where the pupil put it. The paste says so: at
  // levels 6 and 7 a real group may well be numbered group + 100.
  if (kind == PasteKind::Duplicate) {
    in.dragging = false;
    return;
  }
  int first = 0, last = 0;
  if (!FindRun(pupil, group, first, last)) {
    in.dragging = false;
    return;
  }
  if (IsSegmentKind(pupil.slot(ReferenceSlot(pupil, group, first, last)).kind()))
    NormaliseLineEnds(p.exercise.pupilDrawing);
  const Entity reference = pupil.slot(ReferenceSlot(pupil, group, first, last));
  const int tolerance = PrecisionTolerance(p.score.currentLevel);
  const std::optional<PrecisionOffset> offset =
      FindPrecisionOffset(p.exercise.solution.view(view), reference, tolerance);
  if (!offset || *offset == PrecisionOffset{}) {
    in.dragging = false;
    return;
  }
  const int dx = offset->dx, dy = offset->dy;
  const bool small = std::abs(dx) <= 1 && std::abs(dy) <= 1;
  const bool linesWereOff = !p.session.linesOn;
  if (linesWereOff) ToggleLines(p, from);
  MouseSetShape(p.ui, p.ui.toolkit.shapes.arrow, CursorMode::Normal);
  const bool ask = tolerance == 2 && !small;
  if (ask && !AskToCorrect(p, arrangement)) {
    LinesBack(p, linesWereOff, from);
    return;
  }
  const CrossSet crossesBefore = p.ui.work.sprites.crosses;
  if (follow == CrossesFollow::Yes) {
    CrossSet moved = crossesBefore;
    const int x = view == kFrontView     ? moved.frontX
                  : view == kProfileView ? moved.profileX
                                         : moved.planX;
    const int y = view == kFrontView     ? moved.frontY
                  : view == kProfileView ? moved.profileY
                                         : moved.planY;
    PlaceCross(moved, view, x - dx, y + dy, arrangement);
    MoveCrossesTo(p, moved);
  }
  if (tolerance == 1 || small) {
    Beep(p.ui);
    p.platform.Delay(kSmallCorrectionMs);
  } else {
    p.platform.Delay(follow == CrossesFollow::Yes ? kLargeCorrectionWithCrossesMs
                                                  : kLargeCorrectionMs);
  }
  ShiftRun(pupil, group, first, last, dx, dy);
  Redraw(p);
  if (ask) {
    if (AskToAccept(p, arrangement)) {
      WarnOfImprecision(p);
      in.dragging = false;
      LinesBack(p, linesWereOff, from);
      Redraw(p);
      return;
    }
    if (follow == CrossesFollow::Yes) MoveCrossesTo(p, crossesBefore);
    ShiftRun(pupil, group, first, last, -dx, -dy);
  }
  LinesBack(p, linesWereOff, from);
  Redraw(p);
}

}  // namespace zr
