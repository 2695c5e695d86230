// Reading and writing the tools' files: sources read only when they are regular files of a
// bounded size, outputs put in place atomically.
#pragma once
#include <string>

namespace zr::tools {

// The file's bytes as they are; false, with the reason in `error` when given, when it is not a
// regular file that can be read or is larger than a data file may be.
bool ReadText(const std::string& path, std::string& out, std::string* error = nullptr);

// Replaces the file at `path` with `bytes`, atomically: the old file stays whole when writing
// fails. "" on success, else the reason ("path not found", "disk full" ...).
std::string WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace zr::tools
