// Reading the model's data files whole, with the DOS error number a program reports when a file
// cannot be read.
#pragma once
#include <filesystem>
#include <string>

namespace zr {

// Outcome of reading one data file.
struct DataFileStatus {
  int dosError = 0;  // 0 when read; 2 not found, 3 path not found, 5 access denied
                     // (also a file that is not a regular one), 13 longer than a data file may
                     // be, 100 read error
  bool ok() const { return dosError == 0; }
};

// The text of a data file, up to its end or to a DOS end-of-file mark (Ctrl-Z), which editors of
// that system append and which ends a text file there.
struct DataFileText {
  std::string bytes;      // the file's bytes, code page 850
  DataFileStatus status;  // why nothing was read, if so
};

// Reads the file at `path` as given (the caller has already resolved the name's case).
DataFileText ReadDataFile(const std::filesystem::path& path);

}  // namespace zr
