// The launch parameter.
#include "shell/command_line.h"

#include "platform/ascii.h"

namespace zr {

void ParseCommandLine(SessionSettings& s, const std::vector<std::string>& parameters) {
  if (parameters.empty() || parameters.front().empty()) return;
  std::string_view p = parameters.front();
  // Only one prefix character goes: "/f" gives 'F', while "//f" leaves '/' as the option.
  if (p.front() == '/' || p.front() == '-') p.remove_prefix(1);
  // A lone "/" or "-" leaves an empty view, on which front() would be undefined.
  if (p.empty()) return;
  s.launchOption = AsciiUpper(p.front());
  if (s.launchOption == 'F' || s.launchOption == 'M' || s.launchOption == 'D') {
    s.seriesForced = true;
    s.series = s.launchOption;
  }
}

bool OpensOnTextScreens(const std::vector<std::string>& parameters) {
  // Parsing into a local leaves the caller's settings untouched; without a parameter the option
  // stays ' '.
  SessionSettings s;
  ParseCommandLine(s, parameters);
  return s.launchOption == '?' || s.launchOption == '#' || s.launchOption == '@';
}

}  // namespace zr
