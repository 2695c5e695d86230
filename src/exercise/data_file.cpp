// Reading the model's data files whole.
#include "exercise/data_file.h"

#include <cerrno>
#include <cstdio>

#include "platform/files.h"

namespace zr {

namespace {

constexpr char kEndOfFileMark = '\x1A';

}  // namespace

DataFileText ReadDataFile(const std::filesystem::path& path) {
  DataFileText out;
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    out.status.dosError = DosErrorFromErrno(errno);
    return out;
  }
  char chunk[4096];
  for (;;) {
    std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
    out.bytes.append(chunk, got);
    if (got < sizeof chunk) break;
  }
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) {
    out.bytes.clear();
    out.status.dosError = 100;
    return out;
  }
  if (auto mark = out.bytes.find(kEndOfFileMark); mark != std::string::npos) out.bytes.resize(mark);
  return out;
}

}  // namespace zr
