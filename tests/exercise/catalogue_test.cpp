// The catalogue of a series: which files it holds, its shuffle, and the walk through it.
#include "exercise/catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"

namespace zr {
namespace {

// Checks how a series' catalogue is built and walked, on real files in a temporary folder named
// after the process and the test, so that parallel runs do not meet. FindExerciseFiles lists the
// names of a series; BuildCatalogue keeps at most 99 usable ones and shuffles them;
// NextExerciseName then gives them out. The last two draw from the Random passed in, so a fixed
// seed repeats a test exactly. Touch writes a file that counts as usable, which lets the tests on
// names and order ignore the check of contents.
class CatalogueFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zr_catalogue_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // An exercise file with one stroke to complete.
  void Touch(const std::string& name) {
    // The ninth number, the group, is 1: a stroke in no group would leave the file out of the
    // catalogue.
    std::ofstream(dir_ / name) << "F 252 -10   0  10   0   0 -10   0   1   1";
  }
  std::filesystem::path dir_;
};

TEST_F(CatalogueFolder, HoldsTheSeriesFilesWhateverTheirCaseAndNothingElse) {
  for (const char* name : {"F1.PLV", "f2.plv", "FXYZ.Plv", "F.PLV", "M1.PLV", "D1.PLV", "F3.PLX",
                           "F3.PLV.BAK", "GF.PLV", "F5PLV"})
    Touch(name);
  std::filesystem::create_directories(dir_ / "F4.PLV");  // a folder is no exercise
  // Names keep their case and are sorted by character code: the dot comes before digits, digits
  // before letters, and capitals before small letters, which puts f2.plv last.
  std::vector<std::string> expected = {"F.PLV", "F1.PLV", "FXYZ.Plv", "f2.plv"};
  EXPECT_EQ(FindExerciseFiles(dir_, 'F'), expected);
  EXPECT_EQ(FindExerciseFiles(dir_, 'f'), expected);
  EXPECT_EQ(FindExerciseFiles(dir_, 'M'), std::vector<std::string>{"M1.PLV"});
  // A missing folder gives an empty list, not an exception.
  EXPECT_TRUE(FindExerciseFiles(dir_ / "absent", 'F').empty());
}

TEST_F(CatalogueFolder, HoldsAtMost99Names) {
  // Starting at 1000 gives all the names the same length, so their order as text is their order as
  // numbers and the first 99 are F1000 to F1098.
  for (int i = 0; i < 120; ++i) Touch("F" + std::to_string(1000 + i) + ".PLV");
  Catalogue catalogue;
  Random rnd(4);
  BuildCatalogue(catalogue, dir_, 'F', rnd);
  EXPECT_EQ(catalogue.count, 99);
  // Names are held from index 1 to 99; index 0 stays empty.
  std::set<std::string> names(catalogue.names.begin() + 1, catalogue.names.begin() + 100);
  EXPECT_EQ(names.size(), 99u);
  EXPECT_EQ(names.count("F1098.PLV"), 1u);
  EXPECT_EQ(names.count("F1099.PLV"), 0u) << "the first 99 names in order are kept";
  EXPECT_TRUE(catalogue.names[0].empty());
}

TEST_F(CatalogueFolder, ShuffleExchangesPairsDrawnAtRandom) {
  for (const char* name : {"F1.PLV", "F2.PLV", "F3.PLV", "F4.PLV", "F5.PLV"}) Touch(name);
  Catalogue catalogue;
  Random rnd(9);
  // Copied before the build, so it yields the same draws. The expected order holds only if the
  // build draws nothing before its exchanges.
  Random copy = rnd;
  BuildCatalogue(catalogue, dir_, 'F', rnd);
  std::vector<std::string> expected = {"", "F1.PLV", "F2.PLV", "F3.PLV", "F4.PLV", "F5.PLV"};
  // One exchange for each of the five names. Both places are drawn from 1 to 5 and may be the
  // same, which changes nothing.
  for (int k = 0; k < 5; ++k) {
    int a = copy.Next(5) + 1;
    int b = copy.Next(5) + 1;
    std::swap(expected[static_cast<std::size_t>(a)], expected[static_cast<std::size_t>(b)]);
  }
  for (int i = 1; i <= 5; ++i)
    EXPECT_EQ(catalogue.names[static_cast<std::size_t>(i)], expected[static_cast<std::size_t>(i)]);
  EXPECT_EQ(catalogue.series, 'F');
}

TEST_F(CatalogueFolder, WalkGivesEveryNameOnceARoundAndNeverTheSameTwiceInARow) {
  for (const char* name : {"F1.PLV", "F2.PLV", "F3.PLV"}) Touch(name);
  Catalogue catalogue;
  Random rnd(21);
  BuildCatalogue(catalogue, dir_, 'F', rnd);
  // Kept outside the rounds, so the last name of one round is also compared with the first of the
  // next.
  std::string previous;
  for (int round = 0; round < 200; ++round) {
    std::set<std::string> seen;
    for (int k = 0; k < 3; ++k) {
      std::optional<std::string> name = NextExerciseName(catalogue, rnd);
      ASSERT_TRUE(name.has_value());
      ASSERT_NE(*name, previous) << "round " << round;
      seen.insert(*name);
      previous = *name;
    }
    ASSERT_EQ(seen.size(), 3u) << "round " << round;
  }
}

TEST_F(CatalogueFolder, SingleExerciseComesAgain) {
  Touch("F1.PLV");
  Catalogue catalogue;
  Random rnd(2);
  BuildCatalogue(catalogue, dir_, 'F', rnd);
  // With a single name the rule against repeats gives way: the name comes back instead of nullopt.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(NextExerciseName(catalogue, rnd), "F1.PLV");
}

TEST_F(CatalogueFolder, EmptyCatalogueGivesNoExercise) {
  // A file of another series, so the folder is not empty but series F is.
  Touch("M1.PLV");
  Catalogue catalogue;
  Random rnd(2);
  BuildCatalogue(catalogue, dir_, 'F', rnd);
  EXPECT_EQ(catalogue.count, 0);
  EXPECT_EQ(NextExerciseName(catalogue, rnd), std::nullopt);
  BuildCatalogue(catalogue, dir_ / "absent", 'M', rnd);
  EXPECT_EQ(catalogue.count, 0);
  EXPECT_EQ(NextExerciseName(catalogue, rnd), std::nullopt);
}

TEST_F(CatalogueFolder, FilesWithNothingToCompleteAreLeftOutAndNamed) {
  const std::filesystem::path broken = std::filesystem::path(ZR_FIXTURES) / "broken";
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"FVIDE.PLV", test::FileText(broken / "FVIDE.PLV")},               // empty
      {"FCOUPE.PLV", test::FileText(broken / "FCOUPE.PLV")},             // cut in its first stroke
      {"FBRUIT.PLV", test::FileText(broken / "FBRUIT.PLV")},             // noise
      {"FSANS.PLV", test::FileText(broken / "FSANS.PLV")},               // strokes in no group
      {"FLETTRES.PLV", "FOGUDAPQ"},                                      // sections without numbers
      {"FPERSP.PLV", "P  10  20  30  40Q  10  20  30  40"},              // perspectives only
      {"FCOURT.PLV", "F 252 -10   0  10   0   0 -10   0  1"},            // the group cut by the end
      {"FCTRLZ.PLV", "\x1A F 252 -10   0  10   0   0 -10   0   1   1"},  // ends at once
  };
  for (const Case& c : cases) {
    // Each file is first tried alone in a fresh folder, so the count and the list of unusable
    // names can only come from it.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / c.name, std::ios::binary) << c.text;
    Catalogue catalogue;
    Random rnd(3);
    BuildCatalogue(catalogue, dir_, 'F', rnd);
    EXPECT_EQ(catalogue.count, 0) << c.name;
    EXPECT_EQ(catalogue.unusable, std::vector<std::string>{c.name});
  }
  // Among good files they are left out, and the good ones are all given out.
  for (const Case& c : cases) std::ofstream(dir_ / c.name, std::ios::binary) << c.text;
  Touch("FBON.PLV");
  // The section letters before A have no strokes; one stroke with a group under the last is enough
  // to keep the file.
  std::ofstream(dir_ / "FARRIERE.PLV") << "FOGUDA 250   0  10   0 -10   0   0  10   7  29";
  Catalogue catalogue;
  Random rnd(3);
  BuildCatalogue(catalogue, dir_, 'F', rnd);
  EXPECT_EQ(catalogue.count, 2);
  EXPECT_EQ(catalogue.unusable.size(), std::size(cases));
  std::set<std::string> given;
  // Four draws from two names make two full rounds, so both names must appear.
  for (int k = 0; k < 4; ++k) given.insert(NextExerciseName(catalogue, rnd).value());
  EXPECT_EQ(given, (std::set<std::string>{"FARRIERE.PLV", "FBON.PLV"}));
}

TEST_F(CatalogueFolder, FileThatCannotBeReadStaysForItsLoadingToReport) {
  // Far longer than any data file: the reader refuses it, as it would refuse an unreadable one.
  std::ofstream(dir_ / "FLONG.PLV") << std::string((4 << 20) + 1, ' ');
  Catalogue catalogue;
  Random rnd(3);
  BuildCatalogue(catalogue, dir_, 'F', rnd);
  // Spaces hold no stroke, so if the file had been read it would be listed as unusable. It is
  // counted instead, which keeps a file that cannot be read apart from one with nothing to
  // complete.
  EXPECT_EQ(catalogue.count, 1);
  EXPECT_TRUE(catalogue.unusable.empty());
}

}  // namespace
}  // namespace zr
