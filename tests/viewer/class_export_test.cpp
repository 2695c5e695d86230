// The class export: the quoting of a field, the rows of readable and unreadable files byte for
// byte, the exit code and the --csv option.
#include "viewer/class_export.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "platform/files.h"
#include "viewer/class_workbook.h"
#include "viewer_fixture.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

TEST(CsvField, QuotedOnlyWhereNeeded) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"DUPONT", "DUPONT"},
      {"Bon travail, continuez.", "Bon travail, continuez."},
      {"a;b", "\"a;b\""},
      {"dit \"bien\"", "\"dit \"\"bien\"\"\""},
      {"\"", "\"\"\"\""},
      {"deux\r\nlignes", "\"deux\r\nlignes\""},
      {"fin\n", "\"fin\n\""},
      {"élève", "élève"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvField(c.in), c.out) << c.in;
}

TEST(CsvText, AFormulaIsExportedAsText) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
      {"+33", "'+33"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "'\r=1"},
      {"", ""},
      {"DUPONT", "DUPONT"},
      {"a=b", "a=b"},
      {" =1", " =1"},
      {"'=1", "'=1"},
      {"Élève", "Élève"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvText(c.in), c.out) << c.in;
}

// The fixture folder of results files, with a folder and a link named like results files.
class ExportFolder : public test::ResultsFolder {
 protected:
  void SetUp() override {
    test::ResultsFolder::SetUp();
    for (const auto& f : fs::directory_iterator(fs::path(ZR_FIXTURES) / "class"))
      fs::copy_file(f.path(), dir_ / f.path().filename());
    fs::create_directory(dir_ / "X.NOT");
    fs::create_symlink(dir_ / "DUPONT00.NOT", dir_ / "Y.NOT");
  }
};

constexpr char kExpected[] =
    "\xEF\xBB\xBF"
    "Fichier;Élève;Date;Heure de début;Série;Minutes de travail;Minutes autorisées;"
    "Niveau de départ;Niveau maximum;Niveau d'arrivée;Réussites;½ réussites;Échecs;Note;"
    "Rigueur;Appréciation;Remarque\r\n"
    "DUPONT00.NOT;DUPONT;2026-01-05;09:00:00;F;25;20;1;2;2;6;2;2;14;5;"
    "Bon travail, continuez ainsi.;\r\n"
    "LEROY00.NOT;;;;;;;;;;;;;;;;Fiche illisible : contenu non conforme\r\n"
    "MARTIN00.NOT;MARTIN;2028-02-29;14:05:09;;62;6;3;4;3;2;0;1;;0;"
    "\"Moins de 10 exercices ; note \"\"non représentative\"\".\";Sans notation (rigueur 0)\r\n"
    "ZOE00.NOT;ZOÉ;;;M;10;0;5;8;8;12;0;0;20;9;Excellent.;\r\n";

TEST_F(ExportFolder, TheTableByteForByte) {
  const ClassExport table = MakeClassExport(Folder());
  EXPECT_EQ(table.bytes, kExpected);
  EXPECT_EQ(table.rows, 4);
  EXPECT_EQ(table.unreadable, 1);
}

TEST_F(ExportFolder, UnreadableFilesGiveARowSayingSoAndExitOne) {
  // Unreadable: cannot be opened (a name that is not the listed file), or malformed.
  const FolderEntry gone{"GONE.NOT", 1, 1};
  const ResultsRead missing{SessionRecord{}, kDosFileNotFound};
  EXPECT_EQ(ClassExportRow(gone, missing),
            "GONE.NOT;;;;;;;;;;;;;;;;Fiche illisible : fichier absent\r\n");
  const std::string target = (dir_ / "classe.csv").string();
  EXPECT_EQ(RunClassExport(Folder(), target), 1);
  std::ifstream in(target, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), kExpected);
  // Once the malformed file is gone, every file is read.
  fs::remove(dir_ / "LEROY00.NOT");
  EXPECT_EQ(RunClassExport(Folder(), target), 0);
}

TEST_F(ExportFolder, ANameThatIsNotUtf8IsReadAsCodePage850) {
  test::ResultsFolder::Write("\x90L\x8AVE.NOT", "x");
  const ClassExport table = MakeClassExport(Folder());
  EXPECT_NE(table.bytes.find("\r\nÉLèVE.NOT;;"), std::string::npos);
}

