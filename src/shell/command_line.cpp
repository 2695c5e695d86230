// Launch parameter and configuration file.
#include "shell/command_line.h"

namespace zr {

namespace {

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

}  // namespace

void ParseCommandLine(SessionSettings& s, const std::vector<std::string>& parameters) {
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

}  // namespace zr
