// The exercise file writer and reader of the tools, and the decoy file writer.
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

TEST(PlvFile, ReadsNumbersSplitAcrossLineEndsAndStopsAtTheNextLetter) {
  std::string text = "F\r\n 252  -5  10 2\r\n52   0   0   0   0   0   0O\r\n 251";
  PlvFile f = ReadPlv(text);
  ASSERT_EQ(f.views[0].size(), 1u);
  EXPECT_EQ(f.views[0][0].w[3], 252);  // " 2" and "52" form one field
  EXPECT_TRUE(f.views[1].empty());     // a lone field is no stroke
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
