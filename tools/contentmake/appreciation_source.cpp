// Writer of the appreciation file from its source.
#include "contentmake/appreciation_source.h"

#include <cstdio>
#include <sstream>

#include "platform/cp850.h"

namespace zr::tools {

bool MakeAppreciations(const std::string& source, std::string& out, std::string& error) {
  std::istringstream in(source);
  std::string line;
  int index = 0, lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (index == 81) {
      error = "line " + std::to_string(lineNo) + ": more than 81 texts";
      return false;
    }
    std::string text = Utf8ToCp850(line);
    // Code page 850 gives the control bytes glyphs (U+25D9 is 0Ah): written out they would cut
    // the line or the file.
    for (char c : text) {
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
        error = "line " + std::to_string(lineNo) + ": text " + std::to_string(index) +
                " holds a control character";
        return false;
      }
    }
    if (text.size() > 60) {
      error = "line " + std::to_string(lineNo) + ": text " + std::to_string(index) +
              " is longer than 60 characters";
      return false;
    }
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%02d ", index);
    out += prefix + text + "\r\n";
    ++index;
  }
  if (index != 81) {
    error = std::to_string(index) + " texts, 81 expected";
    return false;
  }
  return true;
}

}  // namespace zr::tools