TEST_F(ExportFolder, TextCellsThatLookLikeFormulasAreDefusedNumbersAreNot) {
  SessionRecord r = test::PlainRecord("=1+2");
  r.appreciation = "@SUM(A1)";
  r.allowedHours = -1;  // a negative number stays a number
  r.allowedMinutes = 0;
  test::ResultsFolder::WriteRecord("-X.NOT", r);
  const std::string table = MakeClassExport(Folder()).bytes;
  EXPECT_NE(
      table.find("\r\n'-X.NOT;'=1+2;2026-01-05;09:00:00;F;25;-60;1;2;2;6;2;2;14;5;'@SUM(A1);\r\n"),
      std::string::npos)
      << table;
}

TEST_F(ExportFolder, ANameInUtf8InsideAFileIsReadAsItsLetters) {
  // é and ç written in UTF-8 by another tool; an invalid sequence stays code page 850.
  const std::string numbers = "2026 1 5 1 9 0 0 9 30 0 0 25 0 0 20 5 70 1 2 2 6 2 2 14 ";
  test::ResultsFolder::Write("A.NOT", numbers + "ÉLODIE|Très bien, François.\r\n");
  test::ResultsFolder::Write("B.NOT", numbers + "\x90L\xC3|\xC3\xA9\x82\r\n");
  const std::string table = MakeClassExport(Folder()).bytes;
  EXPECT_NE(table.find("\r\nA.NOT;ÉLODIE;2026-01-05;"), std::string::npos) << table;
  EXPECT_NE(table.find(";Très bien, François.;\r\n"), std::string::npos) << table;
  // Not UTF-8 as a whole (a lone \xC3, a lone \x82): every byte is a letter of code page 850.
  EXPECT_NE(table.find("\r\nB.NOT;ÉL├;"), std::string::npos) << table;
  EXPECT_NE(table.find(";├®é;\r\n"), std::string::npos) << table;
}

TEST(ClassExportRow, February29thByTheCenturyRule) {
  struct Case {
    int year;
    const char* date;
  } cases[] = {
      {1900, ""},            // a century: not a leap year
      {2000, "2000-02-29"},  // a century divisible by 400: a leap year
      {2100, ""},           {2400, "2400-02-29"}, {2024, "2024-02-29"}, {2023, ""},
  };
  const FolderEntry entry{"A.NOT", 1, 1};
  // The date column of the row of a record, after "A.NOT;A;".
  auto date = [&entry](const SessionRecord& r) {
    const std::string row = ClassExportRow(entry, ResultsRead{r, kDosOk});
    return row.substr(8, row.find(';', 8) - 8);
  };
  for (const Case& c : cases) {
    SessionRecord r = test::PlainRecord("A");
    r.year = static_cast<uint16_t>(c.year);
    r.month = 2;
    r.day = 29;
    EXPECT_EQ(date(r), c.date) << c.year;
    // The day before is a date every year.
    r.day = 28;
    EXPECT_EQ(date(r), std::to_string(c.year) + "-02-28");
  }
}

TEST_F(ExportFolder, ATableThatCannotBeWrittenIsSaid) {
  const std::string target = (dir_ / "missing-folder" / "classe.csv").string();
  EXPECT_NE(RunClassExport(Folder(), target), 0);
  EXPECT_NE(RunClassExport(Folder(), target), 1) << "not mistaken for an unreadable file";
}

