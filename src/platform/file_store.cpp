// The local folder's form of the results store.
#include "platform/file_store.h"

#include <filesystem>
#include <system_error>

namespace zr {

std::vector<std::string> LocalFolderStore::List(std::string_view pattern, int& error) {
  std::error_code ec;
  const std::filesystem::path folder = folder_.empty() ? "." : folder_;
  if (!std::filesystem::is_directory(folder, ec)) {
    error = kDosPathNotFound;
    return {};
  }
  error = kDosOk;
  return FindFiles(folder_, pattern);
}

}  // namespace zr
