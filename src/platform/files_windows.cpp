// The Windows form of the file code: names in UTF-16 at the system's boundary, regular files
// only, atomic replacement by a write-through rename over the old file.
#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/files_system.h"
#include "platform/wide_names.h"

namespace zr {

namespace detail {

std::string Join(const std::string& folder, std::string_view name) {
  if (folder.empty() || folder == ".") return std::string(name);
  std::string path = folder;
  if (path.back() != '/' && path.back() != '\\') path += '/';
  path += name;
  return path;
}

}  // namespace detail

namespace {

using detail::Join;

// A handle closed on every way out.
class Handle {
 public:
  explicit Handle(HANDLE h) : h_(h) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() {
    if (ok()) CloseHandle(h_);
  }
  bool ok() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }
  HANDLE release() {
    HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return h;
  }

 private:
  HANDLE h_;
};

bool IsRegularAttributes(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

// Calls `visit(name, data)` for each entry of `folder` but "." and "..".
template <typename Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
  const std::wstring pattern = WideName(Join(folder.empty() ? "." : folder, "*"));
  if (pattern.empty()) return;
  WIN32_FIND_DATAW data{};
  HANDLE find =
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring_view wide(data.cFileName);
    if (wide == L"." || wide == L"..") continue;
    visit(Utf8Name(wide), data);
  } while (FindNextFileW(find, &data));
  FindClose(find);
}

// The regular file at `path` opened for reading (others may read, replace or delete it
// meanwhile); a FIFO, a device or a folder is refused with kDosAccessDenied.
HANDLE OpenRegularHandle(const std::string& path, int& error) {
  error = kDosOk;
  const std::wstring wide = WideName(path);
  if (wide.empty()) {
    error = kDosInvalidName;
    return INVALID_HANDLE_VALUE;
  }
  Handle h(CreateFileW(wide.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!h.ok()) {
    error = DosErrorFromWindows(GetLastError());
    return INVALID_HANDLE_VALUE;
  }
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(h.get()) != FILE_TYPE_DISK || !GetFileInformationByHandle(h.get(), &info) ||
      !IsRegularAttributes(info.dwFileAttributes)) {
    error = kDosAccessDenied;
    return INVALID_HANDLE_VALUE;
  }
  return h.release();
}

// Reads up to `count` bytes into `out`, in as many reads as it takes (`once`: one read only).
bool ReadUpTo(HANDLE h, std::size_t count, bool once, std::string& out) {
  char buffer[8192];
  while (out.size() < count) {
    const DWORD want = static_cast<DWORD>(std::min(sizeof buffer, count - out.size()));
    DWORD got = 0;
    if (!ReadFile(h, buffer, want, &got, nullptr)) return false;
    if (got == 0) break;
    out.append(buffer, got);
    if (once) break;
  }
  return true;
}

}  // namespace

namespace detail {

std::vector<std::string> RegularFileNames(const std::string& folder) {
  std::vector<std::string> names;
  ForEachEntry(folder, [&names](std::string name, const WIN32_FIND_DATAW& data) {
    if (IsRegularAttributes(data.dwFileAttributes) && !name.empty())
      names.push_back(std::move(name));
  });
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace detail

std::string ResolveName(const std::string& folder, std::string_view name) {
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
    return Join(folder, name);
  // The file system ignores case itself: the name as given opens the file of any spelling, and
  // no listing is needed.
  return Join(folder, name);
}

int OpenRegularFile(const std::string& path, int& error) {
  HANDLE h = OpenRegularHandle(path, error);
  if (h == INVALID_HANDLE_VALUE) return -1;
  // A descriptor of the C library over the handle, for the readers that take one.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(h);
    error = kDosTooManyOpenFiles;
  }
  return fd;
}

FileResult ReadFileAtPath(const std::string& path, std::size_t limit) {
  FileResult result;
  Handle h(OpenRegularHandle(path, result.error));
  if (!h.ok()) return result;
  // One byte more than the limit tells a file that is too long, even one that grows meanwhile.
  const std::size_t cap = limit == static_cast<std::size_t>(-1) ? limit : limit + 1;
  if (!ReadUpTo(h.get(), cap, false, result.contents)) {
    result.error = kDosReadFault;
    result.contents.clear();
  } else if (result.contents.size() > limit) {
    result.error = kDosInvalidData;
    result.contents.clear();
  }
  return result;
}

FileResult ReadFileStart(const std::string& folder, std::string_view name, std::size_t count) {
  FileResult result;
  if (name.empty()) {
    result.error = kDosFileNotFound;
    return result;
  }
  Handle h(OpenRegularHandle(ResolveName(folder, name), result.error));
  if (!h.ok()) return result;
  if (!ReadUpTo(h.get(), count, true, result.contents)) {
    result.error = kDosReadFault;
    result.contents.clear();
  }
  return result;
}

bool FileCanBeRead(const std::string& folder, std::string_view name) {
  if (name.empty()) return false;
  int error = kDosOk;
  Handle h(OpenRegularHandle(ResolveName(folder, name), error));
  return h.ok();
}

namespace {

// `target` followed by the mark and six letters drawn afresh at each call.
std::string TemporaryName(const std::string& target) {
  static std::atomic<uint64_t> calls{0};
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  FILETIME wall{};
  GetSystemTimeAsFileTime(&wall);
  return detail::TemporaryNameFrom(
      target, (static_cast<uint64_t>(now.QuadPart) << 20) ^
                  ((static_cast<uint64_t>(wall.dwHighDateTime) << 32) | wall.dwLowDateTime) ^
                  (static_cast<uint64_t>(GetCurrentProcessId()) << 40) ^
                  (++calls * 0x9E3779B97F4A7C15ULL));
}

// Writes `contents` to a new temporary file next to `target`, created only when its name is
// free, written through to the disk and flushed. Its path goes to `temp`; a DOS error number, 0
// on success (on failure nothing is left behind).
int WriteTemporaryFile(const std::string& target, std::string_view contents, std::string& temp) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = TemporaryName(target);
    const std::wstring wide = WideName(temp);
    if (wide.empty()) return kDosInvalidName;
    Handle h(CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr));
    if (!h.ok()) {
      const DWORD code = GetLastError();
      if (code == ERROR_FILE_EXISTS) continue;
      return DosErrorFromWindows(code);
    }
    int error = kDosOk;
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0 && error == kDosOk) {
      DWORD put = 0;
      const DWORD want = static_cast<DWORD>(std::min<std::size_t>(left, 1u << 20));
      if (!WriteFile(h.get(), data, want, &put, nullptr)) {
        const DWORD code = GetLastError();
        error = code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL ? kDosDiskFull
                                                                          : kDosWriteFault;
      }
      data += put;
      left -= put;
    }
    if (error == kDosOk && !FlushFileBuffers(h.get())) error = kDosWriteFault;
    CloseHandle(h.release());
    if (error != kDosOk) DeleteFileW(wide.c_str());
    return error;
  }
  return kDosFileExists;
}

