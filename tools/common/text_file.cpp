// Bounded reads and atomic writes of the tools' files, through the platform's file layer.
#include "common/text_file.h"

#include "platform/files.h"

namespace zr::tools {

// Passes whole files to and from the platform layer and turns its error codes into text. ReadText
// fills `out` only on success; WriteFileAtomically splits the path at its last slash, because the
// layer takes folder and name apart.
bool ReadText(const std::string& path, std::string& out, std::string* error) {
  FileResult file = ReadFileAtPath(path);
  if (file.error != kDosOk) {
    if (error) *error = DosErrorText(file.error);
    return false;
  }
  out = std::move(file.contents);
  return true;
}

std::string WriteFileAtomically(const std::string& path, const std::string& bytes) {
  const std::size_t slash = path.rfind('/');
  // The folder keeps its slash: "a/b.txt" gives "a/" and "b.txt".
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return DosErrorText(kDosInvalidName);
  const int error = ReplaceFileAtomically(folder, name, bytes);
  return error == kDosOk ? "" : DosErrorText(error);
}

}  // namespace zr::tools
