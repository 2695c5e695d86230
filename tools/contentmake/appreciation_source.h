// The appreciation texts' source: one text a line, UTF-8, '#' lines are comments.
#pragma once
#include <string>

namespace zr::tools {

// The appreciation file of the 81 texts of `source`: each line starts with its index and a blank
// (the three characters the program drops), then the text in code page 850, CR LF. False, with
// the reason and its line in `error`, for a text longer than 60 characters or one that holds a
// control character (a tab, or a character that code page 850 keeps among the control bytes),
// or a count other than 81.
bool MakeAppreciations(const std::string& source, std::string& out, std::string& error);

}  // namespace zr::tools
