// The parts of the file code that need no system: DOS error numbers and texts, DOS patterns and
// the names of temporaries.
#include "platform/file_names.h"

#include <cerrno>

#include "platform/ascii.h"
#include "platform/files.h"

namespace zr {

namespace {

// Pure helpers on strings and numbers: nothing here touches a disk or keeps state between calls.
// Failures arrive as errno values, are folded into the smaller set of DOS numbers, and get their
// wording from those. Temporary names are built and later recognised from the same mark, letter
// count and alphabet, so changing one of those constants changes both sides. The wildcard matcher
// serves callers directly and also tests the target part of a temporary's name.
bool MatchFrom(std::string_view p, std::string_view n) {
  // Iterative wildcard match with one backtrack point for the last '*'.
  std::size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || AsciiLower(p[pi]) == AsciiLower(n[ni]))) {
      ++pi;
      ++ni;
    } else if (pi < p.size() && p[pi] == '*') {
      // The star first takes no characters; each later mismatch returns here and gives it one
      // more. For "*.NOT" on "A.B.NOT", the first dot fails at 'B', and the star grows to "A.B"
      // before the rest fits.
      starP = pi++;
      starN = ni;
    } else if (starP != std::string_view::npos) {
      pi = starP + 1;
      ni = ++starN;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

int DosErrorFromErrno(int err) {
  switch (err) {
    case 0:
      return kDosOk;
    case ENOENT:
      return kDosFileNotFound;
    case ENOTDIR:
      return kDosPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kDosAccessDenied;
    case EMFILE:
    case ENFILE:
      return kDosTooManyOpenFiles;
    case ENAMETOOLONG:
    case EINVAL:
      return kDosInvalidName;
    case ENOSPC:
#ifdef EDQUOT  // not a code of every C library
    case EDQUOT:
#endif
      return kDosDiskFull;
    case EEXIST:
      return kDosFileExists;
    // Any errno not listed, EIO included, becomes a read fault, even when a link or rename failed.
    default:
      return kDosReadFault;
  }
}

const char* DosErrorText(int dosError) {
  switch (dosError) {
    case kDosOk:
      return "no error";
    case kDosFileNotFound:
      return "file not found";
    case kDosPathNotFound:
      return "path not found";
    case kDosTooManyOpenFiles:
      return "too many open files";
    case kDosAccessDenied:
      return "access denied";
    case kDosInvalidName:
      return "invalid file name";
    case kDosInvalidData:
      return "invalid data";
    case kDosFileExists:
      return "file exists";
    case kDosDiskFull:
      return "disk full";
    case kDosWriteFault:
      return "write fault";
    case kDosSharingViolation:
      return "changed by another program";
    default:
      return "read error";
  }
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  return MatchFrom(pattern, name);
}

// The same target and seed give the same name, so a retry after a collision needs a new seed.
std::string detail::TemporaryNameFrom(const std::string& target, uint64_t seed) {
  uint64_t x = seed;
  std::string name = target;
  name += detail::kTemporaryMark;
  for (std::size_t k = 0; k < detail::kTemporaryLetters; ++k) {
    // splitmix64: every step mixes all the bits, so close inputs give unrelated letters.
    x += 0x9E3779B97F4A7C15ULL;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    name += detail::kTemporaryAlphabet[z % detail::kTemporaryAlphabet.size()];
  }
  return name;
}

bool IsTemporaryOf(std::string_view name, std::string_view targetPattern) {
  const std::size_t tail = detail::kTemporaryMark.size() + detail::kTemporaryLetters;
  // With a tail of 4 + 6 characters, a name needs at least 11, which leaves a target of one or
  // more and keeps the substr offsets in range.
  if (name.size() <= tail) return false;
  const std::string_view target = name.substr(0, name.size() - tail);
  const std::string_view mark = name.substr(target.size(), detail::kTemporaryMark.size());
  const std::string_view letters = name.substr(name.size() - detail::kTemporaryLetters);
  // "A.NOT.tmpab12CD" splits into "A.NOT", ".tmp" and "ab12CD". The mark must match in exact case,
  // while the target pattern ignores case.
  return mark == detail::kTemporaryMark &&
         letters.find_first_not_of(detail::kTemporaryAlphabet) == std::string_view::npos &&
         MatchesPattern(targetPattern, target);
}

}  // namespace zr
