// RELEVO run headless: the screen at start, the highlight at its cell, the pages, the boxes, the
// report, the deletion and the ways out.
#include <gtest/gtest.h>

#include "platform/cp850.h"
#include "platform/files.h"
#include "scoring/results_file.h"
#include "session/listed_results.h"
#include "viewer/class_export.h"
#include "viewer/list_screen.h"
#include "viewer/relevo_loop.h"
#include "viewer/viewer_boxes.h"
#include "viewer_fixture.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using test::BandColour;
using test::CountColour;
using test::PixelOf;
using test::ViewerRun;

// The highlight rectangle of entry e in screen pixels, as written in the layout of the list.
struct Cell {
  int x1, y1, x2, y2;
};
Cell HighlightOf(int e) {
  const EntryCell c = CellOfEntry(e);
  return {10 + 8 * c.col - 2, 33 + 8 * c.row - 10, 10 + 8 * c.col + 64, 33 + 8 * c.row};
}

// Whether entry e is highlighted in a shot: its rectangle's corners in colour 1, the pixels just
// outside them not.
void ExpectHighlighted(const test::Pixels& shot, int e) {
  const Cell h = HighlightOf(e);
  EXPECT_EQ(PixelOf(shot, h.x1, h.y1), 1) << "entry " << e;
  EXPECT_EQ(PixelOf(shot, h.x2, h.y2), 1) << "entry " << e;
  EXPECT_EQ(PixelOf(shot, h.x1 - 1, h.y1), 0) << "entry " << e;
  EXPECT_EQ(PixelOf(shot, h.x2 + 1, h.y2), 0) << "entry " << e;
  EXPECT_EQ(PixelOf(shot, h.x1, h.y1 - 1), 0) << "entry " << e;
  // The name is drawn in colour 0 on the bar.
  EXPECT_GT(CountColour(shot, 0, h.x1, h.y1, h.x2, h.y2), 0) << "entry " << e;
}

// The script's start: the hint box closed, time for the flush of the key loop.
constexpr char kPastHint[] = "wait 50\nkey Enter\nwait 100\n";
// The same with more than 100 files: the count warning closed too.
constexpr char kPastWarning[] = "wait 50\nkey Enter\nwait 100\nkey Enter\nwait 100\n";

class Viewer : public test::ResultsFolder {};

