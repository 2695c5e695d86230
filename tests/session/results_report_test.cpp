// The results report: its lines for fixed records and files, and its box on a headless screen.
#include "session/results_report.h"

#include <gtest/gtest.h>

#include "../scoring/scoring_fixture.h"
#include "../toolkit/screen_fixture.h"
#include "platform/cp850.h"
#include "platform/files.h"
#include "scoring/results_file.h"
#include "toolkit/pictures.h"

namespace zr {
namespace {

// DUPONT's Monday session: started 8:03, worked 1 h 5 min, 10 exercises at rigour 5.
SessionRecord Dupont() {
  SessionRecord r;
  // Weekday 1 is Monday and 0 is Sunday, while months count from 1.
  r.year = 2026, r.month = 1, r.day = 5, r.weekday = 1;
  r.startHour = 8, r.startMinute = 3;
  r.workedHours = 1, r.workedMinutes = 5;
  // Agrees with the counts below: 6 + 2 + 2 = 10 exercises at 2 minutes each.
  r.allowedMinutes = 20;
  r.rigour = 5, r.seriesCode = 'M';
  r.startLevel = 2, r.arrivalLevel = 3, r.maxLevel = 4;
  // The note is set by hand, not worked out from the counts, as the report just prints it.
  r.firstTrySuccesses = 6, r.failures = 2, r.secondTrySuccesses = 2, r.note = 14;
  r.pupilName = "DUPONT";
  r.appreciation = "Bien : continuez ainsi.";
  return r;
}

std::string Utf8(const std::string& cp850) {
  // Lets the expected lines be written in UTF-8. An accented letter then takes two bytes, so
  // column numbers hold for the raw line, not for this result.
  return Cp850ToUtf8(cp850);
}

TEST(ResultsReport, SmallFormats) {
  EXPECT_EQ(TwoWide(5), " 5");
  EXPECT_EQ(TwoWide(25), "25");
  // Two places are a minimum: a longer number is kept whole.
  EXPECT_EQ(TwoWide(125), "125");
  EXPECT_EQ(FormatClockPart(5), "05");
  EXPECT_EQ(FormatClockPart(0), "00");
  EXPECT_EQ(FormatClockPart(24), "24");
  // No hours gives a single blank, not the three places of " 1h", so a time under one hour starts
  // further left.
  EXPECT_EQ(FormatHoursPart(0), " ");
  EXPECT_EQ(FormatHoursPart(1), " 1h");
  EXPECT_EQ(FormatHoursPart(12), "12h");
}

TEST(ResultsReport, LinesOfAWholeSession) {
  const MessageLines l = ReportLines(Dupont(), NoteDisplay::Shown, 0);
  // Message lines count from 1; entry 0 fills the unused place and the loop never reads it.
  const char* expected[16] = {
      nullptr,
      "             Lundi 5 Janvier 2026",
      "",
      "      Heure début :  08:03         Série :  M",
      " Temps de travail :   1h 5mn",
      "   Temps autorisé :   20mn",
      "",
      "    Niveau départ :  2   Exercices notés : 10",
      "   Niveau maximum :  4         Réussites :  6",
      "   Niveau arrivée :  3       ½ réussites :  2",
      "                                  Echecs :  2",
      "",
      "          NOTE : 14 / 20 (échelle 5)",
      "",
      "Bien : continuez ainsi.",
      "",
  };
  for (int k = 1; k <= kMessageLineCount; ++k) EXPECT_EQ(Utf8(l[k]), expected[k]) << "line " << k;
  // Column 29 holds for the raw line, where the accented letter before it is one byte; after Utf8
  // the sign would start at 30.
  EXPECT_EQ(l[9][29], '\xab') << "the half is byte 171 of code page 850";
  EXPECT_EQ(l[10].substr(0, 22), std::string(22, ' ')) << "21 blanks, then alignment";
  const MessageLines calls = ReportLines(Dupont(), NoteDisplay::Shown, 3);
  EXPECT_EQ(Utf8(calls[10]), " Appel perspective :  3           Echecs :  2");
}

TEST(ResultsReport, EdgeCases) {
  SessionRecord empty = Dupont();
  empty.firstTrySuccesses = empty.failures = empty.secondTrySuccesses = 0;
  empty.allowedHours = empty.allowedMinutes = 0;
  empty.workedHours = 0, empty.workedMinutes = 7;
  empty.seriesCode = ' ';
  MessageLines l = ReportLines(empty, NoteDisplay::Shown, 0);
  // Four blanks come before the 7: two after the colon, one for the absent hours and one from the
  // two-place minutes.
  EXPECT_NE(Utf8(l[4]).find("Temps de travail :    7mn"), std::string::npos) << Utf8(l[4]);
  EXPECT_NE(Utf8(l[5]).find("Temps autorisé :    2mn"), std::string::npos)
      << "no exercise: 2 minutes allowed";
  // The line ends with the two blanks after the colon and the blank series itself.
  EXPECT_EQ(Utf8(l[3]).substr(Utf8(l[3]).size() - 4), ":   ") << "a blank series";
  EXPECT_NE(Utf8(l[7]).find("Exercices notés :  0"), std::string::npos);

  // The note hidden: lines 12 and 14 empty, only the date centred.
  const MessageLines hidden = ReportLines(Dupont(), NoteDisplay::Hidden, 0);
  EXPECT_EQ(hidden[12], "");
  EXPECT_EQ(hidden[14], "");
  EXPECT_EQ(Utf8(hidden[1]), "             Lundi 5 Janvier 2026");

  // Out of the name tables.
  SessionRecord odd = Dupont();
  odd.weekday = 7, odd.month = 13;
  // Values outside the tables, 7 for the day and 13 for the month, print "?" and are not used as
  // an index.
  EXPECT_NE(ReportLines(odd, NoteDisplay::Shown, 0)[1].find("? 5 ? 2026"), std::string::npos);
  odd.weekday = 0, odd.month = 2;
  EXPECT_NE(Utf8(ReportLines(odd, NoteDisplay::Shown, 0)[1]).find("Dimanche 5 Février 2026"),
            std::string::npos);
  // Month 0 lies below the table, the other end from 13.
  odd.month = 0;
  EXPECT_NE(ReportLines(odd, NoteDisplay::Shown, 0)[1].find("Dimanche 5 ? 2026"),
            std::string::npos);

  // Every line keeps at most 60 characters, whatever the numbers.
  SessionRecord big = Dupont();
  // The extremes of 16-bit numbers give the longest texts, and the appreciation of 80 characters
  // must be cut.
  big.year = 65535, big.workedHours = 65535, big.allowedHours = -32768;
  big.appreciation = std::string(80, 'a');
  const MessageLines b = ReportLines(big, NoteDisplay::Shown, 65535);
  // Measured on the raw line, where one byte is one character on the screen.
  for (int k = 1; k <= kMessageLineCount; ++k) EXPECT_LE(b[k].size(), 60u) << k;
}

TEST(ResultsReport, FromAFileAndFromAnUnreadableOne) {
  test::TempFolder folder("report");
  ASSERT_EQ(WriteResultsFile(folder.path(), "DUPONT00.NOT", Dupont()), 0);
  const ResultsReport good =
      FormatResultsReport(folder.path(), "DUPONT00.NOT", NoteDisplay::Shown, 0);
  EXPECT_EQ(good.error, 0);
  EXPECT_EQ(good.pupilName, "DUPONT");
  EXPECT_EQ(good.appreciation, "Bien : continuez ainsi.");
  EXPECT_EQ(Utf8(good.lines[12]), "          NOTE : 14 / 20 (échelle 5)");
  // A malformed file after a good one: nothing of the good one shows.
  folder.Write("MARTIN00.NOT", "2026 1 5 1 9 0 0");
  const ResultsReport bad =
      FormatResultsReport(folder.path(), "MARTIN00.NOT", NoteDisplay::Shown, 0);
  EXPECT_EQ(bad.error, kDosInvalidData);
  EXPECT_EQ(bad.pupilName, "");
  EXPECT_EQ(bad.lines[14], "");
  // The good file's note was 14, so finding it here would mean that its data had been carried
  // over.
  EXPECT_EQ(bad.lines[12].find("14"), std::string::npos);
  EXPECT_EQ(FormatResultsReport(folder.path(), "NONE.NOT", NoteDisplay::Shown, 0).error,
            kDosFileNotFound);
}

// The ink of the character cell `index` (from 0) of box line k, left-aligned in `box`.
std::vector<uint8_t> Cell(const test::Pixels& screen, const BoxGeometry& box, int k, int index) {
  std::vector<uint8_t> ink;
  // Text starts 5 pixels inside the panel, with 8 pixels to a character and 10 rows to a line.
  const int x0 = box.panelX + 5 + 8 * index, y0 = box.panelY + 10 * k;
  for (int y = y0; y < y0 + 8; ++y)
    for (int x = x0; x < x0 + 8; ++x) ink.push_back(test::PixelOf(screen, x, y) == 1 ? 1 : 0);
  return ink;
}

TEST(ResultsReport, TheBoxShowsTheFileWithAlignedColons) {
  test::TempFolder folder("report");
  ScoringState s;
  s.record = Dupont();
  s.file.folder = folder.path();
  s.file.name = "DUPONT00.NOT";
  // The file holds the same record as the memory, so the lines worked out below fit the box
  // whichever of the two it shows.
  ASSERT_EQ(WriteResultsFile(folder.path(), s.file.name, Dupont()), 0);
  test::Screen screen("shot report\nkey Enter\n");
  BuildPictures(screen.ui);
  ShowResultsReport(screen.ui, s, NoteDisplay::Shown);
  const test::Pixels& shot = screen.backend.Snapshot("report");
  const MessageLines lines = ReportLines(Dupont(), NoteDisplay::Shown, 0);
  const BoxGeometry box = BoxGeometryOf(lines, BoxKind::Message, 320, 240);
  EXPECT_EQ(test::PixelOf(shot, box.left + 22, box.top + 6), 3) << "the title band in colour 3";
  const std::vector<uint8_t> colon = Cell(shot, box, 9, 18);
  // Without this, blank cells would all be equal and the comparisons below would pass on an empty
  // box.
  ASSERT_NE(std::count(colon.begin(), colon.end(), 1), 0);
  for (int k = 3; k <= 9; ++k)
    if (k != 6) {
      EXPECT_EQ(Cell(shot, box, k, 18), colon) << "the colon of line " << k;
    }
  EXPECT_EQ(Cell(shot, box, 10, 41), Cell(shot, box, 9, 41)) << "line 10 under line 9";
  EXPECT_NE(Cell(shot, box, 10, 40), Cell(shot, box, 9, 41));
}

TEST(ResultsReport, TheBoxFallsBackOnTheLastRecordWritten) {
  test::TempFolder folder("report");
  ScoringState s;
  s.record = Dupont();
  s.record.firstTrySuccesses = 9;  // in memory, never written
  s.file.folder = folder.path();
  s.file.name = "DUPONT00.NOT";
  // No results file is written in this folder, so reading it fails and the report has to use the
  // record kept in lastWritten.
  s.file.written = true;
  s.file.lastWritten = Dupont();
  test::Screen screen("shot fallback\nkey Enter\n");
  BuildPictures(screen.ui);
  ShowResultsReport(screen.ui, s, NoteDisplay::Shown);
  const test::Pixels& shot = screen.backend.Snapshot("fallback");
  const BoxGeometry box =
      BoxGeometryOf(ReportLines(Dupont(), NoteDisplay::Shown, 0), BoxKind::Message, 320, 240);
  // "Réussites :  6" of the last record written, not the 9 in memory: the same glyph as the last
  // digit of the year 2026 on line 1.
  EXPECT_EQ(Cell(shot, box, 8, 44), Cell(shot, box, 1, 32));
}

}  // namespace
}  // namespace zr
