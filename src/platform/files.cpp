// Case-insensitive names, DOS patterns and error numbers, and atomic replacement.
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/ascii.h"
#include "platform/file_names.h"
#include "platform/files_system.h"

namespace zr {

namespace fs = std::filesystem;

namespace detail {

std::string Join(const std::string& folder, std::string_view name) {
  if (folder.empty() || folder == ".") return std::string(name);
  std::string path = folder;
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

std::vector<std::string> RegularFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder.empty() ? "." : folder, ec);
  if (ec) return names;
  for (const auto& entry : it) {
    std::error_code typeError;
    if (entry.is_regular_file(typeError)) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace detail

namespace {

using detail::Join;

// The first of the sorted names of the regular files of `folder` that equal `name` ignoring case,
// found in one pass over the folder without sorting it.
std::optional<std::string> FirstMatchIgnoringCase(const std::string& folder,
                                                  std::string_view name) {
  std::optional<std::string> first;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return first;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view stored(entry->d_name);
    if (!EqualsIgnoringAsciiCase(stored, name) || (first && *first <= stored)) continue;
    // Only regular files count, a link to one included (as the sorted listing takes them).
    bool regular = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat st {};
      regular = stat(Join(folder, stored).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    }
    if (regular) first = std::string(stored);
  }
  closedir(dir);
  return first;
}

// A missing file in a missing folder is "path not found", as DOS tells the two apart.
int OpenError(const std::string& path, int err) {
  if (err == ENOENT) {
    std::error_code ec;
    fs::path parent = fs::path(path).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) return kDosPathNotFound;
  }
  return DosErrorFromErrno(err);
}

}  // namespace

std::string ResolveName(const std::string& folder, std::string_view name) {
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
    return Join(folder, name);
  std::string exact = Join(folder, name);
  std::error_code ec;
  if (fs::is_regular_file(exact, ec)) return exact;
  // The name in capitals sorts before every other spelling of it: when it is there, it is the
  // first match, and no listing is needed.
  std::string upper(name);
  for (char& c : upper) c = AsciiUpper(c);
  if (upper != name) {
    std::string path = Join(folder, upper);
    if (fs::is_regular_file(path, ec)) return path;
  }
  if (std::optional<std::string> stored = FirstMatchIgnoringCase(folder, name))
    return Join(folder, *stored);
  return exact;
}

int OpenRegularFile(const std::string& path, int& error) {
  error = kDosOk;
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = OpenError(path, errno);
    return -1;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    error = kDosAccessDenied;
    return -1;
  }
  // Reads of a regular file may block as usual.
  int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

namespace {

// Reads up to `count` bytes from `fd` into `out`, in as many reads as it takes (`once`: one read
// only). False on a read error.
bool ReadUpTo(int fd, std::size_t count, bool once, std::string& out) {
  char buffer[8192];
  while (out.size() < count) {
    const std::size_t want = std::min(sizeof buffer, count - out.size());
    ssize_t got = read(fd, buffer, want);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    out.append(buffer, static_cast<std::size_t>(got));
    if (once) break;
  }
  return true;
}

}  // namespace

FileResult ReadFileAtPath(const std::string& path, std::size_t limit) {
  FileResult result;
  int fd = OpenRegularFile(path, result.error);
  if (fd < 0) return result;
  // One byte more than the limit tells a file that is too long, even one that grows meanwhile.
  const std::size_t cap = limit == static_cast<std::size_t>(-1) ? limit : limit + 1;
  if (!ReadUpTo(fd, cap, false, result.contents)) {
    result.error = kDosReadFault;
    result.contents.clear();
  } else if (result.contents.size() > limit) {
    result.error = kDosInvalidData;
    result.contents.clear();
  }
  close(fd);
  return result;
}

FileResult ReadFileStart(const std::string& folder, std::string_view name, std::size_t count) {
  FileResult result;
  if (name.empty()) {
    result.error = kDosFileNotFound;
    return result;
  }
  int fd = OpenRegularFile(ResolveName(folder, name), result.error);
  if (fd < 0) return result;
  if (!ReadUpTo(fd, count, true, result.contents)) {
    result.error = kDosReadFault;
    result.contents.clear();
  }
  close(fd);
  return result;
}

bool FileCanBeRead(const std::string& folder, std::string_view name) {
  if (name.empty()) return false;
  int error = kDosOk;
  int fd = OpenRegularFile(ResolveName(folder, name), error);
  if (fd < 0) return false;
  close(fd);
  return true;
}

namespace {

// Writes all of `contents` to `fd` and flushes it to disk; a DOS error number, 0 on success.
int WriteAndSync(int fd, std::string_view contents) {
  const char* data = contents.data();
  std::size_t left = contents.size();
  while (left > 0) {
    ssize_t put = write(fd, data, left);
    if (put < 0) {
      if (errno == EINTR) continue;
      return errno == ENOSPC ? kDosDiskFull : kDosWriteFault;
    }
    data += put;
    left -= static_cast<std::size_t>(put);
  }
  return fsync(fd) == 0 ? kDosOk : kDosWriteFault;
}

// `target` followed by the mark and six letters drawn afresh at each call.
std::string TemporaryName(const std::string& target) {
  static std::atomic<uint64_t> calls{0};
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return detail::TemporaryNameFrom(
      target, (static_cast<uint64_t>(now.tv_nsec) << 20) ^ static_cast<uint64_t>(now.tv_sec) ^
                  (static_cast<uint64_t>(getpid()) << 40) ^ (++calls * 0x9E3779B97F4A7C15ULL));
}

// Gives the anonymous file `fd` the name `path`, which must not exist; an errno value, 0 when
// linked. Through /proc, as an ordinary user may; without /proc, by the descriptor itself.
int LinkAnonymousFile(int fd, const std::string& path) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
  if (errno != ENOENT) return errno;
  if (linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) return 0;
  return errno;
}

// The file written and flushed with no name at all, then linked to a fresh temporary name: a
// program killed while it writes leaves nothing behind. False when the folder's file system has
// no anonymous files (or refuses the link); `error` is set only when the writing itself failed.
bool WriteAnonymousTemporary(const std::string& target, std::string_view contents,
                             std::string& temp, int& error) {
  std::string folder = fs::path(target).parent_path().string();
  // Created with the permissions a new file gets (the umask applies), like the target would be.
  int fd = open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  error = WriteAndSync(fd, contents);
  bool linked = false;
  if (error == kDosOk) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      temp = TemporaryName(target);
      const int err = LinkAnonymousFile(fd, temp);
      linked = err == 0;
      if (err != EEXIST) break;
    }
  }
  if (close(fd) != 0 && linked && error == kDosOk) error = kDosWriteFault;
  if (linked && error != kDosOk) unlink(temp.c_str());
  return error != kDosOk || linked;
}

