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

// Malformed UTF-8 gives no character: an overlong form cannot smuggle in a line end or a NUL,
// and a broken sequence does not swallow the character after it.
TEST(Cp850, MalformedSequencesGiveNothing) {
  struct Case {
    const char* utf8;
    const char* cp850;
  };
  const Case cases[] = {
      {"a\xC0\x8A"
       "b",
       "ab"},  // LF, overlong
      {"a\xC0\xCA"
       "b",
       "ab"},  // neither a character nor its continuation
      {"a\xE0\x80\x8D"
       "b",
       "ab"},  // CR in three bytes
      {"a\xC0\x80"
       "b",
       "ab"},                          // NUL, overlong
      {"a\xC3z", "az"},                // é cut short: the z stays
      {"\xED\xA0\x80x", "x"},          // a surrogate
      {"\xF8\x88\x80\x80\x80x", "x"},  // five bytes
      {"\xC3\xA9"
       "t\xC3\xA9",
       "\x82"
       "t\x82"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp850(c.utf8), c.cp850) << c.utf8;
}

}  // namespace zr
