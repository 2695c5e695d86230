#include "platform/cp850.h"

#include <gtest/gtest.h>

namespace zr {

TEST(Cp850, LiteralsConvertAtCompileTime) {
  constexpr auto text = Cp("arrêtée ½ É");
  static_assert(text.size == 11);
  std::string s = text;
  EXPECT_EQ(static_cast<uint8_t>(s[3]), 136);   // ê
  EXPECT_EQ(static_cast<uint8_t>(s[5]), 130);   // é
  EXPECT_EQ(static_cast<uint8_t>(s[8]), 171);   // ½
  EXPECT_EQ(static_cast<uint8_t>(s[10]), 144);  // É
}

TEST(Cp850, BoxCharactersAndRoundTrip) {
  std::string s = Cp("─┘█·çàù");
  EXPECT_EQ(static_cast<uint8_t>(s[0]), 196);
  EXPECT_EQ(static_cast<uint8_t>(s[1]), 217);
  EXPECT_EQ(static_cast<uint8_t>(s[2]), 219);
  EXPECT_EQ(Cp850ToUtf8(s), "─┘█·çàù");
  EXPECT_EQ(Utf8ToCp850("─┘█·çàù"), s);
}

TEST(Cp850, UnknownCharactersAreDroppedAtRunTime) {
  EXPECT_EQ(Utf8ToCp850("a€b"), "ab");
}

}  // namespace zr
