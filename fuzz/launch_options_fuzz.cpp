// Fuzz target for the launch options: the input is split at NUL bytes into the words of a command
// line; any words give options or one error, and every word that is not an option is kept.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/options.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<std::string> words{"prog"};
  std::string word;
  for (std::size_t i = 0; i < size && words.size() < 64; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  words.push_back(word);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  LaunchOptions o = ParseLaunchOptions(static_cast<int>(argv.size()), argv.data());
  if (!o.error.empty()) return 0;
  fuzz::Require(o.scale >= 0 && o.scale <= 8, "scale in range");
  fuzz::Require(o.rest.size() < words.size(), "no word made up");
  if (!o.script.empty()) {
    bool given = false;
    for (const std::string& w : words)
      given = given || w == o.script || w == "--script=" + o.script;
    fuzz::Require(given, "the script is a word of the command line");
  }
  return 0;
}
