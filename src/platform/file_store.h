// Where results files are kept, behind one small interface: a local folder (the atomic file calls
// of files.h) or, elsewhere, a collection on a file server.
#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace zr {

// The five calls results files are made with. Every answer is a DOS error number (0 when done);
// a rewrite that would overwrite a version someone else wrote since this store last wrote or read
// the file gives kDosSharingViolation and leaves the file as it is.
class FileStore {
 public:
  virtual ~FileStore() = default;
  // Creates `name` holding `contents` only when no file of that name exists: kDosFileExists then.
  virtual int Create(std::string_view name, std::string_view contents) = 0;
  // Replaces `name` whole with `contents` (a reader sees the old file or the new one).
  virtual int Replace(std::string_view name, std::string_view contents) = 0;
  virtual FileResult Read(std::string_view name) = 0;
  // The names matching the DOS `pattern`, as stored, in sorted order; `error` when none could
  // be listed.
  virtual std::vector<std::string> List(std::string_view pattern, int& error) = 0;
  virtual int Delete(std::string_view name) = 0;
  // Where the files are, as said to the user.
  virtual std::string Where() const = 0;

  // A store that keeps the writes its server did not take, to send them later, says so here.
  // True once, at the first such write (the user is told once).
  virtual bool TakeFirstKeptNews() { return false; }
  // Tries to send what is kept for at most `span` (one round when zero); how many files are
  // still kept.
  virtual int SendKept(std::chrono::milliseconds span) {
    (void)span;
    return 0;
  }
};

// The files of a local folder, with the atomic creation and replacement of files.h.
class LocalFolderStore final : public FileStore {
 public:
  explicit LocalFolderStore(std::string folder) : folder_(std::move(folder)) {}
  int Create(std::string_view name, std::string_view contents) override {
    return CreateFileExclusively(folder_, name, contents);
  }
  int Replace(std::string_view name, std::string_view contents) override {
    return ReplaceFileAtomically(folder_, name, contents);
  }
  FileResult Read(std::string_view name) override { return ReadFileBytes(folder_, name); }
  std::vector<std::string> List(std::string_view pattern, int& error) override;
  int Delete(std::string_view name) override { return DeleteFileNamed(folder_, name); }
  std::string Where() const override { return folder_; }

 private:
  std::string folder_;
};

}  // namespace zr
