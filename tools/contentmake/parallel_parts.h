// Making every exercise of the part descriptions at once: one authoring run a part, a few at a
// time, each writing its own file, so the result is the same as one after another.
#pragma once
#include <string>
#include <vector>

namespace zr::tools {

// Runs `plvmake PART OUT_DIR/NAME.PLV` for each part (NAME: the part's file name without its
// folder and extension), at most `jobs` at once. Returns the parts whose run failed, in the order
// given.
std::vector<std::string> MakeParts(int jobs, const std::string& plvmake, const std::string& outDir,
                                   const std::vector<std::string>& parts);

}  // namespace zr::tools
