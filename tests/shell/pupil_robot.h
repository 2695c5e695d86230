// A pupil that solves an exercise through the program's own input: it looks at the state of the
// exercise whenever the program waits for input and answers with the next few script lines
// (keys, pointer moves, clicks) a pupil would give, by the keyboard, the mouse, or the special
// placement. It only ever acts through the input; the program does all the work.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "exercise/canonical_order.h"
#include "exercise/proposed_list.h"
#include "interaction/planovia.h"
#include "platform/headless/script.h"
#include "render/views.h"
#include "workscreen/screen_layout.h"

namespace zr::test {

enum class Route : uint8_t { Keyboard, Mouse, Special };

class PupilRobot {
 public:
  PupilRobot(Planovia& p, Route route) : p_(p), route_(route) {}

  // Before solving exercise k (0 first) the robot asks for the check earlyChecks[k] times on the
  // drawing as it stands (0: exact at the first try, 1: at the second, 2: failed twice).
  void SetEarlyChecks(std::vector<int> earlyChecks) { earlyChecks_ = std::move(earlyChecks); }
  // After this many exercises the robot leaves the session: Q, or a double click on the window
  // box when `byWindowBox`. 0: it never leaves.
  void LeaveAfter(int exercises, bool byWindowBox) {
    leaveAfter_ = exercises;
    leaveByWindowBox_ = byWindowBox;
  }

  int cardsPasted() const { return cardsPasted_; }
  int stepsGiven() const { return stepsGiven_; }

  // The next lines of the script; none once the robot has given up.
  std::vector<ScriptStep> Next() {
    // Boxes may still be open after the check ended the exercise: the robot answers them.
    if (++stepsGiven_ > kMaxSteps) return {};
    std::ostringstream s;
    Plan(s);
    if (std::getenv("ZR_ROBOT_TRACE"))
      std::fprintf(stderr, "robot (done %d, attempts %d, pastes %d):\n%s",
                   p_.interaction.exerciseDone, p_.interaction.attempts, p_.interaction.pasteCount,
                   s.str().c_str());
    ScriptParse parsed = ParseScript(s.str());
    EXPECT_EQ(parsed.error, "") << s.str();
    return parsed.steps;
  }

 private:
  static constexpr int kMaxSteps = 4000;  // a robot lost in a loop ends the run

  struct Target {
    int group = 0;     // the card
    int view = 0;      // where it goes
    int u = 0, v = 0;  // its reference point there, view coordinates
    int turns = 0;     // quarter turns still to give the card
  };

  int StrokesOf(const View& view, int group) const {
    int n = 0;
    for (const Entity& e : view.slots)
      if (!e.empty() && (e.group() == group || e.group() == group + 100)) ++n;
    return n;
  }

  // The strokes of a view of the solution with this group, canonical.
  View SolutionStrokes(int view, int group) const {
    View out;
    int n = 1;
    for (const Entity& e : p_.exercise.solution.view(view).slots)
      if (!e.empty() && e.group() == group) out.slot(n++) = e;
    NormaliseLineEnds(out);
    SortView(out);
    return out;
  }

  // The card's strokes turned by k quarter turns and placed with their reference at (u, v).
  View PlacedCard(int group, int k, int u, int v) const {
    View out;
    int n = 1;
    for (ProposedEntity row : p_.exercise.proposedEntities.rows) {
      if (row.empty() || row.group() != group) continue;
      RotateQuarterTurns(row, k);
      Entity e = row.stroke();
      const int dx = u - row.refX(), dy = v - row.refY();
      e.x() = static_cast<int16_t>(e.x() + dx);
      e.y() = static_cast<int16_t>(e.y() + dy);
      if (IsSegmentKind(e.kind())) {
        e.x2() = static_cast<int16_t>(e.x2() + dx);
        e.y2() = static_cast<int16_t>(e.y2() + dy);
      }
      e.refX() = static_cast<int16_t>(u);
      e.refY() = static_cast<int16_t>(v);
      out.slot(n++) = e;
    }
    NormaliseLineEnds(out);
    SortView(out);
    return out;
  }

  static bool SameStrokes(const View& a, const View& b) {
    for (int j = 1; j <= kViewSlots; ++j)
      for (int w = 1; w <= 6; ++w)
        if (a.slot(j).word(w) != b.slot(j).word(w)) return false;
    return true;
  }