// Writes `contents` to a new temporary file next to `target`, flushed to disk. Its path goes to
// `temp`; a DOS error number, 0 on success (on failure nothing is left behind).
int WriteTemporaryFile(const std::string& target, std::string_view contents, std::string& temp) {
  int error = kDosOk;
  if (WriteAnonymousTemporary(target, contents, temp, error)) return error;
  // A file system without anonymous files: a named temporary from the start.
  temp = target;
  temp += detail::kTemporaryMark;
  temp.append(detail::kTemporaryLetters, 'X');
  int fd = mkstemp(temp.data());
  if (fd < 0) return OpenError(target, errno);
  // Keep the permissions a new file would get, not mkstemp's 0600.
  mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, static_cast<mode_t>(0666 & ~mask));
  error = WriteAndSync(fd, contents);
  if (close(fd) != 0 && error == kDosOk) error = kDosWriteFault;
  if (error != kDosOk) unlink(temp.c_str());
  return error;
}

// Makes a rename or link in `folder` durable.
void SyncFolder(const std::string& folder) {
  int dir = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
}

// Renames `temp` to `target` unless `target` exists; an errno value, 0 when renamed. Where the
// system has no rename that refuses to replace (a browser's storage, where the program is the
// only writer of its folder), the name is looked up just before the rename.
int RenameUnlessTaken(const std::string& temp, const std::string& target) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  return renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0 ? 0
                                                                                            : errno;
#else
  struct stat st {};
  if (lstat(target.c_str(), &st) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return std::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
#endif
}

}  // namespace

int ReplaceFileAtomically(const std::string& folder, std::string_view name,
                          std::string_view contents) {
  if (name.empty()) return kDosFileNotFound;
  std::string target = ResolveName(folder, name);
  std::string temp;
  int error = WriteTemporaryFile(target, contents, temp);
  if (error != kDosOk) return error;
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    error = DosErrorFromErrno(errno);
    unlink(temp.c_str());
    return error;
  }
  SyncFolder(folder);
  return kDosOk;
}

int CreateFileExclusively(const std::string& folder, std::string_view name,
                          std::string_view contents) {
  if (name.empty()) return kDosFileNotFound;
  std::string target = ResolveName(folder, name);
  std::error_code ec;
  if (fs::exists(fs::symlink_status(target, ec))) return kDosFileExists;
  std::string temp;
  int error = WriteTemporaryFile(target, contents, temp);
  if (error != kDosOk) return error;
  // link() fails with EEXIST when the name appeared meanwhile; a folder whose file system has no
  // hard links gets the same guarantee from a rename that refuses to replace.
  if (link(temp.c_str(), target.c_str()) != 0) {
    const int linkErr = errno;
    if (linkErr == EPERM || linkErr == ENOTSUP || linkErr == EOPNOTSUPP || linkErr == EMLINK) {
      const int renameErr = RenameUnlessTaken(temp, target);
      if (renameErr == 0) {
        SyncFolder(folder);
        return kDosOk;
      }
      error = DosErrorFromErrno(renameErr);
    } else {
      error = DosErrorFromErrno(linkErr);
    }
    unlink(temp.c_str());
    return error;
  }
  unlink(temp.c_str());
  SyncFolder(folder);
  return kDosOk;
}

int RemoveStaleTemporaries(const std::string& folder,
                           std::initializer_list<std::string_view> targetPatterns,
                           int olderThanSeconds) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return 0;
  const time_t limit = time(nullptr) - olderThanSeconds;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name(entry->d_name);
    bool ours = false;
    for (std::string_view pattern : targetPatterns) ours = ours || IsTemporaryOf(name, pattern);
    if (!ours) continue;
    // A link is never followed, nor anything but a regular file removed.
    const std::string path = Join(folder, name);
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_mtime >= limit) continue;
    if (unlink(path.c_str()) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}

int DeleteFileNamed(const std::string& folder, std::string_view name) {
  if (name.empty()) return kDosFileNotFound;
  std::string path = ResolveName(folder, name);
  if (unlink(path.c_str()) != 0) return DosErrorFromErrno(errno);
  return kDosOk;
}

}  // namespace zr
