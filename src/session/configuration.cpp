// Reading and writing the ten characters of PLANOVIA.CFG.
#include "session/configuration.h"

#include <cstdio>

#include "platform/files.h"

namespace zr {

namespace {

// The value of a right-aligned number field: blanks, then at least one digit up to the end; -1
// for anything else.
int AlignedNumber(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return -1;
  int v = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return -1;
    v = v * 10 + (field[i] - '0');
  }
  return v;
}

// True when `field` is `value` right-aligned in its width, as the dialog writes it.
bool WrittenAs(std::string_view field, int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%*d", static_cast<int>(field.size()), value);
  return field == text;
}

bool IsSwitch(char c) {
  return c == 'O' || c == 'N';
}

char Switch(bool on) {
  return on ? 'O' : 'N';
}

}  // namespace

bool ConfigurationLineValid(std::string_view line) {
  if (line.size() < 10) return false;
  if (line[0] != 'F' && line[0] != 'M' && line[0] != 'D') return false;
  if (line[1] < '0' || line[1] > '9') return false;
  const int minutes = AlignedNumber(line.substr(2, 3));
  if (minutes != 0 && (minutes < 15 || minutes > 180)) return false;
  if (!WrittenAs(line.substr(2, 3), minutes)) return false;  // "015" is not written
  const int exercises = AlignedNumber(line.substr(5, 2));
  if (exercises != 0 && (exercises < 10 || exercises > 99)) return false;
  if (!WrittenAs(line.substr(5, 2), exercises)) return false;
  return IsSwitch(line[7]) && IsSwitch(line[8]) && IsSwitch(line[9]);
}

bool ApplyConfiguration(SessionSettings& s, std::string_view line) {
  if (!ConfigurationLineValid(line)) return false;
  s.series = line[0];
  s.rigour = static_cast<uint8_t>(line[1] - '0');
  s.timeLimitMinutes = static_cast<uint8_t>(AlignedNumber(line.substr(2, 3)));
  s.exerciseLimit = static_cast<uint8_t>(AlignedNumber(line.substr(5, 2)));
  s.linesDefault = line[7] == 'O';
  s.tooltipsOn = line[8] == 'O';
  s.formNamesOn = line[9] == 'O';
  return true;
}

void ReadConfiguration(SessionSettings& s, const std::string& folder) {
  // One read of at most ten characters, whatever the file holds after them.
  FileResult file = ReadFileStart(folder, kConfigurationFile, 10);
  if (file.error != kDosOk) return;
  ApplyConfiguration(s, file.contents);
}

void ReadStartConfiguration(SessionSettings& s, const std::string& folder) {
  if (s.seriesForced) {
    s.series = s.launchOption;
    return;
  }
  if (s.configurationIgnored) return;
  ReadConfiguration(s, folder);
}

std::string FormatConfiguration(const SessionSettings& s) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%c%3u%2u%c%c%c", s.series, '0' + s.rigour % 10,
                static_cast<unsigned>(s.timeLimitMinutes % 1000),
                static_cast<unsigned>(s.exerciseLimit % 100), Switch(s.linesDefault),
                Switch(s.tooltipsOn), Switch(s.formNamesOn));
  return std::string(text, 10);
}

int WriteConfiguration(const std::string& folder, std::string_view line) {
  std::string contents(line);
  contents += "\r\n";
  return ReplaceFileAtomically(folder, kConfigurationFile, contents);
}

}  // namespace zr
