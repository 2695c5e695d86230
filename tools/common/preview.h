// A picture of an exercise for its author: the six views in their places around the front view
// and the two perspectives, in the program's colours and line styles.
#pragma once
#include <string>

#include "common/plv_file.h"

namespace zr::tools {

// Writes a PNG (every pixel doubled, for reading); false with the reason in error.
bool WritePreviewPng(const PlvFile& file, const std::string& path, std::string& error);

}  // namespace zr::tools