  // The next card of the solution still to paste, with where and how.
  bool FindTarget(Target& t) const {
    const ProposedList& list = p_.exercise.proposedEntities;
    for (const ProposedEntity& row : list.rows) {
      if (row.empty() || row.pastedInView() != 0 || row.group() >= kFirstDecoyGroup) continue;
      const int g = row.group();
      for (int d = 1; d <= 3; ++d) {
        const View wanted = SolutionStrokes(d, g);
        if (wanted.slot(1).empty() ||
            StrokesOf(p_.exercise.pupilDrawing.view(d), g) >= StrokesOf(wanted, g))
          continue;
        const int u = wanted.slot(1).refX(), v = wanted.slot(1).refY();
        for (int k = 0; k < 4; ++k) {
          if (!SameStrokes(PlacedCard(g, k, u, v), wanted)) continue;
          t = Target{g, d, u, v, k};
          return true;
        }
      }
    }
    return false;
  }

  int CardPosition(int group) const {
    std::vector<int> seen;
    for (const ProposedEntity& row : p_.exercise.proposedEntities.rows) {
      if (row.empty()) continue;
      if (std::find(seen.begin(), seen.end(), row.group()) == seen.end())
        seen.push_back(row.group());
      if (row.group() == group) return static_cast<int>(seen.size());
    }
    return 0;
  }

  int Quadrant(int view) const { return ViewPosition(p_.exercise.arrangement, view) + 4; }
  void ScreenOf(int view, int u, int v, int& x, int& y) const {
    const int q = Quadrant(view);
    x = ((q == 5 || q == 7) ? kOriginLeftX : kOriginRightX) + u;
    y = ((q == 5 || q == 6) ? kOriginTopY : kOriginBottomY) - v;
  }

  static char Digit(int arrangement, int view) {
    static constexpr char kDigits[4][3] = {
        {'5', '6', '2'}, {'5', '4', '2'}, {'5', '6', '8'}, {'5', '4', '8'}};
    return kDigits[arrangement - 1][view - 1];
  }

  static void Keys(std::ostringstream& s, const char* key, int n) {
    for (int i = 0; i < n; ++i) s << "key " << key << "\n";
  }

  // Moves one coordinate of a keyboard group with single steps, then leaves the mode.
  void KeyboardMove(std::ostringstream& s, const char* group, int dx, int dy) {
    s << "key " << group << "\n";
    Keys(s, dx > 0 ? "Right" : "Left", std::abs(dx));
    Keys(s, dy > 0 ? "Down" : "Up", std::abs(dy));
    s << "key Esc\n";
  }

  void DragTo(std::ostringstream& s, int fromX, int fromY, int toX, int toY) {
    s << "move " << fromX << " " << fromY << "\npress left\nwait 20\n";
    s << "move " << (fromX + toX) / 2 << " " << (fromY + toY) / 2 << "\nwait 20\n";
    s << "move " << toX << " " << toY << "\nwait 20\nrelease left\nwait 20\n";
  }

  // Puts the crosses so that view d's cross stands at (x, y).
  bool PlaceCross(std::ostringstream& s, int d, int x, int y) {
    const CrossSet& c = p_.ui.work.sprites.crosses;
    const bool keyboard = route_ == Route::Keyboard;
    if (d == 1 && (c.frontX != x || c.frontY != y)) {
      if (keyboard) return KeyboardMove(s, "F", x - c.frontX, y - c.frontY), true;
      if (c.frontX != x) return DragTo(s, c.frontX, 50, x, 50), true;
      return DragTo(s, 5, c.frontY, 5, y), true;
    }
    if (d == 2 && (c.profileX != x || c.frontY != y)) {
      if (c.frontY != y) {
        if (keyboard) return KeyboardMove(s, "F", 0, y - c.frontY), true;
        return DragTo(s, 5, c.frontY, 5, y), true;
      }
      if (keyboard) return KeyboardMove(s, "A", x - c.profileX, 0), true;
      return DragTo(s, c.profileX, 50, x, 50), true;
    }
    if (d == 3 && (c.frontX != x || c.planY != y)) {
      if (c.frontX != x) {
        if (keyboard) return KeyboardMove(s, "F", x - c.frontX, 0), true;
        return DragTo(s, c.frontX, 50, x, 50), true;
      }
      if (keyboard) return KeyboardMove(s, "A", 0, y - c.planY), true;
      return DragTo(s, 5, c.planY, 5, y), true;
    }
    return false;
  }