// Renames `temp` to `target` (over it when `replace`), written through to the disk. Windows
// refuses to rename over a file that someone has open: a reader or a scanner holding the old
// file makes the rename wait (up to about three seconds, in growing steps), not fail.
int MoveInPlace(const std::string& temp, const std::string& target, bool replace) {
  const std::wstring from = WideName(temp);
  const std::wstring to = WideName(target);
  if (to.empty()) return kDosInvalidName;
  const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
  DWORD code = ERROR_SUCCESS;
  DWORD waited = 0;
  for (DWORD pause = 1;; pause = std::min<DWORD>(2 * pause, 50)) {
    if (MoveFileExW(from.c_str(), to.c_str(), flags)) return kDosOk;
    code = GetLastError();
    const bool held = code == ERROR_SHARING_VIOLATION || code == ERROR_LOCK_VIOLATION ||
                      (replace && code == ERROR_ACCESS_DENIED);
    if (!held || waited >= 3000) break;
    Sleep(pause);
    waited += pause;
  }
  return DosErrorFromWindows(code);
}

}  // namespace

int ReplaceFileAtomically(const std::string& folder, std::string_view name,
                          std::string_view contents) {
  if (name.empty()) return kDosFileNotFound;
  const std::string target = ResolveName(folder, name);
  std::string temp;
  int error = WriteTemporaryFile(target, contents, temp);
  if (error != kDosOk) return error;
  error = MoveInPlace(temp, target, true);
  if (error != kDosOk) DeleteFileW(WideName(temp).c_str());
  return error;
}

int CreateFileExclusively(const std::string& folder, std::string_view name,
                          std::string_view contents) {
  if (name.empty()) return kDosFileNotFound;
  const std::string target = ResolveName(folder, name);
  if (GetFileAttributesW(WideName(target).c_str()) != INVALID_FILE_ATTRIBUTES)
    return kDosFileExists;
  std::string temp;
  int error = WriteTemporaryFile(target, contents, temp);
  if (error != kDosOk) return error;
  // A rename that does not replace fails when the name appeared meanwhile: of two programs
  // creating the same name at once, one succeeds.
  error = MoveInPlace(temp, target, false);
  if (error != kDosOk) DeleteFileW(WideName(temp).c_str());
  return error;
}

int RemoveStaleTemporaries(const std::string& folder,
                           std::initializer_list<std::string_view> targetPatterns,
                           int olderThanSeconds) {
  FILETIME nowTime{};
  GetSystemTimeAsFileTime(&nowTime);
  const uint64_t now =
      (static_cast<uint64_t>(nowTime.dwHighDateTime) << 32) | nowTime.dwLowDateTime;
  const uint64_t age = static_cast<uint64_t>(olderThanSeconds) * 10'000'000u;  // 100 ns units
  int removed = 0;
  ForEachEntry(folder, [&](const std::string& name, const WIN32_FIND_DATAW& data) {
    bool ours = false;
    for (std::string_view pattern : targetPatterns) ours = ours || IsTemporaryOf(name, pattern);
    // A link is never followed, nor anything but a regular file removed.
    if (!ours || !IsRegularAttributes(data.dwFileAttributes) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0)
      return;
    const uint64_t written = (static_cast<uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                             data.ftLastWriteTime.dwLowDateTime;
    if (written + age >= now) return;
    if (DeleteFileW(WideName(Join(folder, name)).c_str())) ++removed;
  });
  return removed;
}

int DeleteFileNamed(const std::string& folder, std::string_view name) {
  if (name.empty()) return kDosFileNotFound;
  const std::wstring path = WideName(ResolveName(folder, name));
  if (path.empty()) return kDosInvalidName;
  if (!DeleteFileW(path.c_str())) return DosErrorFromWindows(GetLastError());
  return kDosOk;
}

}  // namespace zr
