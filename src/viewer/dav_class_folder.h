// A class folder on a WebDAV server as RELEVO works on it: its results files and journals copied
// into a private folder of this run, the viewer and the exports reading the copy, and each
// deletion made on the server first, only of the version that was copied.
#pragma once
#include <string>

#include "platform/file_store.h"

namespace zr {

class DavClassFolder {
 public:
  explicit DavClassFolder(FileStore& store) : store_(store) {}
  ~DavClassFolder();  // removes the copy
  DavClassFolder(const DavClassFolder&) = delete;
  DavClassFolder& operator=(const DavClassFolder&) = delete;

  // Lists the collection and copies its results files and journals. A DOS error number (0 when
  // every file came), said on stderr with the file's name; a file that could not be read is left
  // out of the copy.
  int Fetch();

  // The private folder holding the copy ("" before Fetch).
  const std::string& Folder() const { return folder_; }

  // Deletes `name` on the server (refused when it changed since it was copied), then in the copy.
  int Delete(const std::string& name);

 private:
  FileStore& store_;
  std::string folder_;
};

}  // namespace zr
