// The Windows form of the class export's target: a regular file (or a new name) replaced
// atomically, the standard output or error as they are open, a device written as it stands.
#include <windows.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/wide_names.h"
#include "viewer/export_target.h"

namespace zr {

namespace {

int WriteAll(HANDLE h, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD put = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
    if (!WriteFile(h, bytes.data(), want, &put, nullptr)) {
      const DWORD code = GetLastError();
      return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL ? kDosDiskFull
                                                                       : kDosWriteFault;
    }
    bytes.remove_prefix(put);
  }
  return kDosOk;
}

}  // namespace

int WriteExportFile(const std::string& path, std::string_view bytes) {
  if (path == "/dev/stdout" || path == "CONOUT$")
    return WriteAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes);
  if (path == "/dev/stderr") return WriteAll(GetStdHandle(STD_ERROR_HANDLE), bytes);
  const std::wstring wide = WideName(path);
  if (wide.empty()) return kDosInvalidName;
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES ||
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0) {
    // A new name or a regular file: replaced whole, never seen half-written.
    return ReplaceFileAtomically("", path, bytes);
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return kDosAccessDenied;
  HANDLE h = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return DosErrorFromWindows(GetLastError());
  const int error = WriteAll(h, bytes);
  CloseHandle(h);
  return error;
}

}  // namespace zr
