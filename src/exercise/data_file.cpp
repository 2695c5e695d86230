// Reading the model's data files whole.
#include "exercise/data_file.h"

#include <utility>

#include "platform/files.h"

namespace zr {

namespace {

constexpr char kEndOfFileMark = '\x1A';

}  // namespace

DataFileText ReadDataFile(const std::filesystem::path& path) {
  DataFileText out;
  // A regular file only, and bounded: a FIFO or a device under a data file's name is refused.
  FileResult file = ReadFileAtPath(path.string());
  if (file.error != kDosOk) {
    out.status.dosError = file.error;
    return out;
  }
  out.bytes = std::move(file.contents);
  if (auto mark = out.bytes.find(kEndOfFileMark); mark != std::string::npos) out.bytes.resize(mark);
  return out;
}

}  // namespace zr
