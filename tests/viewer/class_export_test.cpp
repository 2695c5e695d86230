// The class export: the quoting of a field, the rows of readable and unreadable files byte for
// byte, the exit code and the --csv option.
#include "viewer/class_export.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/files.h"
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

TEST_F(ExportFolder, ATableThatCannotBeWrittenIsSaid) {
  const std::string target = (dir_ / "missing-folder" / "classe.csv").string();
  EXPECT_NE(RunClassExport(Folder(), target), 0);
  EXPECT_NE(RunClassExport(Folder(), target), 1) << "not mistaken for an unreadable file";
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
}

}  // namespace
}  // namespace zr
