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

// A stored text is taken as UTF-8 only when it is UTF-8 throughout and not plain ASCII; anything
// else is code page 850 already and comes out byte for byte.
TEST(Cp850, StoredTextsInUtf8AreConvertedOthersKept) {
  struct Case {
    const char* stored;
    const char* cp850;
    bool utf8;
  };
  const Case cases[] = {
      {"DUPONT", "DUPONT", true},
      {"\xC3\x89LODIE", "\x90LODIE", true},                     // ÉLODIE
      {"Fran\xC3\xA7ois", "Fran\x87ois", true},                 // François
      {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", "\x82t\x82 ?", true},  // été €: no € in the code page
      {"\xEF\xBF\xBD", "?", true},                              // U+FFFD itself
      {"\x90LODIE", "\x90LODIE", false},                        // code page 850 already
      {"Fran\x87ois \xC3\xA9", "Fran\x87ois \xC3\xA9", false},  // a stray byte: all of it
      {"\xC3", "\xC3", false},                                  // cut short
      {"\xC0\x8A", "\xC0\x8A", false},                          // overlong line end
      {"\xED\xA0\x80", "\xED\xA0\x80", false},                  // a surrogate
      {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80", false},          // beyond U+10FFFF
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsUtf8(c.stored), c.utf8) << c.stored;
    EXPECT_EQ(StoredTextAsCp850(c.stored), c.cp850) << c.stored;
  }
}

}  // namespace zr
