// Launch parameter and configuration file.
#include "shell/command_line.h"

#include "platform/files.h"

namespace zr {

namespace {

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

// The number value of a field: leading blanks skipped, anything but digits
// after them gives 0.
int NumberValue(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return 0;
  int v = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return 0;
    v = v * 10 + (field[i] - '0');
  }
  return v;
}

}  // namespace

void ParseCommandLine(SessionState& s, const std::vector<std::string>& parameters) {
  if (parameters.empty() || parameters.front().empty()) return;
  std::string_view p = parameters.front();
  if (p.front() == '/' || p.front() == '-') p.remove_prefix(1);
  if (p.empty()) return;
  s.launchOption = Upper(p.front());
  if (s.launchOption == 'F' || s.launchOption == 'M' || s.launchOption == 'D') {
    s.seriesForced = true;
    s.series = s.launchOption;
  }
}

bool ApplyConfiguration(SessionState& s, std::string_view line) {
  if (line.empty()) return false;
  // One read of at most ten characters: a shorter file gives blanks where it
  // ends.
  std::string field(line.substr(0, 10));
  field.resize(10, ' ');
  s.series = field[0];
  int rigour = field[1] >= '0' && field[1] <= '9' ? field[1] - '0' : 0;
  s.rigour = static_cast<uint8_t>(rigour);
  s.timeLimitMinutes = static_cast<uint8_t>(NumberValue(std::string_view(field).substr(2, 3)));
  s.exerciseLimit = static_cast<uint8_t>(NumberValue(std::string_view(field).substr(5, 2)));
  s.linesDefault = s.linesOn = field[7] == 'O';
  s.tooltipsOn = field[8] == 'O';
  s.formNamesOn = field[9] == 'O';
  return true;
}

void ReadConfiguration(SessionState& s, const std::string& folder) {
  FileResult file = ReadFileBytes(folder, "PLANOVIA.CFG");
  if (file.error != kDosOk) return;
  ApplyConfiguration(s, std::string_view(file.contents).substr(0, 10));
}

}  // namespace zr
