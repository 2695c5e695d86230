// The part of the file code the same on every system: a folder's listing and the lookups in it,
// the search by a DOS pattern, and a read by name.
#include <utility>

#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/files_system.h"

namespace zr {

namespace {

using detail::Join;
using detail::RegularFileNames;

std::string LowerCase(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

}  // namespace

FolderListing ListFolder(const std::string& folder) {
  FolderListing listing;
  listing.folder = folder;
  for (auto& stored : RegularFileNames(folder)) {
    // Sorted: the first stored spelling of a name is the one a lookup takes.
    listing.firstByLower.try_emplace(LowerCase(stored), stored);
    listing.names.insert(std::move(stored));
  }
  return listing;
}

std::string ResolveName(const FolderListing& listing, std::string_view name) {
  const std::string key(name);
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos ||
      listing.names.count(key) != 0)
    return Join(listing.folder, name);
  auto found = listing.firstByLower.find(LowerCase(name));
  return Join(listing.folder, found != listing.firstByLower.end() ? found->second : key);
}

FileResult ReadFileBytes(const FolderListing& listing, std::string_view name) {
  if (name.empty()) return FileResult{"", kDosFileNotFound};
  return ReadFileAtPath(ResolveName(listing, name));
}

std::vector<std::string> FindFiles(const std::string& folder, std::string_view pattern) {
  std::vector<std::string> found;
  for (auto& name : RegularFileNames(folder))
    if (MatchesPattern(pattern, name)) found.push_back(std::move(name));
  return found;
}

FileResult ReadFileBytes(const std::string& folder, std::string_view name, std::size_t limit) {
  if (name.empty()) return {std::string(), kDosFileNotFound};
  return ReadFileAtPath(ResolveName(folder, name), limit);
}

}  // namespace zr
