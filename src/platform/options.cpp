// Parsing of the long options.
#include "platform/options.h"

#include <string_view>

namespace zr {

namespace {

// True means the argument was this option, even when its value is missing, so callers must check
// `error` as well. False leaves `i`, `value` and `error` untouched.
bool TakeValue(std::string_view arg, std::string_view name, int& i, int argc,
               const char* const* argv, std::string& value, std::string& error) {
  if (arg == name) {
    if (i + 1 >= argc) {
      error = std::string(name) + " needs a value";
      return true;
    }
    // Advancing the caller's index keeps the value from being parsed as an argument itself. It is
    // taken whatever it looks like: "--script --help" gives a script named "--help".
    value = argv[++i];
    return true;
  }
  // Requiring '=' right after the name keeps "--scripts=a" from matching "--script". "--script="
  // matches with an empty value, which the caller has to judge.
  if (arg.size() > name.size() && arg.substr(0, name.size()) == name && arg[name.size()] == '=') {
    value = std::string(arg.substr(name.size() + 1));
    return true;
  }
  return false;
}

}  // namespace

// Stops at the first bad option and returns what was read so far with `error` set. A repeated
// option overwrites the earlier one.
LaunchOptions ParseLaunchOptions(int argc, const char* const* argv) {
  LaunchOptions o;
  bool optionsDone = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // A plain parameter, including "-" or "-x", goes to `rest` without ending the options: "--"
    // arguments after it are still parsed.
    if (optionsDone || arg.size() < 2 || arg.substr(0, 2) != "--") {
      o.rest.emplace_back(arg);
      continue;
    }
    // From here on everything is a parameter, even a second "--".
    if (arg == "--") {
      optionsDone = true;
      continue;
    }
    std::string value;
    if (TakeValue(arg, "--script", i, argc, argv, o.script, o.error)) {
      // An empty name would otherwise mean "no script" and open a window instead.
      if (o.error.empty() && o.script.empty()) o.error = "--script needs a file name";
      if (!o.error.empty()) return o;
      continue;
    }
    if (TakeValue(arg, "--record", i, argc, argv, o.record, o.error)) {
      if (o.error.empty() && o.record.empty()) o.error = "--record needs a file name";
      if (!o.error.empty()) return o;
      continue;
    }
    if (TakeValue(arg, "--shots", i, argc, argv, o.shots, o.error)) {
      if (!o.error.empty()) return o;
      continue;
    }
    if (TakeValue(arg, "--scale", i, argc, argv, value, o.error)) {
      if (!o.error.empty()) return o;
      if (value == "fit") {
        o.scaleFit = true;
        // Clears the number of an earlier "--scale 3", as the numeric branch clears `scaleFit`:
        // the last one given wins.
        o.scale = 0;
        continue;
      }
      // The size test comes first, so an empty value never has its first character read; "10"
      // fails on its length.
      if (value.size() != 1 || value[0] < '1' || value[0] > '8') {
        o.error = "--scale wants a whole number from 1 to 8, or fit";
        return o;
      }
      o.scale = value[0] - '0';
      o.scaleFit = false;
      continue;
    }
    if (arg == "--fullscreen") {
      o.fullscreen = true;
    } else if (arg == "--help") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else {
      o.error = "unknown option " + std::string(arg);
      return o;
    }
  }
  // Tested after the loop so that the clash is found whichever option came first.
  if (o.error.empty() && !o.script.empty() && !o.record.empty())
    o.error = "--record records a window session: it does not go with --script";
  return o;
}

std::string LongOptionsHelp() {
  return "  --script FILE   run without a window, input from FILE (see the README)\n"
         "  --shots DIR     folder for the screens a script writes\n"
         "  --record FILE   write the session's input to FILE as a script, to replay it\n"
         "  --scale N       window size: N window pixels per screen pixel\n"
         "  --scale fit     the picture as large as the window allows, 4:3 kept\n"
         "  --fullscreen    start in fullscreen (F11 or Alt+Enter toggles)\n"
         "  --help          this text\n"
         "  --version       the version\n";
}

}  // namespace zr
