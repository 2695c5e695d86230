// Reading and writing the ten characters of PLANOVIA.CFG.
#include "session/configuration.h"

#include <cstdio>

#include "platform/files.h"

namespace zr {

namespace {

// The number value of a field: leading blanks skipped, anything but digits after them gives 0.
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

char Switch(bool on) {
  return on ? 'O' : 'N';
}

}  // namespace

bool ApplyConfiguration(SessionSettings& s, std::string_view line) {
  if (line.empty()) return false;
  // One read of at most ten characters: a shorter file gives blanks where it ends.
  std::string field(line.substr(0, 10));
  field.resize(10, ' ');
  s.series = field[0];
  const int rigour = field[1] >= '0' && field[1] <= '9' ? field[1] - '0' : 0;
  s.rigour = static_cast<uint8_t>(rigour);
  s.timeLimitMinutes = static_cast<uint8_t>(NumberValue(std::string_view(field).substr(2, 3)));
  s.exerciseLimit = static_cast<uint8_t>(NumberValue(std::string_view(field).substr(5, 2)));
  s.linesDefault = field[7] == 'O';
  s.tooltipsOn = field[8] == 'O';
  s.formNamesOn = field[9] == 'O';
  return true;
}

void ReadConfiguration(SessionSettings& s, const std::string& folder) {
  FileResult file = ReadFileBytes(folder, kConfigurationFile);
  if (file.error != kDosOk) return;
  ApplyConfiguration(s, std::string_view(file.contents).substr(0, 10));
}

std::string FormatConfiguration(const SessionSettings& s) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%c%3u%2u%c%c%c", s.series, '0' + s.rigour % 10,
                static_cast<unsigned>(s.timeLimitMinutes % 1000),
                static_cast<unsigned>(s.exerciseLimit % 100), Switch(s.linesDefault),
                Switch(s.tooltipsOn), Switch(s.formNamesOn));
  return std::string(text, 10);
}

}  // namespace zr
