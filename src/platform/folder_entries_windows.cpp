// The Windows form of the listing, reading and deletion of a folder's regular files: links
// (reparse points) are never followed, a file is known by its volume and file index.
#include <windows.h>

#include <algorithm>

#include "platform/files.h"
#include "platform/folder_entries.h"
#include "platform/wide_names.h"

namespace zr {

namespace {

// A name that stands for one entry of the folder itself: no path, no "." or "..", no stream.
bool PlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

std::string Join(const std::string& folder, std::string_view name) {
  if (folder.empty() || folder == ".") return std::string(name);
  std::string path = folder;
  if (path.back() != '/' && path.back() != '\\') path += '/';
  path += name;
  return path;
}

bool IsPlainFile(DWORD attributes) {
  return (attributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// The entry itself, never what a link names, opened with `access`; others may go on reading,
// replacing or deleting it.
HANDLE OpenEntry(const std::string& folder, std::string_view name, DWORD access) {
  const std::wstring path = WideName(Join(folder, name));
  if (path.empty()) return INVALID_HANDLE_VALUE;
  return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// The identity of an open regular file; false for anything else.
bool IdentityOf(HANDLE h, FolderEntry& entry) {
  BY_HANDLE_FILE_INFORMATION info{};
  FILE_BASIC_INFO basic{};
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
      !IsPlainFile(info.dwFileAttributes) ||
      !GetFileInformationByHandleEx(h, FileBasicInfo, &basic, sizeof basic))
    return false;
  entry.device = info.dwVolumeSerialNumber;
  entry.inode = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  // 100 ns units: a file index given again to a new file of the same name does not pass.
  const LARGE_INTEGER changed =
      basic.ChangeTime.QuadPart != 0 ? basic.ChangeTime : basic.LastWriteTime;
  entry.changedNs = static_cast<uint64_t>(changed.QuadPart) * 100u;
  return true;
}

}  // namespace

std::vector<FolderEntry> ListRegularFiles(const std::string& folder, std::string_view pattern) {
  std::vector<FolderEntry> entries;
  const std::wstring search = WideName(Join(folder.empty() ? "." : folder, "*"));
  WIN32_FIND_DATAW data{};
  HANDLE find = search.empty() ? INVALID_HANDLE_VALUE
                               : FindFirstFileExW(search.c_str(), FindExInfoBasic, &data,
                                                  FindExSearchNameMatch, nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) return entries;
  do {
    const std::string name = Utf8Name(data.cFileName);
    if (!PlainName(name) || !MatchesPattern(pattern, name) || !IsPlainFile(data.dwFileAttributes))
      continue;
    HANDLE h = OpenEntry(folder, name, FILE_READ_ATTRIBUTES);
    if (h == INVALID_HANDLE_VALUE) continue;
    FolderEntry entry;
    entry.name = name;
    if (IdentityOf(h, entry)) entries.push_back(std::move(entry));
    CloseHandle(h);
  } while (FindNextFileW(find, &data));
  FindClose(find);
  // Sorted, so that every listing of the same folder gives the same order.
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

EntryRead ReadListedFile(const std::string& folder, const FolderEntry& entry, std::size_t limit) {
  EntryRead read;
  if (!PlainName(entry.name)) {
    read.error = kDosInvalidName;
    return read;
  }
  HANDLE h = OpenEntry(folder, entry.name, GENERIC_READ);
  if (h == INVALID_HANDLE_VALUE) {
    read.error = DosErrorFromWindows(GetLastError());
    return read;
  }
  // The file of that name now, even when it was rewritten since the listing (a rewrite renames a
  // new file into place): only a file that is no longer a regular one counts as gone.
  FolderEntry now;
  if (!IdentityOf(h, now)) {
    CloseHandle(h);
    read.error = kDosFileNotFound;
    return read;
  }
  char buffer[4096];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(h, buffer, sizeof buffer, &got, nullptr)) {
      read.error = kDosReadFault;
      break;
    }
    if (got == 0) break;
    read.contents.append(buffer, got);
    if (read.contents.size() > limit) {
      read.contents.resize(limit);
      read.error = kDosInvalidData;
      break;
    }
  }
  CloseHandle(h);
  return read;
}

int DeleteListedFile(const std::string& folder, const FolderEntry& entry) {
  if (!PlainName(entry.name)) return kDosInvalidName;
  HANDLE h = OpenEntry(folder, entry.name, DELETE | FILE_READ_ATTRIBUTES);
  if (h == INVALID_HANDLE_VALUE) return DosErrorFromWindows(GetLastError());
  FolderEntry now;
  int error = kDosOk;
  if (!IdentityOf(h, now) || now.device != entry.device || now.inode != entry.inode ||
      now.changedNs != entry.changedNs) {
    error = kDosFileNotFound;
  } else {
    // Deleted through the handle: exactly the file that was checked, whatever the name names.
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = TRUE;
    if (!SetFileInformationByHandle(h, FileDispositionInfo, &disposition, sizeof disposition))
      error = DosErrorFromWindows(GetLastError());
  }
  CloseHandle(h);
  return error;
}

}  // namespace zr
