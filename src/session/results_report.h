// The results report: the fifteen lines that sum up one results file, shared by PLANOVIA (the
// pupil's own file at the end of a session) and RELEVO (any file of its list), and its box.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_store.h"
#include "scoring/scoring_state.h"
#include "toolkit/box_frame.h"

namespace zr {

struct Ui;

// Whether the report shows the note and the appreciation.
enum class NoteDisplay : uint8_t { Hidden, Shown };

// x right-aligned in two characters (three digits take three).
std::string TwoWide(int x);
// A two-character clock number with a leading zero: 5 gives "05".
std::string FormatClockPart(int x);
// Hours before minutes: 0 gives a single blank, 1 gives " 1h", 12 gives "12h".
std::string FormatHoursPart(int hours);

// The report lines of a record, padded so that the left-aligned box shows the date and the note
// centred and the colons aligned. A weekday or month outside the name tables shows "?".
MessageLines ReportLines(const SessionRecord& r, NoteDisplay note, int perspectiveCalls);

struct ResultsReport {
  MessageLines lines;        // the report; of a cleared record when the file could not be read
  std::string pupilName;     // from the file's text field
  std::string appreciation;  // from the file's text field, at most 60 characters
  int error = 0;             // DOS error of the read; kDosInvalidData for a malformed file
};

// Reads the results file `name` of `folder` (or of `store`, when given) into a cleared record and
// formats it; an unreadable or malformed file never shows values of another file.
ResultsReport FormatResultsReport(const std::string& folder, std::string_view name,
                                  NoteDisplay note, int perspectiveCalls,
                                  FileStore* store = nullptr);

// The report of the session's own results file at the end of the session, in a box "Résultats
// de" + the name, until the pupil closes it. When the file cannot be read (the pupil was told
// already) the record last written, or the one in memory, is shown instead.
void ShowResultsReport(Ui& ui, const ScoringState& s, NoteDisplay note);

}  // namespace zr
