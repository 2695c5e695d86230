// The exercise file writer of the tools and what their reader shows, and the decoy file writer.
#include "common/plv_file.h"

#include <gtest/gtest.h>

#include <cctype>

#include "contentmake/decoy_source.h"

namespace zr::tools {
namespace {

PlvEntity Stroke(std::array<int16_t, 10> w) {
  PlvEntity e;
  e.w = w;
  return e;
}

TEST(PlvFile, WritesFourCharacterFieldsOneStrokeALine) {
  PlvFile f;
  f.views[0].push_back(Stroke({252, -5, 12, 0, 37, 0, -5, 12, 4, 13}));
  f.perspectives[1].push_back({97, 20, -3, 8});
  std::string text = WritePlv(f);
  EXPECT_NE(text.find("F\r\n 252  -5  12   0  37   0  -5  12   4  13\r\n"), std::string::npos);
  EXPECT_NE(text.find("Q\r\n  97  20  -3   8\r\n"), std::string::npos);
  // Only the eight section letters may appear: they are how the program finds the sections.
  for (char c : text) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      EXPECT_NE(std::string("FOGUDAPQ").find(c), std::string::npos);
    }
  }
}

TEST(PlvFile, ReadsBackWhatItWrites) {
  PlvFile f;
  for (int v = 0; v < 6; ++v)
    for (int k = 0; k < 3; ++k)
      f.views[v].push_back(
          Stroke({250, int16_t(v), int16_t(-k), 9, 9, 0, 1, 2, int16_t(k + 1), 4}));
  f.perspectives[0] = {{10, 20, 30, 40}, {97, 30, 0, 0}, {99, 0, 180, 2}};
  PlvFile back = ReadPlv(WritePlv(f));
  for (int v = 0; v < 6; ++v) {
    ASSERT_EQ(back.views[v].size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(back.views[v][k].w, f.views[v][k].w);
  }
  EXPECT_EQ(back.perspectives[0], f.perspectives[0]);
  EXPECT_TRUE(back.perspectives[1].empty());
}

// The reading rules are the program's (their cases are those of its reader's tests); the tools
// see each view up to its last stroke, holes included, and the perspective sets as written.
TEST(PlvFile, ReadsWhatTheProgramReads) {
  std::string text =
      "F 252   1   2   3   4   0   1   2   1   1"
      "   0   0   0   0   0   0   0   0   0   0"
      " 250   5   6   7   8   0   5   6   2   1"
      "   0   0   0   0   0   0   0   0   0   0"
      "P  10  20  30  40  97  30   0   0   0   0   0   0  55  55  55  55"
      "Q  10   0  11  40"
      "O 251  10  2";
  PlvFile f = ReadPlv(text);
  ASSERT_EQ(f.views[0].size(), 3u) << "the empty slot amid the strokes is kept, the last is not";
  EXPECT_EQ(f.views[0][1].kind(), 0);
  EXPECT_EQ(f.views[0][2].w, (std::array<int16_t, 10>{250, 5, 6, 7, 8, 0, 5, 6, 2, 1}));
  ASSERT_EQ(f.views[1].size(), 1u);
  EXPECT_EQ(f.views[1][0].w, (std::array<int16_t, 10>{251, 10, 0, 0, 0, 0, 0, 0, 0, 0}))
      << "a field cut by the end of the text reads 0, as the program reads it";
  EXPECT_TRUE(f.views[2].empty());
  EXPECT_EQ(f.perspectives[0], (std::vector<PlvItem>{{10, 20, 30, 40}, {97, 30, 0, 0}}))
      << "the items up to the end marker";
  EXPECT_EQ(f.perspectives[1], (std::vector<PlvItem>{{10, 0, 11, 40}}))
      << "set 2 as written, not turned as the program turns it for its window";
}

TEST(DecoyFile, WritesSignedFieldsWithoutBlanksAndTheShapeKeys) {
  std::string out, error;
  ASSERT_TRUE(MakeDecoyFile(
      "shape 4 3\n  line 250 -5 -15 -5 15\nshape 2 104\n  circle 248 0 0 12\n", out, error))
      << error;
  EXPECT_EQ(out,
            "0250 -005 -015 -005 0015 0000 -005 -015 0001 0004 0003\r\n"
            "0248 0000 0000 0012 0000 0000 0000 0000 0002 0002 0104\r\n");
  EXPECT_FALSE(MakeDecoyFile("line 250 0 0 1 1\n", out, error));  // a stroke before any shape
}

}  // namespace
}  // namespace zr::tools
