// Writing the class export to its target: atomic replacement of regular files only.
#include "viewer/export_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/files.h"

namespace zr {

namespace {

// The descriptor that `path` names when it is one of the names of an open descriptor.
std::optional<int> DescriptorNamed(std::string_view path) {
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  for (std::string_view prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    if (path.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = path.substr(prefix.size());
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    int fd = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      fd = 10 * fd + (c - '0');
    }
    return fd;
  }
  return std::nullopt;
}

int WriteError(int err) {
  return err == ENOSPC || err == EDQUOT ? kDosDiskFull : kDosWriteFault;
}

// Every byte to `fd`. A reader that went away is a write error, not the end of the program.
int WriteAll(int fd, std::string_view bytes) {
  struct sigaction ignore {
  }, old{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old);
  int error = kDosOk;
  while (!bytes.empty()) {
    const ssize_t put = write(fd, bytes.data(), bytes.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      error = WriteError(errno);
      break;
    }
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  sigaction(SIGPIPE, &old, nullptr);
  return error;
}

// A FIFO, a device, or the file behind a link that names none: opened and written as it is.
int WriteDirectly(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return DosErrorFromErrno(errno);
  int error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == kDosOk) error = WriteError(errno);
  return error;
}

// Replaces the regular file at `path`, whose status is `old`. A new file is made with 0666 less
// the umask: with the umask narrowed to the old mode, the new file has the old file's permissions
// from the moment it exists, so a private export is never readable by others, not even for the
// time of the replacement. The owner (where the system lets it be given) and the bits beyond
// 0666 are put back on the new file afterwards.
int ReplaceKeepingMode(const std::string& path, const struct stat& old, std::string_view bytes) {
  const mode_t keep = old.st_mode & 07777;
  const mode_t mask = umask(0777 & ~keep);
  const int error = ReplaceFileAtomically("", path, bytes);
  umask(mask);
  if (error != kDosOk) return error;
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return kDosOk;  // written; only its owner could not be checked
  struct stat now {};
  if (fstat(fd, &now) == 0 && S_ISREG(now.st_mode)) {
    if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
      // Only a privileged process gives a file away; a member of the old group keeps that.
      if (fchown(fd, old.st_uid, old.st_gid) != 0) {
        const int ignored = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        (void)ignored;
      }
    }
    // A change of owner clears the set-id bits; and 0666 less a umask holds no execute bit.
    if (fstat(fd, &now) == 0 && (now.st_mode & 07777) != keep) fchmod(fd, keep);
  }
  close(fd);
  return kDosOk;
}

}  // namespace

int WriteExportFile(const std::string& path, std::string_view bytes) {
  if (const std::optional<int> fd = DescriptorNamed(path); fd && fcntl(*fd, F_GETFD) != -1)
    return WriteAll(*fd, bytes);
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return ReplaceFileAtomically("", path, bytes);  // a new name
    return DosErrorFromErrno(errno);
  }
  if (S_ISREG(st.st_mode)) return ReplaceKeepingMode(path, st, bytes);
  if (S_ISLNK(st.st_mode)) {
    // A link to a regular file: that file is replaced and the link kept.
    struct stat target {};
    std::error_code ec;
    if (stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
      const std::filesystem::path real = std::filesystem::canonical(path, ec);
      if (!ec) return ReplaceKeepingMode(real.string(), target, bytes);
    }
  }
  return WriteDirectly(path, bytes);
}

}  // namespace zr
