// The content checker finds what would break an exercise, and passes a shipped one.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "common/plv_file.h"
#include "exercise/decoy_file.h"
#include "plvcheck/content_checks.h"

namespace zr::tools {
namespace {

std::string Read(const std::string& name) {
  std::ifstream in(std::string(ZR_DATA) + "/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool Mentions(const Problems& p, const std::string& words) {
  for (const std::string& s : p)
    if (s.find(words) != std::string::npos) return true;
  return false;
}

class ShippedExercise : public ::testing::Test {
 protected:
  void SetUp() override {
    text = Read("F04.PLV");
    ASSERT_FALSE(text.empty());
    ParseDecoyTable(Read("planovia.usi"), decoys);
    file = ReadPlv(text);
  }
  std::string text;
  PlvFile file;
  DecoyTable decoys;
};

TEST_F(ShippedExercise, PassesEveryCheck) {
  EXPECT_TRUE(CheckSections(text, decoys).empty());
  EXPECT_TRUE(CheckCorrespondence(text).empty());
  EXPECT_TRUE(CheckPerspectives(text).empty());
  int rows = 0;
  EXPECT_TRUE(CheckPuzzles(text, decoys, 1, rows).empty());
  EXPECT_GT(rows, 0);
}

TEST_F(ShippedExercise, FindsAStrokePastTheBoundAndAStrokeTwice) {
  PlvFile f = file;
  PlvEntity far = f.views[0][0];
  far.w[1] = 95;
  f.views[0].push_back(far);
  f.views[1].push_back(f.views[1][0]);
  Problems p = CheckSections(WritePlv(f), decoys);
  EXPECT_TRUE(Mentions(p, "section F: stroke beyond +-90"));
  EXPECT_TRUE(Mentions(p, "section O: stroke twice"));
}

TEST_F(ShippedExercise, FindsViewsOutOfCorrespondence) {
  PlvFile f = file;
  for (PlvEntity& e : f.views[1])  // the view from above, one pixel wider on one side
    for (int k : {1, 3})
      if (e.IsLine() && e.w[k] == 80) e.w[k] = 81;
  EXPECT_TRUE(Mentions(CheckCorrespondence(WritePlv(f)), "front and plan views differ in width"));
}

TEST_F(ShippedExercise, FindsAFormWithoutDecoyAndAGroupWithTwoReferencePoints) {
  PlvFile f = file;
  f.views[2][0].w[9] = 50;  // moletage: a drawing convention, not a machining feature
  f.views[3][0].w[6] += 1;
  Problems p = CheckSections(WritePlv(f), decoys);
  EXPECT_TRUE(Mentions(p, "section G: form outside 1..46"));
  EXPECT_TRUE(Mentions(p, "section U: group 1 has two reference points"));
}

TEST_F(ShippedExercise, FindsAPerspectiveThatLeavesTheWindowWhenTurned) {
  PlvFile f = file;
  f.perspectives[0].push_back(
      {-104, 60, -100, 62});  // inside as written, above the window once turned
  EXPECT_TRUE(Mentions(CheckPerspectives(WritePlv(f)), "leaves the window after 1 turns"));
}

}  // namespace
}  // namespace zr::tools
