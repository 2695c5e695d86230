// Listing, reading and deleting the regular files of a folder without following links.
#include "platform/folder_entries.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files.h"

namespace zr {

namespace {

// A directory descriptor closed on every way out.
class FolderHandle {
 public:
  explicit FolderHandle(const std::string& folder)
      : fd_(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
        error_(fd_ < 0 ? errno : 0) {}
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;
  ~FolderHandle() {
    if (fd_ >= 0) close(fd_);
  }
  int fd() const { return fd_; }
  int error() const { return error_; }

 private:
  int fd_;
  int error_;
};

// A name that stands for one entry of the folder itself: no path, no "." or "..".
bool PlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

uint64_t ChangedNs(const struct stat& st) {
  return static_cast<uint64_t>(st.st_ctim.tv_sec) * 1'000'000'000u +
         static_cast<uint64_t>(st.st_ctim.tv_nsec);
}

bool SameFile(const struct stat& st, const FolderEntry& entry) {
  return static_cast<uint64_t>(st.st_dev) == entry.device &&
         static_cast<uint64_t>(st.st_ino) == entry.inode && ChangedNs(st) == entry.changedNs;
}

}  // namespace

std::vector<FolderEntry> ListRegularFiles(const std::string& folder, std::string_view pattern) {
  std::vector<FolderEntry> entries;
  FolderHandle dir(folder);
  if (dir.fd() < 0) return entries;
  // fdopendir takes over a descriptor of its own, so the handle keeps its one.
  const int listFd = dup(dir.fd());
  if (listFd < 0) return entries;
  DIR* stream = fdopendir(listFd);
  if (stream == nullptr) {
    close(listFd);
    return entries;
  }
  while (const dirent* d = readdir(stream)) {
    const std::string_view name = d->d_name;
    if (!PlainName(name) || !MatchesPattern(pattern, name)) continue;
    struct stat st {};
    if (fstatat(dir.fd(), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
      continue;
    entries.push_back({std::string(name), static_cast<uint64_t>(st.st_dev),
                       static_cast<uint64_t>(st.st_ino), ChangedNs(st)});
  }
  closedir(stream);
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
  FolderHandle dir(folder);
  if (dir.fd() < 0) {
    read.error = DosErrorFromErrno(dir.error());
    return read;
  }
  // O_NONBLOCK: a fifo put in the file's place must not hang the program before the check below.
  const int fd =
      openat(dir.fd(), entry.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A link in the listed file's place: the file that was listed is gone.
    read.error = errno == ELOOP ? kDosFileNotFound : DosErrorFromErrno(errno);
    return read;
  }
  // The file of that name now, even when it was rewritten since the listing (a rewrite renames a
  // new file into place): only a file that is no longer a regular one counts as gone.
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    read.error = kDosFileNotFound;
    return read;
  }
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      read.error = kDosReadFault;
      break;
    }
    if (got == 0) break;
    read.contents.append(buffer, static_cast<std::size_t>(got));
    if (read.contents.size() > limit) {
      read.contents.resize(limit);
      read.error = kDosInvalidData;
      break;
    }
  }
  close(fd);
  return read;
}

int DeleteListedFile(const std::string& folder, const FolderEntry& entry) {
  if (!PlainName(entry.name)) return kDosInvalidName;
  FolderHandle dir(folder);
  if (dir.fd() < 0) return DosErrorFromErrno(dir.error());
  struct stat st {};
  if (fstatat(dir.fd(), entry.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
    return DosErrorFromErrno(errno);
  if (!S_ISREG(st.st_mode) || !SameFile(st, entry)) return kDosFileNotFound;
  if (unlinkat(dir.fd(), entry.name.c_str(), 0) != 0) return DosErrorFromErrno(errno);
  return kDosOk;
}

}  // namespace zr
