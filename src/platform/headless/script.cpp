// Parser of headless scripts.
#include "platform/headless/script.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/ascii.h"
#include "platform/cp850.h"

namespace zr {

namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool ParseInt(std::string_view s, int& out) {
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
    if (s.size() == 1 && FindKeyByCharacter(static_cast<uint8_t>(s[0]), &needsShift) && needsShift)
      shift |= kShiftLeft;
    return true;
  }
  // A character of code page 850 that no key of the layout types (é, ç ...).
  std::string converted = Utf8ToCp850(s);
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

}  // namespace

ScriptParse ParseScript(const std::string& text) {
  ScriptParse out;
  int lineNo = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view raw(text.data() + pos, end - pos);
    pos = end + 1;
    ++lineNo;
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') {
      if (end == text.size()) break;
      continue;
    }
    std::size_t space = line.find(' ');
    std::string_view command = line.substr(0, space);
    std::string_view arg = space == std::string_view::npos ? "" : Trim(line.substr(space + 1));
    // Text arguments keep their inner blanks exactly: only the one separating blank is dropped.
    std::string_view rawArg = space == std::string_view::npos ? "" : line.substr(space + 1);
    ScriptStep step;
    step.line = lineNo;
    if (command == "clock") {
      step.type = ScriptStep::Type::Clock;
      if (std::sscanf(std::string(arg).c_str(), "%d-%d-%d %d:%d:%d", &step.year, &step.month,
                      &step.day, &step.hour, &step.minute, &step.second) != 6 ||
          step.month < 1 || step.month > 12 || step.day < 1 || step.day > 31 || step.hour < 0 ||
          step.hour > 23 || step.minute < 0 || step.minute > 59 || step.second < 0 ||
          step.second > 59 || step.year < 1980 || step.year > 2099) {
        out.error = Error(lineNo, "clock wants YYYY-MM-DD HH:MM:SS");
        return out;
      }
    } else if (command == "wait") {
      step.type = ScriptStep::Type::Wait;
      if (!ParseInt(arg, step.ms) || step.ms < 0) {
        out.error = Error(lineNo, "wait wants a number of milliseconds");
        return out;
      }
    } else if (command == "key" || command == "down" || command == "up") {
      uint8_t shift = 0, character = 0;
      const KeyInfo* key = nullptr;
      if (arg.empty() || !ParseKeyWithPrefixes(arg, shift, key, character) ||
          (command != "key" && (!key || shift != 0))) {
        out.error = Error(lineNo, "unknown key name '" + std::string(arg) + "'");
        return out;
      }
      step.key = key;
      step.shift = shift;
      step.character = character;
      step.type = command == "down" ? ScriptStep::Type::Down
                  : command == "up" ? ScriptStep::Type::Up
                  : key             ? ScriptStep::Type::Key
                                    : ScriptStep::Type::Char;
    } else if (command == "type") {
      std::string converted = Utf8ToCp850(rawArg);
      for (char c : converted) {
        ScriptStep ch;
        ch.line = lineNo;
        bool needsShift = false;
        const KeyInfo* key = FindKeyByCharacter(static_cast<uint8_t>(c), &needsShift);
        if (key) {
          ch.type = ScriptStep::Type::Key;
          ch.key = key;
          ch.shift = needsShift ? kShiftLeft : 0;
        } else {
          ch.type = ScriptStep::Type::Char;
          ch.character = static_cast<uint8_t>(c);
        }
        out.steps.push_back(ch);
      }
      continue;
    } else if (command == "line") {
      step.type = ScriptStep::Type::Line;
      step.text = Utf8ToCp850(rawArg);
    } else if (command == "move") {
      step.type = ScriptStep::Type::Move;
      std::size_t sp = arg.find(' ');
      if (sp == std::string_view::npos || !ParseInt(arg.substr(0, sp), step.x) ||
          !ParseInt(Trim(arg.substr(sp + 1)), step.y)) {
        out.error = Error(lineNo, "move wants X Y");
        return out;
      }
    } else if (command == "press" || command == "release") {
      step.type = command == "press" ? ScriptStep::Type::Press : ScriptStep::Type::Release;
      if (!ParseButton(arg, step.button)) {
        out.error = Error(lineNo, command == "press" ? "press wants left or right"
                                                     : "release wants left or right");
        return out;
      }
    } else if (command == "click") {
      std::size_t sp = arg.find(' ');
      ScriptStep press;
      press.line = lineNo;
      press.type = ScriptStep::Type::Press;
      if (!ParseButton(arg.substr(0, sp), press.button)) {
        out.error = Error(lineNo, "click wants left or right, then optionally X Y");
        return out;
      }
      if (sp != std::string_view::npos) {
        std::string_view xy = Trim(arg.substr(sp + 1));
        std::size_t sp2 = xy.find(' ');
        ScriptStep move;
        move.line = lineNo;
        move.type = ScriptStep::Type::Move;
        if (sp2 == std::string_view::npos || !ParseInt(xy.substr(0, sp2), move.x) ||
            !ParseInt(Trim(xy.substr(sp2 + 1)), move.y)) {
          out.error = Error(lineNo, "click wants left or right, then optionally X Y");
          return out;
        }
        out.steps.push_back(move);
      }
      out.steps.push_back(press);
      ScriptStep release = press;
      release.type = ScriptStep::Type::Release;
      out.steps.push_back(release);
      continue;
    } else if (command == "shot") {
      step.type = ScriptStep::Type::Shot;
      if (arg.empty() || arg.find('/') != std::string_view::npos ||
          arg.find("..") != std::string_view::npos) {
        out.error = Error(lineNo, "shot wants a plain file name");
        return out;
      }
      step.text = std::string(arg);
      if (step.text.size() < 4 || step.text.substr(step.text.size() - 4) != ".png")
        step.text += ".png";
    } else if (command == "close") {
      step.type = ScriptStep::Type::Close;
    } else if (command == "numlock") {
      step.type = ScriptStep::Type::NumLock;
      if (arg != "on" && arg != "off") {
        out.error = Error(lineNo, "numlock wants on or off");
        return out;
      }
      step.on = arg == "on";
    } else {
      out.error = Error(lineNo, "unknown command '" + std::string(command) + "'");
      return out;
    }
    out.steps.push_back(std::move(step));
    if (end == text.size()) break;
  }
  return out;
}

}  // namespace zr
