// The copy of a class folder on a WebDAV server, and the deletions made on the server.
#include "viewer/dav_class_folder.h"

// Built where the programs reach a server (not the Windows build, which has no HTTP client).
#ifndef _WIN32

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace zr {

DavClassFolder::~DavClassFolder() {
  if (folder_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
}

int DavClassFolder::Fetch() {
  if (folder_.empty()) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "relevo-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return DosErrorFromErrno(errno);  // made for this user only
    folder_ = pattern;
  }
  int first = kDosOk;
  for (const char* kind : {"*.NOT", "*.JRN"}) {
    int error = kDosOk;
    for (const std::string& name : store_.List(kind, error)) {
      FileResult file = store_.Read(name);
      if (file.error == kDosOk) file.error = ReplaceFileAtomically(folder_, name, file.contents);
      if (file.error != kDosOk) {
        std::fprintf(stderr, "%s%s: %s\n", store_.Where().c_str(), name.c_str(),
                     DosErrorText(file.error));
        if (first == kDosOk) first = file.error;
      }
    }
    if (error != kDosOk) {
      std::fprintf(stderr, "%s: %s\n", store_.Where().c_str(), DosErrorText(error));
      return error;
    }
  }
  return first;
}

int DavClassFolder::Delete(const std::string& name) {
  if (const int error = store_.Delete(name); error != kDosOk) return error;
  DeleteFileNamed(folder_, name);
  return kDosOk;
}

}  // namespace zr

#endif
