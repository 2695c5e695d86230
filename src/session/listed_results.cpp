// Reading and reporting a results file of a folder listing.
#include "session/listed_results.h"

#include <algorithm>
#include <optional>

#include "platform/files.h"

namespace zr {

// Reads one results file of a listing and turns it into a report. The bytes are read up to the
// size limit and then parsed; a failure at either step returns early with its error and a default
// record, from which the report is still built.
ResultsRead ReadListedResultsFile(const std::string& folder, const FolderEntry& entry) {
  ResultsRead read;
  EntryRead bytes = ReadListedFile(folder, entry, kResultsFileLimit);
  if (bytes.error != kDosOk) {
    read.error = bytes.error;
    return read;
  }
  std::optional<SessionRecord> record = ParseResultsLine(bytes.contents);
  if (!record) {
    read.error = kDosInvalidData;
    return read;
  }
  read.record = std::move(*record);
  return read;
}

ResultsReport FormatListedResultsReport(const std::string& folder, const FolderEntry& entry,
                                        NoteDisplay note, int perspectiveCalls) {
  ResultsReport report;
  ResultsRead read = ReadListedResultsFile(folder, entry);
  report.error = read.error;
  SessionRecord& r = read.record;
  // Shortens a long appreciation but never pads a short one, before ReportLines uses it, so that
  // line and field agree.
  r.appreciation.resize(
      std::min(r.appreciation.size(), static_cast<std::size_t>(kMessageLineLength)));
  report.lines = ReportLines(r, note, perspectiveCalls);
  report.pupilName = std::move(r.pupilName);
  report.appreciation = std::move(r.appreciation);
  return report;
}

}  // namespace zr
