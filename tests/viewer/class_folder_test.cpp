// The class as the views and exports see it: the journal reader, the demonstration sessions left
// out, the figures of the summary over a scripted class, the history's order and the status line.
#include "viewer/class_folder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/cp850.h"
#include "platform/files.h"
#include "scoring/exercise_journal.h"
#include "viewer/class_export.h"
#include "viewer/class_texts.h"
#include "viewer_fixture.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

TEST(ParseJournal, SevenFieldsInTheirRangesElseTheLineIsSkipped) {
  struct Case {
    const char* line;
    bool kept;
  } cases[] = {
      {"F03.PLV;2;5;3;premier;84;0", true},  {"F11.PLV;0;1;7;echec;301;1", true},
      {"F01.PLV;0;0;1;second;0;0", true},    {"F01.PLV;0;0;1;abandon;5;1\r", true},
      {"F01.PLV;0;0;0;premier;5;0", false},   // level 0
      {"F01.PLV;0;0;8;premier;5;0", false},   // level 8
      {"F01.PLV;0;0;1;reussi;5;0", false},    // no verdict
      {"F01.PLV;0;0;1;premier;-5;0", false},  // negative seconds
      {"F01.PLV;0;0;1;premier;5;2", false},   // perspective neither 0 nor 1
      {"F01.PLV;0;0;1;premier;5", false},     // six fields
      {"F01.PLV;0;0;1;premier;5;0;", false},  // eight
      {";0;0;1;premier;5;0", false},          // no exercise
      {"F 1.PLV;0;0;1;premier;5;0", false},   // a blank in it
      {"F01.PLV;x;0;1;premier;5;0", false},  {"", false},
  };
  for (const Case& c : cases) {
    const auto lines = ParseJournal(std::string("# journal 1\n") + c.line + "\n");
    EXPECT_EQ(lines.size(), c.kept ? 1u : 0u) << c.line;
  }
  const auto j = ParseJournal("# journal 1\nF03.PLV;2;5;3;second;84;1\n");
  ASSERT_EQ(j.size(), 1u);
  EXPECT_EQ(j[0].exercise, "F03.PLV");
  EXPECT_EQ(j[0].orientation, 2);
  EXPECT_EQ(j[0].arrangement, 5);
  EXPECT_EQ(j[0].level, 3);
  EXPECT_EQ(j[0].verdict, JournalVerdict::SecondTry);
  EXPECT_EQ(j[0].seconds, 84);
  EXPECT_TRUE(j[0].perspective);
  // Another first line: not a journal of this format at all.
  EXPECT_TRUE(ParseJournal("# journal 2\nF03.PLV;2;5;3;premier;84;0\n").empty());
  EXPECT_TRUE(ParseJournal("F03.PLV;2;5;3;premier;84;0\n").empty());
  EXPECT_EQ(JournalFileName("DUPONT00.NOT"), "DUPONT00.JRN");
}

TEST(IsEssaiFile, TheDemonstrationsFilesOnly) {
  EXPECT_TRUE(IsEssaiFile("essai00.NOT"));
  EXPECT_TRUE(IsEssaiFile("essai17.not"));
  EXPECT_FALSE(IsEssaiFile("ESSAI00.NOT"));  // a pupil's name is in capitals
  EXPECT_FALSE(IsEssaiFile("DUPONT00.NOT"));
  EXPECT_FALSE(IsEssaiFile("ess.NOT"));
}

// The scripted class: four pupils over several sessions (one without a note), two demonstration
// sessions (one of them malformed), a malformed file, journals (one with a line that does not
// parse, one of another format, the demonstration's own).
class ScriptedClass : public test::ResultsFolder {
 protected:
  void SetUp() override {
    test::ResultsFolder::SetUp();
    for (const auto& f : fs::directory_iterator(fs::path(ZR_FIXTURES) / "relevo_class"))
      fs::copy_file(f.path(), dir_ / f.path().filename());
  }
};

TEST_F(ScriptedClass, SummaryFigures) {
  const ClassSummary c = SummariseClass(LoadClassFolder(Folder()));
  EXPECT_EQ(c.pupils, 4);
  EXPECT_EQ(c.sessions, 10);
  EXPECT_EQ(c.essais, 2);
  EXPECT_EQ(c.unreadable, 1);
  EXPECT_EQ(c.noted, 9);  // LEROY's session at rigour 0 has no note
  // Notes 8 10 12 12 (BERNARD), 12 14 11 (DUPONT), 9 13 (MARTIN); the essai's 20 left out.
  const double notes[] = {8, 10, 12, 12, 12, 14, 11, 9, 13};
  double mean = 0, squares = 0;
  for (double n : notes) mean += n / 9;
  for (double n : notes) squares += (n - mean) * (n - mean) / 9;
  EXPECT_NEAR(c.meanNote, mean, 1e-9);
  EXPECT_NEAR(c.spread, std::sqrt(squares), 1e-9);
  // The last sessions' arrival levels: BERNARD 4, DUPONT 2 (down from 3), LEROY 5, MARTIN 3.
  const std::array<int, 8> arrival = {0, 0, 1, 1, 1, 1, 0, 0};
  EXPECT_EQ(c.arrival, arrival);
  ASSERT_EQ(c.declining.size(), 1u);
  EXPECT_EQ(c.declining[0].name, "DUPONT");
  EXPECT_EQ(*c.declining[0].previousNote, 14);
  EXPECT_EQ(*c.declining[0].lastNote, 11);
  // F11: echec, echec, second (DUPONT), echec (MARTIN), second (BERNARD); the essai's two echecs
  // left out. F07: abandon, echec, premier (BERNARD's journal of format 2 ignored).
  ASSERT_EQ(c.drawings.size(), 4u);
  EXPECT_EQ(c.drawings[0].exercise, "F11.PLV");
  EXPECT_EQ(c.drawings[0].attempts, 5);
  EXPECT_EQ(c.drawings[0].failed, 3);
  EXPECT_DOUBLE_EQ(*c.drawings[0].SuccessRate(), 0.4);
  EXPECT_EQ(c.drawings[1].exercise, "F07.PLV");
  EXPECT_EQ(c.drawings[1].attempts, 3);
  EXPECT_EQ(c.drawings[1].left, 1);
  EXPECT_EQ(c.drawings[1].failed, 1);
  EXPECT_DOUBLE_EQ(*c.drawings[1].SuccessRate(), 0.5);
  EXPECT_DOUBLE_EQ(*c.drawings[3].SuccessRate(), 1.0);
}

