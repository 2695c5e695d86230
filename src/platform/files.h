// Files of the current directory as the programs see them: names matched case-insensitively,
// pattern search, DOS error numbers, and an atomic replace for files that must never be
// half-written.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zr {

// DOS error numbers, the exit codes of a program that cannot read a required file.
enum DosError : int {
  kDosOk = 0,
  kDosFileNotFound = 2,
  kDosPathNotFound = 3,
  kDosTooManyOpenFiles = 4,
  kDosAccessDenied = 5,
  kDosInvalidData = 13,
  kDosFileExists = 80,
  kDosInvalidName = 123,
  kDosDiskFull = 101,
  kDosReadFault = 100,
  kDosWriteFault = 29,
  kDosSharingViolation = 32,  // the file was changed by another program meanwhile
};

// Maps an errno value to the DOS error number a program reports for it.
int DosErrorFromErrno(int err);

// An English reason for stderr, e.g. "file not found".
const char* DosErrorText(int dosError);

// The path of `name` in `folder`, found case-insensitively: an exact match wins, otherwise the
// first entry (in sorted order) whose name equals `name` ignoring ASCII case. When nothing matches,
// the path as given (so that creating it makes the name as written). `name` may not contain a
// directory part: a name with '/' or '\\' is looked up as written.
std::string ResolveName(const std::string& folder, std::string_view name);

// True when `pattern` (DOS wildcards * and ?, case-insensitive) matches `name`. A pattern without a
// dot part matches names with or without an extension, as "*" does on DOS only with "*.*": here
// "*" matches anything.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// Regular files of `folder` matching `pattern`, names as stored, in sorted order.
std::vector<std::string> FindFiles(const std::string& folder, std::string_view pattern);

struct FileResult {
  std::string contents;  // the bytes read
  int error = kDosOk;    // DOS error number, 0 when read
};

// The most a data file may hold: every real one is a few tens of kilobytes, so anything much
// larger is not one, and reading it whole would only eat memory.
inline constexpr std::size_t kDataFileLimit = std::size_t{4} << 20;

// Opens `path` for reading only when it is a regular file: a FIFO, a device (a link to /dev/zero)
// or a folder is refused with kDosAccessDenied, without blocking on the open. Returns the
// descriptor, or -1 with the DOS error number in `error`.
int OpenRegularFile(const std::string& path, int& error);

// Reads the whole file at `path`, opened as OpenRegularFile does; a file longer than `limit`
// bytes gives kDosInvalidData and no contents.
FileResult ReadFileAtPath(const std::string& path, std::size_t limit = kDataFileLimit);

// Reads the whole file `name` of `folder` (found case-insensitively), as ReadFileAtPath does.
FileResult ReadFileBytes(const std::string& folder, std::string_view name,
                         std::size_t limit = kDataFileLimit);

// One read of at most `count` bytes from the start of the file `name` of `folder` (a regular file
// only): a longer file gives its first `count` bytes, a shorter one what it holds.
FileResult ReadFileStart(const std::string& folder, std::string_view name, std::size_t count);

// The regular files of a folder listed once, for many case-insensitive lookups in a row: reading
// the thousands of results files of a class lists their folder once, not at every open. Files
// made after the listing are found only under the exact name.
struct FolderListing {
  std::string folder;                                         // as given
  std::unordered_set<std::string> names;                      // stored names
  std::unordered_map<std::string, std::string> firstByLower;  // lower-case name → first stored
};
FolderListing ListFolder(const std::string& folder);
// ResolveName and ReadFileBytes against a listing: the same answers as against the folder when
// it has not changed since.
std::string ResolveName(const FolderListing& listing, std::string_view name);
FileResult ReadFileBytes(const FolderListing& listing, std::string_view name);

// True when `name` is not empty and names a regular file that can be opened for reading.
bool FileCanBeRead(const std::string& folder, std::string_view name);

// Replaces (or creates) the file `name` of `folder` with `contents`: written to a temporary file in
// the same folder, flushed to disk, then renamed over the old one, so a reader sees the old file
// or the new one, never a part. Returns a DOS error number, 0 on success; on failure the old file
// is untouched and the temporary is removed.
int ReplaceFileAtomically(const std::string& folder, std::string_view name,
                          std::string_view contents);

// Creates the file `name` of `folder` holding `contents`, only when no file of that name exists
// (whatever the case of its letters): written to a temporary file in the same folder, flushed to
// disk, then linked to the name, which fails when the name exists; so two programs creating the
// same name at once cannot both succeed, and no one ever sees the file half-written. Returns 0,
// kDosFileExists when the name is taken, or another DOS error number; the temporary is removed.
int CreateFileExclusively(const std::string& folder, std::string_view name,
                          std::string_view contents);

// The two above write their file where no one sees it (an anonymous file where the file system
// has them), then give it a temporary name, the target's name followed by ".tmp" and six letters
// or digits, for the instant before it takes the target's. A program killed at that instant
// leaves the temporary behind.

// True when `name` is a temporary of the two above for a target name matching `targetPattern`.
bool IsTemporaryOf(std::string_view name, std::string_view targetPattern);

// Removes from `folder` the temporaries (IsTemporaryOf one of `targetPatterns`) that are regular
// files last written more than `olderThanSeconds` ago: what killed programs left. A fresh one may
// be another program's at work and stays. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder,
                           std::initializer_list<std::string_view> targetPatterns,
                           int olderThanSeconds);

// Deletes the file `name` of `folder`; a DOS error number, 0 on success.
int DeleteFileNamed(const std::string& folder, std::string_view name);

}  // namespace zr
