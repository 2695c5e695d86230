// The session operations the exercise loop calls, with the program's state.
#include "interaction/session_steps.h"

#include "render/isometric_window.h"
#include "session/guides.h"
#include "session/level_messages.h"
#include "session/session_clock.h"
#include "session/session_journal.h"
#include "session/session_results.h"
#include "workscreen/regions.h"

namespace zr {

namespace {

// The guides and the boxes of the Info menu stop the session clock while they are open.
class ClockPause {
 public:
  // The pause lasts exactly as long as the object: the clock restarts when the enclosing block is
  // left, by whatever way. Copying is deleted because a second destructor would end the same pause
  // twice.
  explicit ClockPause(Planovia& p) : p_(p) { BeginPause(p_.platform, p_.score); }
  ~ClockPause() { EndPause(p_.platform, p_.score); }
  ClockPause(const ClockPause&) = delete;
  ClockPause& operator=(const ClockPause&) = delete;

 private:
  Planovia& p_;
};

GuideSettings GuideSettingsOf(const Planovia& p) {
  GuideSettings g;
  g.currentLevel = p.score.currentLevel;
  g.rigour = p.settings.rigour;
  g.coefficients = p.rules.coefficients;
  return g;
}

}  // namespace

void UpdateSessionGrade(Planovia& p) {
  UpdateGrade(p.ui, p.score, p.rules, p.session.endOfSession);
}

void RecordOutcome(Planovia& p, int attempts) {
  // The journal entry is closed first, while the score and the perspective flag still describe the
  // exercise just ended; the level progression below works on both afterwards.
  EndJournalExercise(p.platform, p.score, p.session.journal, VerdictOfAttempts(attempts),
                     p.interaction.perspectiveOpened);
  // The progression works on this byte, and what it leaves there is stored as the new `attempts`,
  // so its reset reaches the interaction state.
  uint8_t a = static_cast<uint8_t>(attempts);
  RecordExerciseResult(p.ui, p.score, a, p.interaction.perspectiveOpened);
  p.interaction.attempts = a;
}

bool ConfirmQuitting(Planovia& p) {
  return ConfirmQuit(p.ui, p.score.currentLevel, p.session.endOfSession);
}

void RunInformationCommand(Planovia& p, Command command) {
  switch (command) {
    case Command::SessionTime:
      ShowSessionTime(p.ui, p.score);
      break;
    case Command::About:
      ShowAbout(p.ui);
      break;
    case Command::KeyboardGuide:
    case Command::MouseGuide:
    case Command::MethodGuide:
    case Command::LevelsGuide: {
      // The table is indexed by distance from KeyboardGuide, so the four commands must stay
      // consecutive and in this order: MethodGuide lies 2 further and gives kGuides[2],
      // Guide::Method.
      static constexpr Guide kGuides[] = {Guide::Keyboard, Guide::Mouse, Guide::Method,
                                          Guide::Levels};
      const int k = static_cast<int>(command) - static_cast<int>(Command::KeyboardGuide);
      ClockPause pause(p);
      ShowGuide(p.ui, kGuides[k], GuideSettingsOf(p));
      break;
    }
    case Command::QuickKeys: {
      ClockPause pause(p);
      ShowQuickKeys(p.ui);
      break;
    }
    default:
      break;
  }
  ForceRegionRefresh(p.ui);
}

void OpenPerspective(Planovia& p) {
  // The two counters live in different parts of the state, so they travel in one struct and are
  // copied back once the window returns; without the copying the calls would not be counted.
  PerspectiveCounters c{p.interaction.perspectiveOpened, p.score.perspectiveCalls};
  PerspectiveWindow(p.ui, p.exercise.perspectiveData, p.moves.perspectiveView, c, "Perspective",
                    kPerspectiveTitleColour, kPerspectiveWindowWidth, kPerspectiveWindowHeight);
  p.interaction.perspectiveOpened = c.perspectiveOpened;
  p.score.perspectiveCalls = static_cast<uint16_t>(c.perspectiveCalls);
}

}  // namespace zr
