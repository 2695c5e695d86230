// The French texts of RELEVO's class views, in code page 850: the status line of the list, the
// lines of the pupil's history and of the class summary. Pure, so tests read them as shown.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_entries.h"
#include "scoring/results_file.h"
#include "viewer/class_folder.h"

namespace zr {

// One decimal, with a comma: 12.35 gives "12,4".
std::string FrenchDecimal(double x);
// DD/MM/YYYY of a record.
std::string ShortDate(const SessionRecord& r);

// The status line of a list entry: the full pupil name, the date, the note or "sans notation",
// the arrival level; the demonstration sessions marked; an unreadable file said.
std::string StatusText(std::string_view fileName, bool essai, const ResultsRead& read);
// The status line while a view is shown.
std::string ViewStatusText();

// The captions of the title band's plates naming the two views' keys.
std::string HistoryPlateCaption();
std::string SummaryPlateCaption();

// The history's heading lines and the rows of its table: the header first (saying so when only
// the latest `shownRows` sessions are shown), then those sessions.
std::vector<std::string> HistoryHeading(std::string_view pupil,
                                        const std::vector<const ClassSession*>& sessions);
std::vector<std::string> HistoryTable(const std::vector<const ClassSession*>& sessions,
                                      int shownRows);
std::string NoteLegend();
std::string LevelLegend();

// The summary's heading lines, its column of declining pupils and its table of drawings.
std::vector<std::string> SummaryHeading(const ClassSummary& c);
std::string HistogramTitle();
std::vector<std::string> DeclineLines(const ClassSummary& c, int rows);
std::vector<std::string> DrawingLines(const ClassSummary& c, int rows);

}  // namespace zr
