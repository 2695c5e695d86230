// Reading a whole source file of the tools (part descriptions, decoy and text sources).
#pragma once
#include <string>

namespace zr::tools {

// The file's bytes as they are; false when it cannot be opened.
bool ReadText(const std::string& path, std::string& out);

}  // namespace zr::tools
