/*
 * Feeds short scripts to the parser as text and checks what comes back: a list of steps when every
 * line is good, or an error message naming the offending line. Nothing is played, so no backend or
 * platform is needed. One command can give several steps or none, so the indexes below count
 * steps, not script lines.
 */
#include "platform/headless/script.h"

#include <gtest/gtest.h>

namespace zr {
namespace {

using T = ScriptStep::Type;

TEST(Script, CommandsAndExpansions) {
  ScriptParse p = ParseScript(
      "# a comment\n"
      "clock 2026-03-02 08:30:00\n"
      "wait 250\n"
      "key Ctrl+Right\n"
      "key é\n"
      "type Ab\n"
      "click left 10 20\n"
      "line  Dupont Jean \n"
      "shot start\n");
  // Stops the test here on a failed parse, since the checks below index into the steps.
  ASSERT_EQ(p.error, "");
  std::vector<T> types;
  for (const auto& s : p.steps) types.push_back(s.type);
  // Nine commands give eleven steps: "type Ab" becomes two keys (4 and 5), and the click becomes a
  // move, a press and a release (6 to 8).
  EXPECT_EQ(types, (std::vector<T>{T::Clock, T::Wait, T::Key, T::Char, T::Key, T::Key, T::Move,
                                   T::Press, T::Release, T::Line, T::Shot}));
  EXPECT_EQ(p.steps[2].shift, kShiftCtrl);
  EXPECT_EQ(p.steps[2].key->scan, 0x4D);
  EXPECT_EQ(p.steps[3].character, 130);     // é in code page 850
  EXPECT_EQ(p.steps[4].shift, kShiftLeft);  // "A" is typed with Shift
  EXPECT_EQ(p.steps[6].x, 10);
  // One blank separates the command from its text, so of the two after "line" the second stays.
  EXPECT_EQ(p.steps[9].text, " Dupont Jean");  // inner blanks kept, the line end trimmed
  EXPECT_EQ(p.steps[10].text, "start.png");
}

// A recording's clock carries hundredths (the generator's seed) and its events' times.
TEST(Script, ClockWithHundredthsAndTimesSinceTheStart) {
  ScriptParse p = ParseScript("clock 2026-12-24 09:15:02.37\nat 1250\nkey a\n");
  ASSERT_EQ(p.error, "");
  ASSERT_EQ(p.steps.size(), 3u);
  EXPECT_EQ(p.steps[0].second, 2);
  EXPECT_EQ(p.steps[0].hundredths, 37);
  EXPECT_EQ(p.steps[1].type, T::At);
  EXPECT_EQ(p.steps[1].ms, 1250);
  EXPECT_EQ(ParseScript("clock 2026-12-24 09:15:02\n").steps[0].hundredths, 0);
}

// A byte-order mark that an editor put first is skipped; anywhere else it is no command.
TEST(Script, ByteOrderMarkIsSkipped) {
  // The lines end in CR LF here, and the CR must not spoil the number or the key name. The literal
  // can run straight on after the mark because 'w' is no hex digit; a command starting with a to f
  // would be taken into the escape.
  ScriptParse p = ParseScript("\xEF\xBB\xBFwait 10\r\nkey a\r\n");
  EXPECT_EQ(p.error, "");
  ASSERT_EQ(p.steps.size(), 2u);
  EXPECT_EQ(p.steps[0].type, T::Wait);
  EXPECT_EQ(p.steps[0].ms, 10);
  EXPECT_EQ(ParseScript("\xEF\xBB\xBF").error, "");
  EXPECT_EQ(ParseScript("wait 1\n\xEF\xBB\xBFwait 10\n").error,
            "line 2: unknown command '\xEF\xBB\xBFwait'");
}

TEST(Script, BadLinesNameTheirNumber) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"wait 10\nfly away\n", "line 2: unknown command 'fly'"},
      {"key Hyper\n", "line 1: unknown key name 'Hyper'"},
      {"\n\nmove 10\n", "line 3: move wants X Y"},
      {"click middle\n", "line 1: click wants left or right, then optionally X Y"},
      {"wait -5\n", "line 1: wait wants a number of milliseconds"},
      {"clock 2026-13-01 00:00:00\n",
       "line 1: clock wants YYYY-MM-DD HH:MM:SS or YYYY-MM-DD HH:MM:SS.hh"},
      {"clock 2026-12-01 10:00:00.5\n",
       "line 1: clock wants YYYY-MM-DD HH:MM:SS or YYYY-MM-DD HH:MM:SS.hh"},
      {"clock 2026-12-01 10:00:00 noon\n",
       "line 1: clock wants YYYY-MM-DD HH:MM:SS or YYYY-MM-DD HH:MM:SS.hh"},
      {"at -1\n", "line 1: at wants the milliseconds since the script began"},
      {"at soon\n", "line 1: at wants the milliseconds since the script began"},
      {"shot ../x\n", "line 1: shot wants a plain file name"},
      {"down Ctrl+a\n", "line 1: unknown key name 'Ctrl+a'"},
      {"up\n", "line 1: unknown key name ''"},
      {"press middle\n", "line 1: press wants left or right"},
      {"release\n", "line 1: release wants left or right"},
      {"click left 10\n", "line 1: click wants left or right, then optionally X Y"},
      {"numlock maybe\n", "line 1: numlock wants on or off"},
      {"shot\n", "line 1: shot wants a plain file name"},
      {"wait 1\n# note\nKey a\n", "line 3: unknown command 'Key'"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseScript(c.script).error, c.error) << c.script;
}

TEST(Script, EachCommandGivesItsSteps) {
  struct Case {
    const char* line;
    std::vector<T> types;
  };
  // None of these lines ends in a newline, so the last line of a script needs none. A click
  // without a position gives no move, and "+" alone is a key although it also joins modifiers.
  const Case cases[] = {
      {"down Shift", {T::Down}},
      {"up Ctrl", {T::Up}},
      {"press right", {T::Press}},
      {"release left", {T::Release}},
      {"click right", {T::Press, T::Release}},
      {"numlock on", {T::NumLock}},
      {"move 3 4", {T::Move}},
      {"line", {T::Line}},
      {"type", {}},
      {"key +", {T::Key}},
  };
  for (const Case& c : cases) {
    ScriptParse p = ParseScript(c.line);
    ASSERT_EQ(p.error, "") << c.line;
    std::vector<T> types;
    for (const auto& s : p.steps) types.push_back(s.type);
    EXPECT_EQ(types, c.types) << c.line;
  }
  ScriptParse p = ParseScript("release right\nnumlock off\nclick right 5 6");
  EXPECT_EQ(p.steps[0].button, 2);
  EXPECT_FALSE(p.steps[1].on);
  EXPECT_EQ(p.steps[2].y, 6);
  EXPECT_EQ(p.steps[4].button, 2);
  // The click's move, press and release are steps 2 to 4, and its release still carries the number
  // of the script line it came from.
  EXPECT_EQ(p.steps[4].line, 3);
}

}  // namespace
}  // namespace zr
