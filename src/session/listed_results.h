// Results files taken from a folder listing: read by their exact listed entry (never another file
// of a similar name, never through a link), and their report.
#pragma once
#include <string>

#include "platform/folder_entries.h"
#include "scoring/results_file.h"
#include "session/results_report.h"

namespace zr {

// More bytes than a results line can hold: a larger file is not a results file.
inline constexpr std::size_t kResultsFileLimit = 512;

// The record of the listed results file; a cleared record and the DOS error (kDosInvalidData when
// malformed) when it cannot be read.
ResultsRead ReadListedResultsFile(const std::string& folder, const FolderEntry& entry);

// The report of the listed results file, from a cleared record when it cannot be read.
ResultsReport FormatListedResultsReport(const std::string& folder, const FolderEntry& entry,
                                        NoteDisplay note, int perspectiveCalls);

}  // namespace zr
