// Parser of headless scripts.
#include "platform/headless/script.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/ascii.h"
#include "platform/cp850.h"

namespace zr {

namespace {

// Turns the text of a script into a flat list of steps, or stops at the first bad line with a
// message that names it. ParseScript cuts the text into lines, splits a line into command word and
// argument, and looks the word up in kCommands. The parser found there checks the argument and
// appends its steps once nothing can fail any more; a line may give several steps, or none. The
// parsers share no state but that list. The views they get point into the text, so a step copies
// what it keeps.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The carriage return goes too, so files with CRLF line ends parse like those with LF.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Takes decimal digits after an optional minus sign and nothing else: no plus sign, no blanks.
// `out` is written on success alone.
bool ParseInt(std::string_view s, int& out) {
  // At most nine characters: the largest value, 999999999, fits a 32-bit int, so the sum below
  // cannot overflow.
  if (s.empty() || s.size() > 9) return false;
  bool negative = s.front() == '-';
  if (negative) s.remove_prefix(1);
  if (s.empty()) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = negative ? -v : v;
  return true;
}

// Splits "Ctrl+Alt+x" into the shift bits and the key. A lone "+" is the key "+".
bool ParseKeyWithPrefixes(std::string_view s, uint8_t& shift, const KeyInfo*& key,
                          uint8_t& character) {
  shift = 0;
  character = 0;
  // Strips one prefix a turn, so their order does not matter: "Alt+Ctrl+x" and "Ctrl+Alt+x" leave
  // "x" with the same two bits.
  for (;;) {
    if (s.size() > 1 && StartsWithIgnoringAsciiCase(s, "Ctrl+")) {
      shift |= kShiftCtrl;
      s.remove_prefix(5);
    } else if (s.size() > 1 && StartsWithIgnoringAsciiCase(s, "Alt+")) {
      shift |= kShiftAlt;
      s.remove_prefix(4);
    } else if (s.size() > 1 && StartsWithIgnoringAsciiCase(s, "Shift+")) {
      shift |= kShiftLeft;
      s.remove_prefix(6);
    } else {
      break;
    }
  }
  key = FindKeyByName(s);
  if (key) {
    bool needsShift = false;
    // A one-character name stands for that character, so the Shift it takes is added: "A" gives
    // the key a with kShiftLeft, "Ctrl++" the key = with kShiftCtrl and kShiftLeft. Longer names
    // such as "F1" add nothing.
    if (s.size() == 1 && FindKeyByCharacter(static_cast<uint8_t>(s[0]), &needsShift) && needsShift)
      shift |= kShiftLeft;
    return true;
  }
  // A character of code page 850 that no key of the layout types (é, ç ...).
  std::string converted = Utf8ToCp850(s);
  // One byte after the conversion means one character. `key` stays null then, which is how the
  // caller tells the two results apart; prefixes are refused, as there is no key for them to
  // modify.
  if (converted.size() == 1 && shift == 0) {
    character = static_cast<uint8_t>(converted[0]);
    return true;
  }
  return false;
}

bool ParseButton(std::string_view s, int& button) {
  if (s == "left") {
    button = 1;
  } else if (s == "right") {
    button = 2;
  } else {
    return false;
  }
  return true;
}

std::string Error(int line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

// One command line of a script as its parser sees it.
struct CommandLine {
  std::string_view command;  // the first word
  std::string_view arg;      // the rest, trimmed
  std::string_view rawArg;   // the rest with its blanks: only the one separating blank dropped
  int line = 0;              // line number, for the steps
};

// A command's parser appends its steps, or returns what is wrong with the line (and appends
// nothing).
using CommandParser = std::string (*)(const CommandLine&, std::vector<ScriptStep>&);

ScriptStep StepOf(const CommandLine& c, ScriptStep::Type type) {
  ScriptStep step;
  step.line = c.line;
  step.type = type;
  return step;
}

std::string ParseClock(const CommandLine& c, std::vector<ScriptStep>& steps) {
  ScriptStep step = StepOf(c, ScriptStep::Type::Clock);
  const std::string arg(c.arg);
  int used = 0;
  // %n stores how many characters were read and does not count in the result, hence 6 for the six
  // numbers.
  bool ok = std::sscanf(arg.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &step.year, &step.month,
                        &step.day, &step.hour, &step.minute, &step.second, &used) == 6;
  // Hundredths may follow, as a recording writes them: the generator is seeded from them.
  std::string_view rest = std::string_view(arg).substr(ok ? static_cast<std::size_t>(used) : 0);
  if (ok && !rest.empty()) {
    // A dot and exactly two digits, or nothing: "12:30:45.07" leaves ".07" and gives 0 * 10 + 7 =
    // 7 hundredths, while ".7" is refused.
    ok = rest.size() == 3 && rest[0] == '.' && rest[1] >= '0' && rest[1] <= '9' && rest[2] >= '0' &&
         rest[2] <= '9';
    if (ok) step.hundredths = (rest[1] - '0') * 10 + (rest[2] - '0');
  }
  // %d accepts a sign as well, so the lower bounds need testing like the upper ones.
  if (!ok || step.month < 1 || step.month > 12 || step.day < 1 || step.day > 31 || step.hour < 0 ||
      step.hour > 23 || step.minute < 0 || step.minute > 59 || step.second < 0 ||
      step.second > 59 || step.year < 1980 || step.year > 2099)
    return "clock wants YYYY-MM-DD HH:MM:SS or YYYY-MM-DD HH:MM:SS.hh";
  steps.push_back(std::move(step));
  return "";
}

std::string ParseWait(const CommandLine& c, std::vector<ScriptStep>& steps) {
  ScriptStep step = StepOf(c, ScriptStep::Type::Wait);
  // ParseInt lets negative numbers through, which coordinates may be, so the sign is tested here.
  // "wait 0" is valid.
  if (!ParseInt(c.arg, step.ms) || step.ms < 0) return "wait wants a number of milliseconds";
  steps.push_back(std::move(step));
  return "";
}

std::string ParseAt(const CommandLine& c, std::vector<ScriptStep>& steps) {
  ScriptStep step = StepOf(c, ScriptStep::Type::At);
  if (!ParseInt(c.arg, step.ms) || step.ms < 0)
    return "at wants the milliseconds since the script began";
  steps.push_back(std::move(step));
  return "";
}

// key, down and up: down and up take a named key without prefixes.
std::string ParseKeyCommand(const CommandLine& c, std::vector<ScriptStep>& steps) {
  uint8_t shift = 0, character = 0;
  const KeyInfo* key = nullptr;
  // `down` and `up` refuse any shift bit, even the one a capital brings: "down a" passes, "down A"
  // does not. A modifier is held by its own name, as in "down Ctrl".
  if (c.arg.empty() || !ParseKeyWithPrefixes(c.arg, shift, key, character) ||
      (c.command != "key" && (!key || shift != 0)))
    return "unknown key name '" + std::string(c.arg) + "'";
  // The command word settles the type of `down` and `up`; for `key` it depends on whether a key or
  // a bare character was found.
  ScriptStep step = StepOf(c, c.command == "down" ? ScriptStep::Type::Down
                              : c.command == "up" ? ScriptStep::Type::Up
                              : key               ? ScriptStep::Type::Key
                                                  : ScriptStep::Type::Char);
  step.key = key;
  step.shift = shift;
  step.character = character;
  steps.push_back(std::move(step));
  return "";
}

// One key a character; characters that no key types come as characters.
std::string ParseType(const CommandLine& c, std::vector<ScriptStep>& steps) {
  // "Hi" gives the key h with kShiftLeft, then the key i. rawArg keeps extra blanks after the
  // command, and they are typed as Space; blanks at the end of the line are already gone, trimmed
  // by ParseScript. No text gives no step.
  for (char ch : Utf8ToCp850(c.rawArg)) {
    bool needsShift = false;
    const KeyInfo* key = FindKeyByCharacter(static_cast<uint8_t>(ch), &needsShift);
    ScriptStep step = StepOf(c, key ? ScriptStep::Type::Key : ScriptStep::Type::Char);
    if (key) {
      step.key = key;
      step.shift = needsShift ? kShiftLeft : 0;
    } else {
      step.character = static_cast<uint8_t>(ch);
    }
    steps.push_back(std::move(step));
  }
  return "";
}

std::string ParseLine(const CommandLine& c, std::vector<ScriptStep>& steps) {
  ScriptStep step = StepOf(c, ScriptStep::Type::Line);
  // Unlike `type`, an empty argument still gives a step here, with empty text.
  step.text = Utf8ToCp850(c.rawArg);
  steps.push_back(std::move(step));
  return "";
}

// "X Y" into a move step.
bool ParseXY(std::string_view xy, ScriptStep& move) {
  // The first blank parts the numbers and Trim takes up any more; a tab alone does not part them.
  // `move.x` may be set even when Y is bad, so callers must drop the step on false.
  std::size_t sp = xy.find(' ');
  return sp != std::string_view::npos && ParseInt(xy.substr(0, sp), move.x) &&
         ParseInt(Trim(xy.substr(sp + 1)), move.y);
}

std::string ParseMove(const CommandLine& c, std::vector<ScriptStep>& steps) {
  ScriptStep step = StepOf(c, ScriptStep::Type::Move);
  if (!ParseXY(c.arg, step)) return "move wants X Y";
  steps.push_back(std::move(step));
  return "";
}

// press and release.
std::string ParseButtonCommand(const CommandLine& c, std::vector<ScriptStep>& steps) {
  const bool press = c.command == "press";
  ScriptStep step = StepOf(c, press ? ScriptStep::Type::Press : ScriptStep::Type::Release);
  if (!ParseButton(c.arg, step.button))
    return press ? "press wants left or right" : "release wants left or right";
  steps.push_back(std::move(step));
  return "";
}

// A move when X Y are given, then the press and the release.
std::string ParseClick(const CommandLine& c, std::vector<ScriptStep>& steps) {
  constexpr const char* kUsage = "click wants left or right, then optionally X Y";
  std::size_t sp = c.arg.find(' ');
  ScriptStep press = StepOf(c, ScriptStep::Type::Press);
  // Without a blank, `sp` is npos and substr takes the whole argument.
  if (!ParseButton(c.arg.substr(0, sp), press.button)) return kUsage;
  if (sp != std::string_view::npos) {
    ScriptStep move = StepOf(c, ScriptStep::Type::Move);
    if (!ParseXY(Trim(c.arg.substr(sp + 1)), move)) return kUsage;
    // Pushed only after both numbers have parsed, so a bad line appends nothing, and ahead of the
    // press, so the pointer is in place when the button goes down. "click left 10 20" gives Move,
    // Press, Release.
    steps.push_back(move);
  }
  steps.push_back(press);
  // The copy carries the button and the line number over to the release.
  ScriptStep release = press;
  release.type = ScriptStep::Type::Release;
  steps.push_back(release);
  return "";
}

std::string ParseShot(const CommandLine& c, std::vector<ScriptStep>& steps) {
  if (c.arg.empty() || c.arg.find('/') != std::string_view::npos ||
      c.arg.find("..") != std::string_view::npos)
    return "shot wants a plain file name";
  ScriptStep step = StepOf(c, ScriptStep::Type::Shot);
  step.text = std::string(c.arg);
  // The length is tested first, because size() - 4 would wrap round for a shorter name. "map"
  // becomes "map.png"; the comparison minds case, so "map.PNG" becomes "map.PNG.png".
  if (step.text.size() < 4 || step.text.substr(step.text.size() - 4) != ".png") step.text += ".png";
  steps.push_back(std::move(step));
  return "";
}

std::string ParseNumLock(const CommandLine& c, std::vector<ScriptStep>& steps) {
  if (c.arg != "on" && c.arg != "off") return "numlock wants on or off";
  ScriptStep step = StepOf(c, ScriptStep::Type::NumLock);
  step.on = c.arg == "on";
  steps.push_back(std::move(step));
  return "";
}

std::string ParseClose(const CommandLine& c, std::vector<ScriptStep>& steps) {
  if (!c.arg.empty()) return "close takes no argument";
  steps.push_back(StepOf(c, ScriptStep::Type::Close));
  return "";
}

std::string ParseHold(const CommandLine& c, std::vector<ScriptStep>& steps) {
  if (!c.arg.empty()) return "hold takes no argument";
  steps.push_back(StepOf(c, ScriptStep::Type::Hold));
  return "";
}

struct Command {
  std::string_view name;  // the first word of the line
  CommandParser parse;    // see CommandParser
};

// Names match exactly, case included. Commands that share a parser are told apart there by
// CommandLine::command, so a new name for such a parser needs its case in the parser too.
constexpr Command kCommands[] = {
    {"clock", ParseClock},
    {"wait", ParseWait},
    {"at", ParseAt},
    {"key", ParseKeyCommand},
    {"down", ParseKeyCommand},
    {"up", ParseKeyCommand},
    {"type", ParseType},
    {"line", ParseLine},
    {"move", ParseMove},
    {"press", ParseButtonCommand},
    {"release", ParseButtonCommand},
    {"click", ParseClick},
    {"shot", ParseShot},
    {"numlock", ParseNumLock},
    {"close", ParseClose},
    {"hold", ParseHold},
};

}  // namespace

// After a failure `steps` still holds what the lines before the bad one gave, so look at `error`
// first. An empty text is a valid script without steps.
ScriptParse ParseScript(const std::string& text) {
  ScriptParse out;
  int lineNo = 0;
  std::size_t pos = 0;
  // Editors that save UTF-8 may put a byte-order mark first: it is no part of the first command.
  if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) pos = 3;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    // The last line may lack its newline. After a final newline `pos` equals the size, and one
    // more, empty line ends the loop.
    if (end == std::string::npos) end = text.size();
    std::string_view raw(text.data() + pos, end - pos);
    pos = end + 1;
    ++lineNo;
    std::string_view line = Trim(raw);
    // A # opens a comment just at the front of a line; further on it belongs to the argument, so
    // "key #" presses Shift and 3.
    if (line.empty() || line.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    // Only a blank ends the command word; a tab would become part of it.
    std::size_t space = line.find(' ');
    CommandLine c;
    c.command = line.substr(0, space);
    c.arg = space == std::string_view::npos ? "" : Trim(line.substr(space + 1));
    c.rawArg = space == std::string_view::npos ? "" : line.substr(space + 1);
    c.line = lineNo;
    const Command* found = nullptr;
    for (const Command& command : kCommands)
      if (command.name == c.command) found = &command;
    if (!found) {
      out.error = Error(lineNo, "unknown command '" + std::string(c.command) + "'");
      return out;
    }
    if (std::string error = found->parse(c, out.steps); !error.empty()) {
      out.error = Error(lineNo, error);
      return out;
    }
    if (end == text.size()) break;
  }
  return out;
}

}  // namespace zr
