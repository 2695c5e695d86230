// The pupil's results file (".NOT"): its one-line format, its strict reader, its atomic rewrite,
// and the choice of a new file name created exclusively.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/file_store.h"
#include "scoring/scoring_state.h"

namespace zr {

inline constexpr std::size_t kResultsTextLength = 77;  // name, "|" and appreciation together
inline constexpr int kResultsNamePrefix = 6;           // letters of the name in the file name
inline constexpr int kResultsNameNumbers = 99;         // numbers 00..98 are tried

// The file's bytes for a record: the 24 numbers each followed by a blank, then the name, "|" and
// the appreciation cut at 77 characters, then CR LF.
std::string FormatResultsLine(const SessionRecord& r);

// The record of a results file's bytes, or nothing when they are not one well-formed line: 24
// decimal numbers within their fields' widths separated by blanks, a text of printable characters
// of at most 77 holding a "|", then CR LF, LF or the end. A text in UTF-8 (a file written by hand
// or by another tool) is taken in code page 850, as StoredTextAsCp850 converts it.
std::optional<SessionRecord> ParseResultsLine(std::string_view bytes);

// Rewrites the file `name` of `folder` atomically (the old file or the new one, never a part).
// A DOS error number, 0 on success.
int WriteResultsFile(const std::string& folder, std::string_view name, const SessionRecord& r);
// The same in any results store; on a server, a lost race gives kDosSharingViolation.
int WriteResultsFile(FileStore& store, std::string_view name, const SessionRecord& r);

struct ResultsRead {
  SessionRecord record;  // the file's record; a cleared record when it could not be read
  int error = 0;         // DOS error number; kDosInvalidData when the file is malformed
};

// Reads the file `name` of `folder` (found whatever the case of its name).
ResultsRead ReadResultsFile(const std::string& folder, std::string_view name);
ResultsRead ReadResultsFile(FileStore& store, std::string_view name);

// The candidate name number k (0..99) for a pupil: the first six characters of the name, k in two
// digits, ".NOT". A character that could change what the name points to (anything but a letter,
// a digit, "-" or "_") becomes "_".
std::string ResultsFileCandidate(std::string_view pupilName, int k);

struct ResultsFileClaim {
  std::string name;  // the file created, e.g. "ABCDEF00.NOT"; empty on failure
  int error = 0;     // 0; kDosFileExists when the names 00..98 are all taken; another DOS error
};

// Creates the first free results file of the pupil in `folder`, holding `firstContents` from the
// moment it exists: the names 00..98 in order, each created exclusively, so an earlier file (even
// one that cannot be read, or one another program creates meanwhile) is never overwritten.
ResultsFileClaim MakeResultsFileName(const std::string& folder, std::string_view pupilName,
                                     std::string_view firstContents);
// The same in any results store.
ResultsFileClaim MakeResultsFileName(FileStore& store, std::string_view pupilName,
                                     std::string_view firstContents);

}  // namespace zr