// A folder of one readable results file, for the targets an export is written to.
class ExportTarget : public test::ResultsFolder {
 protected:
  void SetUp() override {
    test::ResultsFolder::SetUp();
    WriteRecord("DUPONT00.NOT", test::PlainRecord("DUPONT"));
    expected_ = MakeClassExport(Folder()).bytes;
  }
  std::string Target(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // Everything written to the descriptor until its last writer closes it, or until nothing has
  // come for two seconds (a writer that never comes).
  static std::string ReadAll(int fd) {
    std::string got;
    char buffer[4096];
    pollfd wait{fd, POLLIN, 0};
    while (poll(&wait, 1, 2000) > 0) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return got;
  }
  std::string expected_;
};

TEST_F(ExportTarget, AFifoIsWrittenToItsReaderAndStaysAFifo) {
  const std::string fifo = Target("pipe.csv");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The reader is there before the export starts, as a reading program would be.
  const int end = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(end, 0);
  std::string got;
  std::thread reader([&] { got = ReadAll(end); });
  EXPECT_EQ(RunClassExport(Folder(), fifo), 0);
  reader.join();
  EXPECT_EQ(got, expected_);
  struct stat st {};
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ExportTarget, ADescriptorGivenByTheShellIsWrittenAsItIsOpen) {
  // What `--csv >(gzip > x.gz)` passes: /dev/fd/N of a pipe.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string got;
  std::thread reader([&] { got = ReadAll(ends[0]); });
  EXPECT_EQ(RunClassExport(Folder(), "/dev/fd/" + std::to_string(ends[1])), 0);
  close(ends[1]);
  reader.join();
  EXPECT_EQ(got, expected_);
  // A descriptor that is not open names no file to make.
  EXPECT_NE(RunClassExport(Folder(), "/dev/fd/" + std::to_string(ends[1])), 0);
}

TEST_F(ExportTarget, ADeviceStaysADevice) {
  // As root (as in CI) a null device of the test's own, so that a fault cannot replace the
  // system's /dev/null; otherwise /dev/null itself, which a user cannot replace anyway.
  std::string device = "/dev/null";
  if (geteuid() == 0) {
    device = Target("null");
    ASSERT_EQ(mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  }
  EXPECT_EQ(RunClassExport(Folder(), device), 0);
  struct stat st {};
  ASSERT_EQ(lstat(device.c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(st.st_rdev, makedev(1, 3));
}

TEST_F(ExportTarget, AReplacedFileKeepsItsModeAndOwner) {
  const std::string path = Target("classe.csv");
  Write("classe.csv", "old");
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);
  // Only root can give a file away; then the replacement must be given back to its owner.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(path.c_str(), 1234, 4321), 0);
  }
  EXPECT_EQ(RunClassExport(Folder(), path), 0);
  EXPECT_EQ(Contents(path), expected_);
  struct stat st {};
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 4321u);
  }
  // A new name gets the mode of any new file; a group-readable file stays so.
  const std::string fresh = Target("new.csv");
  EXPECT_EQ(RunClassExport(Folder(), fresh), 0);
  const mode_t mask = umask(0);
  umask(mask);
  ASSERT_EQ(lstat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0666u & ~mask);
  ASSERT_EQ(chmod(fresh.c_str(), 0640), 0);
  EXPECT_EQ(RunClassExport(Folder(), fresh), 0);
  ASSERT_EQ(lstat(fresh.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(ExportTarget, ALinkToAFileKeepsTheLinkAndReplacesTheFile) {
  fs::create_directory(dir_ / "kept");
  Write("kept/classe.csv", "old");
  fs::create_symlink(dir_ / "kept" / "classe.csv", dir_ / "link.csv");
  EXPECT_EQ(RunClassExport(Folder(), Target("link.csv")), 0);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.csv"));
  EXPECT_EQ(Contents(Target("kept/classe.csv")), expected_);
}

TEST(CsvOption, TakenOutOfTheArguments) {
  struct Case {
    std::vector<std::string> in;
    bool ok;
    std::string target;
    std::vector<std::string> rest;
  } cases[] = {
      {{}, true, "", {}},
      {{"--csv", "-"}, true, "-", {}},
      {{"--scale", "2", "--csv", "out.csv"}, true, "out.csv", {"--scale", "2"}},
      {{"--csv=class.csv", "--help"}, true, "class.csv", {"--help"}},
      {{"--csv"}, false, "", {"--csv"}},
      {{"--csv="}, false, "", {}},
      {{"--", "--csv", "x"}, true, "", {"--", "--csv", "x"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.in;
    std::string target, error;
    EXPECT_EQ(TakeCsvOption(args, target, error), c.ok);
    EXPECT_EQ(error.empty(), c.ok);
    EXPECT_EQ(target, c.target);
    EXPECT_EQ(args, c.rest);
  }
  // The workbook's option by the same rules, the CSV's left for its own taker.
  std::vector<std::string> args = {"--csv", "a.csv", "--xlsx=b.xlsx", "--scale", "2"};
  std::string csv, xlsx, error;
  EXPECT_TRUE(TakeXlsxOption(args, xlsx, error));
  EXPECT_EQ(xlsx, "b.xlsx");
  EXPECT_TRUE(TakeCsvOption(args, csv, error));
  EXPECT_EQ(csv, "a.csv");
  EXPECT_EQ(args, (std::vector<std::string>{"--scale", "2"}));
  args = {"--xlsx"};
  EXPECT_FALSE(TakeXlsxOption(args, xlsx, error));
  EXPECT_EQ(error, "--xlsx needs a value (a file, or - for standard output)");
}

}  // namespace
}  // namespace zr