TEST_F(Viewer, ScreenAtStartWithTheHint) {
  WriteNumbered(3);
  ViewerRun run(std::string("wait 50\nshot hint\nkey Enter\nwait 100\nshot list\nkey Esc\n"),
                Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  const test::Pixels& hint = run.backend.Snapshot("hint");
  EXPECT_EQ(BandColour(hint, HintLines(), BoxKind::Message), 14);
  const test::Pixels& list = run.backend.Snapshot("list");
  EXPECT_EQ(PixelOf(list, 300, 5), 1) << "title band";
  EXPECT_EQ(PixelOf(list, 300, 16), 15) << "its line";
  EXPECT_EQ(PixelOf(list, 320, 300), 0) << "the well";
  EXPECT_EQ(PixelOf(list, 3, 475), 7) << "the frame";
  EXPECT_EQ(PixelOf(list, 12, 8), 0) << "the small box of the left plate";
  EXPECT_EQ(PixelOf(list, 8, 6), 15) << "its outline";
  EXPECT_EQ(PixelOf(list, 17, 10), 8) << "its shadow";
  ExpectHighlighted(list, 1);
  // Entries 2 and 3 are names in colour 1 on the background, no bar.
  const Cell second = HighlightOf(2);
  EXPECT_EQ(PixelOf(list, second.x1, second.y1), 0);
  EXPECT_GT(CountColour(list, 1, second.x1, second.y1, second.x2, second.y2), 0);
  // Entry 4 does not exist.
  const Cell fourth = HighlightOf(4);
  EXPECT_EQ(CountColour(list, 1, fourth.x1, fourth.y1, fourth.x2, fourth.y2), 0);
}

TEST(ViewerPalette, WhitePaperBlackInkLightGreyAndYellow) {
  Graphics g;
  g.InitGraph();
  SetViewerPalette(g);
  EXPECT_EQ(g.GetPaletteEntry(0), 15);
  EXPECT_EQ(g.GetPaletteEntry(15), 0);
  // Levels given on the 0..255 scale keep their six high bits.
  EXPECT_EQ(g.GetColourRegister(15), (Rgb6{63, 63, 63}));
  EXPECT_EQ(g.GetColourRegister(61), (Rgb6{61, 61, 61}));
  EXPECT_EQ(g.GetColourRegister(58), (Rgb6{63, 63, 6}));
  EXPECT_EQ(g.GetColourRegister(0), (Rgb6{0, 0, 0}));
}

TEST_F(Viewer, TheHighlightMovesToItsCell) {
  WriteNumbered(40);
  ViewerRun run(std::string(kPastHint) + "key Right\nkey Down\nshot moved\nkey Esc\n", Folder());
  RunRelevo(run.relevo);
  const test::Pixels& shot = run.backend.Snapshot("moved");
  ExpectHighlighted(shot, 29);
  const Cell first = HighlightOf(1);
  EXPECT_EQ(PixelOf(shot, first.x1, first.y1), 0) << "the first entry's bar is gone";
  EXPECT_GT(CountColour(shot, 1, first.x1, first.y1, first.x2, first.y2), 0) << "its name stays";
  EXPECT_EQ(run.relevo.list.selected, 29);
}

TEST_F(Viewer, OneFullPage) {
  WriteNumbered(189);
  ViewerRun run(std::string(kPastWarning) + "key PgDn\nshot last\nkey Esc\n", Folder());
  RunRelevo(run.relevo);
  const test::Pixels& shot = run.backend.Snapshot("last");
  ExpectHighlighted(shot, 189);
  EXPECT_EQ(run.relevo.list.selected, 189);
}

TEST_F(Viewer, APageDrawsItsOwnEntriesOnly) {
  WriteNumbered(190);
  ViewerRun run("", Folder());
  Relevo& r = run.relevo;
  r.ui.g.InitGraph();
  LoadResultsList(r.list, r.folder);
  ClearList(r);
  DrawPageOf(r, 1);
  const uint8_t* p = r.ui.g.Pixels();
  const test::Pixels full(p, p + kScreenWidth * kScreenHeight);
  r.list.entries.resize(189);
  ClearList(r);
  DrawPageOf(r, 1);
  const test::Pixels alone(p, p + kScreenWidth * kScreenHeight);
  EXPECT_EQ(test::FirstDifference(full, alone), "") << "entry 190 belongs to page 2";
}

TEST_F(Viewer, PageDownOntoASecondPageAndNoFurther) {
  WriteNumbered(190);
  ViewerRun run(
      std::string(kPastWarning) + "key PgDn\nshot second\nkey PgDn\nshot again\nkey Esc\n",
      Folder());
  RunRelevo(run.relevo);
  const test::Pixels& second = run.backend.Snapshot("second");
  ExpectHighlighted(second, 190);
  // Page 2 holds one name: the cell below it is empty.
  const Cell below = HighlightOf(191);
  EXPECT_EQ(CountColour(second, 1, below.x1, below.y1, below.x2, below.y2), 0);
  EXPECT_EQ(test::FirstDifference(second, run.backend.Snapshot("again")), "");
  EXPECT_EQ(run.relevo.list.selected, 190);
}

TEST_F(Viewer, EndOnTheLastIncompletePageSelectsTheLastEntry) {
  WriteNumbered(300);
  ViewerRun run(std::string(kPastWarning) +
                    "key PgDn\nkey End\nshot end\nkey Home\nshot home\nkey Ctrl+End\n" +
                    "key Ctrl+Home\nshot top\nkey Esc\n",
                Folder());
  RunRelevo(run.relevo);
  ExpectHighlighted(run.backend.Snapshot("end"), 300 - 189);
  ExpectHighlighted(run.backend.Snapshot("home"), 1);
  ExpectHighlighted(run.backend.Snapshot("top"), 1);
  EXPECT_EQ(run.relevo.list.selected, 1);
}

TEST_F(Viewer, ManyFilesAreWarnedOnceAtStart) {
  WriteNumbered(101);
  ViewerRun run(
      std::string("wait 50\nkey Enter\nwait 50\nshot warning\nkey Enter\nwait 100\n") + "key q\n",
      Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  EXPECT_EQ(BandColour(run.backend.Snapshot("warning"), CountWarningLines(101), BoxKind::Message),
            14);
  EXPECT_EQ(Cp850ToUtf8(CountWarningLines(101)[2]),
            "101 fiches-élèves sont stockées dans le disque !");
}

TEST_F(Viewer, AHundredFilesAreNoWarning) {
  WriteNumbered(100);
  ViewerRun run(std::string(kPastHint) + "shot list\nkey Q\n", Folder());
  RunRelevo(run.relevo);
  EXPECT_NE(BandColour(run.backend.Snapshot("list"), CountWarningLines(100), BoxKind::Message), 14);
}

TEST_F(Viewer, GuideByF1OrQuestionMark) {
  WriteNumbered(2);
  ViewerRun run(std::string(kPastHint) +
                    "key F1\nshot f1\nkey Enter\nwait 100\nkey ?\nshot mark\nkey Enter\n" +
                    "wait 100\nshot closed\nkey Alt+F4\n",
                Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  EXPECT_EQ(BandColour(run.backend.Snapshot("f1"), GuideLines(), BoxKind::Message), 14);
  EXPECT_EQ(BandColour(run.backend.Snapshot("mark"), GuideLines(), BoxKind::Message), 14);
  EXPECT_NE(BandColour(run.backend.Snapshot("closed"), GuideLines(), BoxKind::Message), 14);
}

TEST_F(Viewer, TheCloseButtonEndsTheProgram) {
  WriteNumbered(2);
  ViewerRun run(std::string(kPastHint) + "close\n", Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  EXPECT_FALSE(run.platform.graphics.InGraphicsMode());
}

TEST_F(Viewer, TheCloseButtonEndsTheProgramFromAnyBox) {
  WriteNumbered(2);
  {
    ViewerRun hint("wait 50\nclose\n", Folder());
    EXPECT_EQ(RunRelevo(hint.relevo), 0);
  }
  {
    ViewerRun question(std::string(kPastHint) + "key Del\nwait 50\nclose\n", Folder());
    EXPECT_EQ(RunRelevo(question.relevo), 0);
    EXPECT_TRUE(Exists("P0000.NOT")) << "closing is no answer \"Oui\"";
  }
  {
    ViewerRun report(std::string(kPastHint) + "key Enter\nwait 50\nclose\n", Folder());
    EXPECT_EQ(RunRelevo(report.relevo), 0);
  }
}

TEST_F(Viewer, ReportOfTheSelectedFileThenTheListAgain) {
  WriteRecord("A.NOT", test::PlainRecord("ALICE"));
  Write("B.NOT", "not a results line\r\n");
  ViewerRun run(std::string(kPastHint) +
                    "key Enter\nshot report\nkey Enter\nwait 100\nshot after\nkey Down\n" +
                    "key Enter\nshot unreadable\nkey Enter\nwait 100\nkey Esc\n",
                Folder());
  RunRelevo(run.relevo);
  const ResultsReport good =
      FormatListedResultsReport(Folder(), run.relevo.list.Entry(1), NoteDisplay::Shown, 0);
  ASSERT_EQ(good.error, kDosOk);
  const test::Pixels& report = run.backend.Snapshot("report");
  EXPECT_EQ(BandColour(report, good.lines, BoxKind::Message), 3);
  // Closed, the box is painted over in colour 0 and the list drawn again with its highlight.
  const test::Pixels& after = run.backend.Snapshot("after");
  const BoxGeometry box = BoxGeometryOf(good.lines, BoxKind::Message, 320, 210);
  EXPECT_EQ(
      CountColour(after, 0, box.left + 100, box.top, box.left + box.width, box.top + box.height),
      (box.width - 99) * (box.height + 1));
  ExpectHighlighted(after, 1);
  // A file that is no results file shows which file it is, never another file's values.
  const test::Pixels& unreadable = run.backend.Snapshot("unreadable");
  const MessageLines lines = UnreadableLines("B.NOT", kDosInvalidData);
  EXPECT_EQ(BandColour(unreadable, lines, BoxKind::Message), 14);
  EXPECT_NE(BandColour(unreadable, good.lines, BoxKind::Message), 3);
  EXPECT_EQ(lines[2], "Le fichier B.NOT");
}

TEST_F(Viewer, ReportOfARigourZeroFileSaysUngradedAndNoPerspectiveCalls) {
  SessionRecord r = test::PlainRecord("ZOE");
  r.rigour = 0;
  r.note = 0;
  r.month = 13;
  r.weekday = 9;
  WriteRecord("ZOE00.NOT", r);
  const FolderEntry entry = ListRegularFiles(Folder(), "*.NOT").at(0);
  const ResultsReport report = FormatListedResultsReport(Folder(), entry, NoteDisplay::Shown, 0);
  ASSERT_EQ(report.error, kDosOk);
  // The stored note of an ungraded session is no grade: the note line says so.
  EXPECT_NE(report.lines[12].find(Cp("NOTE : sans notation (échelle 0)")), std::string::npos)
      << report.lines[12];
  EXPECT_EQ(report.lines[12].find("/ 20"), std::string::npos);
  EXPECT_EQ(report.lines[10].substr(0, 21), std::string(21, ' '));
  EXPECT_EQ(report.lines[10].find("Appel"), std::string::npos);
  // A month and a weekday out of range show "?".
  EXPECT_NE(report.lines[1].find("? 5 ? 2026"), std::string::npos) << report.lines[1];
}

TEST_F(Viewer, TheReportNeverShowsThePerspectiveLine) {
  WriteRecord("A.NOT", test::PlainRecord("ALICE"));
  ViewerRun run(std::string(kPastHint) + "key Enter\nshot report\nkey Enter\nwait 100\nkey Esc\n",
                Folder());
  RunRelevo(run.relevo);
  const MessageLines lines =
      FormatListedResultsReport(Folder(), run.relevo.list.Entry(1), NoteDisplay::Shown, 0).lines;
  const BoxGeometry box = BoxGeometryOf(lines, BoxKind::Message, 320, 210);
  // Line 10 is drawn from (panel + 5, panel + 100), 8 pixels a character: the cells before the
  // failures count hold no ink (the perspective calls would stand there), the count itself does.
  const int blanks = static_cast<int>(lines[10].find_first_not_of(' '));
  ASSERT_GT(blanks, 21);
  const int x = box.panelX + 5, y = box.panelY + 100;
  const test::Pixels& shot = run.backend.Snapshot("report");
  EXPECT_EQ(CountColour(shot, 1, x, y, x + 8 * blanks - 1, y + 7), 0);
  EXPECT_GT(
      CountColour(shot, 1, x + 8 * blanks, y, x + 8 * static_cast<int>(lines[10].size()), y + 7),
      0);
}

TEST_F(Viewer, TheTitleOfAReportHoldsTheFileNameOrWhatFitsOfIt) {
  MessageLines lines;
  lines[1] = std::string(40, 'x');
  EXPECT_EQ(ReportTitle("DUPONT00.NOT", lines), std::string(Cp("Résultats de DUPONT00.NOT")));
  const std::string title = ReportTitle(std::string(200, 'N') + ".NOT", lines);
  const BoxGeometry box = BoxGeometryOf(lines, BoxKind::Message, 320, 210);
  EXPECT_LE(static_cast<int>(title.size()) * 8, box.width - 32);
}

TEST_F(Viewer, NoAnswerKeepsTheFileYesDeletesExactlyIt) {
  WriteNumbered(2);
  Write("P0001.not", "small letters\r\n");
  ViewerRun run(std::string(kPastHint) +
                    "key Down\nkey Del\nshot question\nkey N\nwait 100\nshot kept\nkey Del\n" +
                    "key O\nwait 100\nshot deleted\nkey Esc\n",
                Folder());
  RunRelevo(run.relevo);
  EXPECT_EQ(BandColour(run.backend.Snapshot("question"), DeleteQuestionLines("P0001.NOT"),
                       BoxKind::Question),
            14);
  EXPECT_EQ(DeleteQuestionLines("P0001.NOT")[2], "Supprimer la fiche : P0001.NOT");
  ExpectHighlighted(run.backend.Snapshot("kept"), 2);
  EXPECT_TRUE(Exists("P0000.NOT"));
  EXPECT_FALSE(Exists("P0001.NOT"));
  EXPECT_TRUE(Exists("P0001.not")) << "a name that differs only by case is another file";
  // The selection stays at 2, now the next file.
  ASSERT_EQ(run.relevo.list.Count(), 2);
  EXPECT_EQ(run.relevo.list.Entry(2).name, "P0001.not");
  ExpectHighlighted(run.backend.Snapshot("deleted"), 2);
}

TEST_F(Viewer, DeletingTheOnlyFileEndsWithTheNoFileBox) {
  WriteNumbered(1);
  ViewerRun run(std::string(kPastHint) + "key Del\nkey O\nwait 100\nshot none\nkey Enter\n",
                Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  EXPECT_FALSE(Exists("P0000.NOT"));
  const test::Pixels& none = run.backend.Snapshot("none");
  EXPECT_EQ(BandColour(none, NoFileLines(), BoxKind::Message), 14);
  // Nothing is left of the deleted entry's highlight, even above the list viewport.
  const Cell first = HighlightOf(1);
  EXPECT_EQ(CountColour(none, 1, first.x1, first.y1, first.x2, first.y2), 0);
  EXPECT_FALSE(run.platform.graphics.InGraphicsMode());
}

TEST_F(Viewer, AnEmptyFolderShowsTheNoFileBoxAndEnds) {
  fs::create_directory(dir_ / "X.NOT");
  fs::create_symlink(dir_ / "X.NOT", dir_ / "Y.NOT");
  ViewerRun run("wait 50\nshot none\nkey Enter\n", Folder());
  EXPECT_EQ(RunRelevo(run.relevo), 0);
  EXPECT_EQ(BandColour(run.backend.Snapshot("none"), NoFileLines(), BoxKind::Message), 14);
  EXPECT_TRUE(fs::is_directory(dir_ / "X.NOT"));
}

// The results file `name` rewritten as the exercise program rewrites it: a new file renamed into
// place, so its inode and change time are no longer the listed ones.
void RewriteByRename(const std::string& folder, const std::string& name, int note) {
  SessionRecord r = test::PlainRecord("P");
  r.note = static_cast<int8_t>(note);
  r.appreciation = "Nouveau.";
  ASSERT_EQ(WriteResultsFile(folder, name, r), kDosOk);
}

TEST_F(Viewer, ARewrittenFileIsReportedWithItsNewContent) {
  WriteNumbered(2);
  ViewerRun run(std::string(kPastHint) + "shot listed\nkey Enter\nshot report\nkey Enter\n" +
                    "wait 100\nshot after\nkey Esc\n",
                Folder());
  const FolderEntry listed = ListRegularFiles(Folder(), "*.NOT").at(0);
  run.backend.OnShot("listed", [&] { RewriteByRename(Folder(), "P0000.NOT", 9); });
  RunRelevo(run.relevo);
  // The entry of the list is the file as listed; the report is of the file there now.
  const ResultsReport now = FormatListedResultsReport(Folder(), listed, NoteDisplay::Shown, 0);
  ASSERT_EQ(now.error, kDosOk);
  EXPECT_NE(now.lines[12].find("NOTE :  9 / 20"), std::string::npos) << now.lines[12];
  EXPECT_EQ(now.lines[14], "Nouveau.");
  const test::Pixels& report = run.backend.Snapshot("report");
  EXPECT_EQ(BandColour(report, now.lines, BoxKind::Message), 3);
  EXPECT_NE(BandColour(report, UnreadableLines("P0000.NOT", kDosFileNotFound), BoxKind::Message),
            14);
  ExpectHighlighted(run.backend.Snapshot("after"), 1);
  // The export reads the file of the listed name as it is now too.
  const ResultsRead read = ReadListedResultsFile(Folder(), listed);
  ASSERT_EQ(read.error, kDosOk);
  EXPECT_NE(ClassExportRow(listed, read).find(";9;5;Nouveau.;\r\n"), std::string::npos);
}

TEST_F(Viewer, AReportOfAFileGoneLoadsTheListAgain) {
  WriteNumbered(2);
  ViewerRun run(std::string(kPastHint) + "shot listed\nkey Enter\nshot gone\nkey Enter\n" +
                    "wait 100\nshot reloaded\nkey Esc\n",
                Folder());
  run.backend.OnShot("listed", [&] { fs::remove(dir_ / "P0000.NOT"); });
  RunRelevo(run.relevo);
  EXPECT_EQ(BandColour(run.backend.Snapshot("gone"), UnreadableLines("P0000.NOT", kDosFileNotFound),
                       BoxKind::Message),
            14);
  ASSERT_EQ(run.relevo.list.Count(), 1);
  EXPECT_EQ(run.relevo.list.Entry(1).name, "P0001.NOT");
  const test::Pixels& reloaded = run.backend.Snapshot("reloaded");
  ExpectHighlighted(reloaded, 1);
  const Cell second = HighlightOf(2);
  EXPECT_EQ(CountColour(reloaded, 1, second.x1, second.y1, second.x2, second.y2), 0)
      << "the second name is gone from the list";
}

// A deletion refused (the file was rewritten since it was listed: it is not the file the teacher
// saw in the list), then the key that closes the box: it is no command of the list.
TEST_F(Viewer, AFailedDeletionIsSaidAndTheKeyClosingTheBoxDoesNothingMore) {
  const std::string refused =
      std::string(kPastHint) + "shot listed\nkey Del\nkey O\nwait 100\nshot failed\n";
  struct Case {
    const char* closing;
  } cases[] = {{"Enter"}, {"Esc"}};
  for (const Case& c : cases) {
    WriteNumbered(2);
    ViewerRun run(refused + "key " + c.closing + "\nwait 100\nshot closed\nkey Down\n" +
                      "shot moved\nkey Esc\n",
                  Folder());
    run.backend.OnShot("listed", [&] { RewriteByRename(Folder(), "P0000.NOT", 9); });
    EXPECT_EQ(RunRelevo(run.relevo), 0);
    EXPECT_EQ(BandColour(run.backend.Snapshot("failed"),
                         DeleteFailedLines("P0000.NOT", kDosFileNotFound), BoxKind::Message),
              14)
        << c.closing;
    EXPECT_TRUE(Exists("P0000.NOT")) << c.closing;
    // Enter opened no report, Esc did not quit: the list takes the next key.
    const test::Pixels& closed = run.backend.Snapshot("closed");
    const ResultsReport report = FormatResultsReport(Folder(), "P0000.NOT", NoteDisplay::Shown, 0);
    EXPECT_NE(BandColour(closed, report.lines, BoxKind::Message), 3) << c.closing;
    ExpectHighlighted(closed, 1);
    ExpectHighlighted(run.backend.Snapshot("moved"), 2);
    EXPECT_EQ(run.relevo.list.selected, 2) << c.closing;
  }
}

TEST_F(Viewer, AFileRewrittenSinceTheListingIsDeletedOnceTheListIsLoadedAgain) {
  WriteNumbered(2);
  ViewerRun run(std::string(kPastHint) + "shot listed\nkey Del\nkey O\nwait 100\n" +
                    "shot failed\nkey Enter\nwait 100\nkey Del\nkey O\nwait 100\nkey Esc\n",
                Folder());
  run.backend.OnShot("listed", [&] { RewriteByRename(Folder(), "P0000.NOT", 9); });
  run.backend.OnShot("failed", [&] { EXPECT_TRUE(Exists("P0000.NOT")); });
  RunRelevo(run.relevo);
  // The refusal loaded the list again: the file is now the one listed, and the second "Oui"
  // deletes it, exactly it.
  EXPECT_FALSE(Exists("P0000.NOT"));
  EXPECT_TRUE(Exists("P0001.NOT"));
  ASSERT_EQ(run.relevo.list.Count(), 1);
}

TEST(ViewerBoxes, TextsInCodePage850) {
  struct Case {
    MessageLines lines;
    int k;
    const char* utf8;
  } cases[] = {
      {NoFileLines(), 2, "Pas de fichier-note élève dans ce répertoire"},
      {NoFileLines(), 4, "Les fichiers élèves ont l'extension .NOT"},
      {NoFileLines(), 5, " "},
      {HintLines(), 2, "Utilisez F1 pour obtenir le guide."},
      {HintLines(), 3, " "},
      {CountWarningLines(250), 2, "250 fiches-élèves sont stockées dans le disque !"},
      {CountWarningLines(250), 4, "Vous pouvez aller jusqu'à 1000,"},
      {CountWarningLines(250), 6, "mais il serait judicieux d'en supprimer quelques unes."},
      {CountWarningLines(250), 7, " "},
      {GuideLines(), 2, "Pour sélectionner une fiche de notes, utilisez :"},
      {GuideLines(), 5, "CTRL-Début, CTRL-Fin, PagePréc. et  PageSuiv."},
      {GuideLines(), 9, "SUPPR pour effacer une fiche."},
      {GuideLines(), 11, "ECHAPP ou Q pour quitter le programme."},
      {GuideLines(), 12, " "},
      {DeleteQuestionLines("A.NOT"), 2, "Supprimer la fiche : A.NOT"},
      {DeleteQuestionLines("A.NOT"), 3, " "},
      {DeleteFailedLines("A.NOT", kDosAccessDenied), 3, "n'a pas pu être supprimée :"},
      {DeleteFailedLines("A.NOT", kDosAccessDenied), 4, "accès refusé."},
      {DeleteFailedLines("A.NOT", kDosSharingViolation), 4,
       "elle n'est plus celle de la liste (absente ou remplacée)."},
      {UnreadableLines("A.NOT", kDosInvalidData), 3,
       "ne peut pas être lu comme une fiche de notes :"},
  };
  for (const Case& c : cases) EXPECT_EQ(Cp850ToUtf8(c.lines[c.k]), c.utf8) << "line " << c.k;
  // Lines not listed stay empty.
  EXPECT_EQ(NoFileLines()[1], "");
  EXPECT_EQ(NoFileLines()[3], "");
  EXPECT_EQ(GuideLines()[6], "");
  EXPECT_EQ(GuideLines()[13], "");
}

TEST(ViewerBoxes, LongNamesAreShownWhole) {
  const std::string name = std::string(70, 'L') + ".NOT";
  const MessageLines q = DeleteQuestionLines(name);
  EXPECT_EQ(q[2] + q[3], "Supprimer la fiche : " + name);
  EXPECT_EQ(q[4], " ");
  // The arrows and the return-key symbol of the 8 × 8 font, by their character codes.
  EXPECT_EQ(GuideLines()[4], "\x1b \x1a \x19 \x18" + std::string(Cp(", Début, Fin")));
  EXPECT_EQ(GuideLines()[7], "\x11\xc4\xd9   pour voir le contenu d'une fiche.");
}

}  // namespace
}  // namespace zr
