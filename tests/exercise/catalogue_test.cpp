// The catalogue of a series: which files it holds, its shuffle, and the walk through it.
#include "exercise/catalogue.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace zr {
namespace {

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
  void Touch(const std::string& name) { std::ofstream(dir_ / name) << "F"; }
  std::filesystem::path dir_;
};

TEST_F(CatalogueFolder, HoldsTheSeriesFilesWhateverTheirCaseAndNothingElse) {
  for (const char* name : {"F1.PLV", "f2.plv", "FXYZ.Plv", "F.PLV", "M1.PLV", "D1.PLV", "F3.PLX",
                           "F3.PLV.BAK", "GF.PLV", "F5PLV"})
    Touch(name);
  std::filesystem::create_directories(dir_ / "F4.PLV");  // a folder is no exercise
  std::vector<std::string> expected = {"F.PLV", "F1.PLV", "FXYZ.Plv", "f2.plv"};
  EXPECT_EQ(FindExerciseFiles(dir_, 'F'), expected);
  EXPECT_EQ(FindExerciseFiles(dir_, 'f'), expected);
  EXPECT_EQ(FindExerciseFiles(dir_, 'M'), std::vector<std::string>{"M1.PLV"});
  EXPECT_TRUE(FindExerciseFiles(dir_ / "absent", 'F').empty());
}

TEST_F(CatalogueFolder, HoldsAtMost99Names) {
  for (int i = 0; i < 120; ++i) Touch("F" + std::to_string(1000 + i) + ".PLV");
  Catalogue catalogue;
  Random rnd(4);
  BuildCatalogue(catalogue, dir_, 'F', rnd);
  EXPECT_EQ(catalogue.count, 99);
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
  Random copy = rnd;
  BuildCatalogue(catalogue, dir_, 'F', rnd);
  std::vector<std::string> expected = {"", "F1.PLV", "F2.PLV", "F3.PLV", "F4.PLV", "F5.PLV"};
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
  for (int k = 0; k < 3; ++k) EXPECT_EQ(NextExerciseName(catalogue, rnd), "F1.PLV");
}

TEST_F(CatalogueFolder, EmptyCatalogueGivesNoExercise) {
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

}  // namespace
}  // namespace zr
