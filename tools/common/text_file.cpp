// Reading a whole source file of the tools.
#include "common/text_file.h"

#include <fstream>
#include <sstream>

namespace zr::tools {

bool ReadText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

}  // namespace zr::tools
