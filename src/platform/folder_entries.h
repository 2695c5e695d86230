// Regular files of a folder taken as the listing found them: a listing that skips folders, links
// and devices, a read of the regular file of a listed name, and a deletion that reaches exactly
// the listed file or fails.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// One regular file of a listing, with the identity it had when it was listed.
struct FolderEntry {
  std::string name;     // the name as stored in the folder, in full
  uint64_t device = 0;  // device and inode: the file itself, whatever its name points to later
  uint64_t inode = 0;   //
  // When the file's inode last changed (ns): an inode number freed and given to a new file of
  // the same name does not pass for the listed one.
  uint64_t changedNs = 0;
};

// The regular files of `folder` (not links, even to regular files) whose names match the DOS
// `pattern` (case-insensitive), in the order the folder gives them.
std::vector<FolderEntry> ListRegularFiles(const std::string& folder, std::string_view pattern);

struct EntryRead {
  std::string contents;  // the bytes read, at most the limit asked for
  int error = 0;         // DOS error number; kDosInvalidData when the file is larger than the limit
};

// Reads the regular file of the listed name as it is now (a rewrite since the listing is read),
// the exact name, never through a link, never a FIFO or a device; at most `limit` bytes.
EntryRead ReadListedFile(const std::string& folder, const FolderEntry& entry, std::size_t limit);

// Deletes the listed file: the exact name, only while it is still the regular file that was
// listed (a link or another file put in its place is left alone). A DOS error number, 0 when done.
int DeleteListedFile(const std::string& folder, const FolderEntry& entry);

}  // namespace zr