  void Plan(std::ostringstream& s) {
    if (p_.score.exercisesDone != exercise_) {
      // A new exercise: what the robot knew of the last one no longer holds.
      exercise_ = p_.score.exercisesDone;
      checking_ = false;
      earlyChecksGiven_ = 0;
    }
    if (left_) {
      s << "key Enter\nwait 500\n";  // the report and the closing screens
      return;
    }
    if (p_.interaction.correctionMode) {
      s << "key N\nwait 100\n";  // "Nouvel exercice"
      return;
    }
    if (checking_ || p_.interaction.exerciseDone) {
      s << "key Enter\nwait 100\n";  // the verdict box, the level messages
      return;
    }
    if (p_.score.announcedLevel != 0 && p_.score.announcedLevel != p_.score.currentLevel) {
      // The window of a new level, before its first exercise: it takes the first key and the
      // program flushes the rest, so a plan sent now would lose its first key. (The first
      // level's window, at 0, comes before the robot starts: the caller answers it.)
      s << "key Enter\nwait 100\n";
      return;
    }
    if (leaveAfter_ > 0 && exercise_ >= leaveAfter_) {
      left_ = true;
      if (leaveByWindowBox_)
        s << "click left 12 8\nwait 100\nclick left 12 8\nwait 300\nkey O\nwait 3000\n";
      else
        s << "key Q\nwait 300\nkey O\nwait 3000\n";
      return;
    }
    const std::size_t k = static_cast<std::size_t>(exercise_);
    if (k < earlyChecks_.size() && earlyChecksGiven_ < earlyChecks_[k]) {
      if (p_.interaction.attempts == earlyChecksGiven_) {
        ++earlyChecksGiven_;
        s << "key J\nwait 3000\nkey Enter\nwait 100\n";
      } else {
        s << "key Enter\nwait 100\n";
      }
      return;
    }
    if (p_.interaction.fairCopyOn) {
      // A first failed check leaves "Mise au net" on: the pupil goes back to the draft first, so
      // that no move key of the next plan is spent leaving it.
      s << "key M\nwait 100\n";
      return;
    }
    Target t;
    if (!FindTarget(t)) {
      checking_ = true;
      s << "key J\nwait 100\n";
      return;
    }
    RenderState& rs = p_.render;
    // Select the card.
    const int position = CardPosition(t.group);
    const int page = (position - 1) / kCardsPerPage;
    const int cell = kFirstCell + (position - 1) % kCardsPerPage;
    if (rs.gridPage != page) {
      s << "key PgDn\n";
      return;
    }
    if (rs.selectedGroup != t.group || rs.nothingSelected) {
      if (route_ == Route::Keyboard) {
        s << "key " << (rs.gridCursor < cell ? "Right" : "Left") << "\n";
      } else {
        const Rect r = GridCellRect(cell);
        s << "click left " << (r.x1 + r.x2) / 2 << " " << (r.y1 + r.y2) / 2 << "\nwait 20\n";
      }
      return;
    }
    if (t.turns > 0) {
      if (route_ == Route::Keyboard)
        s << "key R\n";
      else
        s << "move 533 240\nclick right\nwait 20\n";
      return;
    }
    int x = 0, y = 0;
    ScreenOf(t.view, t.u, t.v, x, y);
    if (route_ != Route::Special && PlaceCross(s, t.view, x, y)) return;
    ++cardsPasted_;
    if (route_ == Route::Keyboard) {
      s << "key C\nkey " << Digit(p_.exercise.arrangement, t.view) << "\nwait 20\n";
    } else if (route_ == Route::Mouse) {
      DragTo(s, rs.prepPoint.x, rs.prepPoint.y, x, y);
    } else {
      // CTRL held: the card is carried to where the pupil drops it; the left button alone
      // validates.
      s << "move " << rs.prepPoint.x << " " << rs.prepPoint.y << "\nwait 20\ndown Ctrl\nwait 50\n";
      s << "press left\nwait 20\nmove " << x << " " << y << "\nwait 20\nrelease left\nwait 20\n";
      s << "up Ctrl\nwait 20\nclick left\nwait 50\n";
    }
  }

  Planovia& p_;
  Route route_;
  std::vector<int> earlyChecks_;  // see SetEarlyChecks
  int earlyChecksGiven_ = 0;      // of those, given in this exercise
  int leaveAfter_ = 0;            // see LeaveAfter
  bool leaveByWindowBox_ = false;
  bool left_ = false;  // the robot has asked to leave
  int exercise_ = 0;   // exercises done when the robot last looked
  bool checking_ = false;
  int cardsPasted_ = 0;
  int stepsGiven_ = 0;
};

}  // namespace zr::test