TEST_F(ScriptedClass, PupilRowsAndTrends) {
  const std::vector<PupilRow> rows = PupilRows(LoadClassFolder(Folder()));
  ASSERT_EQ(rows.size(), 4u);
  struct Want {
    const char* name;
    int sessions, best;
    Trend trend;
  } want[] = {{"BERNARD", 4, 5, Trend::Same},
              {"DUPONT", 3, 4, Trend::Down},
              {"LEROY", 1, 5, Trend::Unknown},
              {"MARTIN", 2, 3, Trend::Up}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].name, want[i].name);
    EXPECT_EQ(rows[i].sessions, want[i].sessions) << want[i].name;
    EXPECT_EQ(rows[i].bestLevel, want[i].best) << want[i].name;
    EXPECT_EQ(TrendOf(rows[i]), want[i].trend) << want[i].name;
  }
  EXPECT_FALSE(rows[2].meanNote.has_value());  // LEROY: no session with a note
  EXPECT_NEAR(*rows[1].meanNote, 37.0 / 3, 1e-9);
}

// The history follows the dates, not the numbers of the files; another pupil and an unreadable
// file stay out.
TEST_F(ScriptedClass, HistoryInDateOrder) {
  SessionRecord r = test::PlainRecord("DUPONT");
  r.year = 2025, r.month = 12, r.day = 1;
  WriteRecord("DUPONT07.NOT", r);  // the earliest, though numbered last
  r.year = 2026, r.month = 1, r.day = 12, r.startHour = 8;
  WriteRecord("DUPONT05.NOT", r);  // the same day as DUPONT01, earlier in it
  const auto sessions = LoadClassFolder(Folder());
  const auto dupont = PupilSessions(sessions, "DUPONT");
  std::vector<std::string> names;
  for (const ClassSession* s : dupont) names.push_back(s->entry.name);
  EXPECT_EQ(names, (std::vector<std::string>{"DUPONT07.NOT", "DUPONT00.NOT", "DUPONT05.NOT",
                                             "DUPONT01.NOT", "DUPONT02.NOT"}));
}

TEST_F(ScriptedClass, TheCsvLeavesOutTheDemonstrations) {
  // Also a demonstration file by its pupil name when its own name does not say so.
  SessionRecord r = test::PlainRecord(std::string(kEssaiName));
  WriteRecord("DEMO00.NOT", r);
  const ClassExport table = MakeClassExport(Folder());
  EXPECT_EQ(table.rows, 11);  // 10 sessions and the malformed file
  EXPECT_EQ(table.bytes.find("essai"), std::string::npos);
  EXPECT_EQ(table.bytes.find("DEMO00"), std::string::npos);
}

TEST(StatusText, NameDateNoteAndLevel) {
  ResultsRead read;
  read.record = test::PlainRecord("DUPONTDELAVILLE");
  read.record.arrivalLevel = 3;
  EXPECT_EQ(StatusText("DUPONT00.NOT", false, read),
            Cp("DUPONTDELAVILLE  05/01/2026  note 14/20  niveau d'arrivée 3").view());
  read.record.rigour = 0;
  EXPECT_EQ(StatusText("DUPONT00.NOT", false, read),
            Cp("DUPONTDELAVILLE  05/01/2026  sans notation  niveau d'arrivée 3").view());
  read.record = test::PlainRecord("essai");
  EXPECT_EQ(StatusText("essai00.NOT", true, read),
            Cp("[essai, hors synthèse] essai  05/01/2026  note 14/20  niveau d'arrivée 2").view());
  ResultsRead broken;
  broken.error = kDosInvalidData;
  EXPECT_EQ(StatusText("LEROY00.NOT", false, broken), "LEROY00.NOT : fiche illisible");
}

TEST(FrenchDecimal, OneDecimalWithAComma) {
  EXPECT_EQ(FrenchDecimal(12.34), "12,3");
  EXPECT_EQ(FrenchDecimal(12.35), "12,4");
  EXPECT_EQ(FrenchDecimal(0), "0,0");
  EXPECT_EQ(FrenchDecimal(20), "20,0");
}

}  // namespace
}  // namespace zr
