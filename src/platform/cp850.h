// Code page 850, the single-byte character set of every text of the programs, and the compile-time
// conversion of UTF-8 literals to it, so French texts are written in the source as the pupil reads
// them.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zr {

// Unicode code point of each byte 128..255 of code page 850.
inline constexpr std::array<char16_t, 128> kCp850High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,
};

// Byte of code page 850 for a code point, or 0 when the code page has none.
constexpr uint8_t Cp850FromCodePoint(char32_t cp) {
  if (cp < 128) return static_cast<uint8_t>(cp);
  for (std::size_t i = 0; i < kCp850High.size(); ++i)
    if (kCp850High[i] == cp) return static_cast<uint8_t>(128 + i);
  return 0;
}

constexpr char32_t CodePointOfCp850(uint8_t byte) {
  return byte < 128 ? char32_t{byte} : char32_t{kCp850High[byte - 128]};
}

// A converted literal: at most as many bytes as the UTF-8 source.
template <std::size_t N>
struct Cp850Text {
  std::array<char, N> bytes{};  // converted text, not terminated
  std::size_t size = 0;         // bytes used
  constexpr std::string_view view() const { return {bytes.data(), size}; }
  operator std::string() const { return std::string(view()); }
  operator std::string_view() const { return view(); }
};

namespace detail {
// Decodes one UTF-8 sequence at s[i]; advances i. Invalid input stops compilation (throw in
// consteval).
constexpr char32_t DecodeUtf8(const char* s, std::size_t n, std::size_t& i) {
  auto b = static_cast<uint8_t>(s[i++]);
  if (b < 0x80) return b;
  int extra = b >= 0xF8 ? -1 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (extra < 0) return 0xFFFD;
  char32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // A byte that does not continue the sequence starts the next character.
    if (i >= n || (static_cast<uint8_t>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    cp = (cp << 6) | (static_cast<uint8_t>(s[i++]) & 0x3F);
  }
  // An overlong form ("\xC0\x8A" for a line end) would smuggle a control byte through.
  constexpr char32_t kShortest[4] = {0, 0x80, 0x800, 0x10000};
  if (cp < kShortest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}
}  // namespace detail

// "é" in the source becomes byte 130. A character outside code page 850 fails the build.
template <std::size_t N>
constexpr Cp850Text<N> CpConvert(const char (&utf8)[N]) {
  Cp850Text<N> out;
  std::size_t i = 0;
  while (i < N - 1) {
    char32_t cp = detail::DecodeUtf8(utf8, N - 1, i);
    uint8_t byte = Cp850FromCodePoint(cp);
    if (byte == 0 && cp != 0) throw "character outside code page 850";
    out.bytes[out.size++] = static_cast<char>(byte);
  }
  return out;
}

// The conversion forced to happen when the program is built.
template <std::size_t N>
consteval Cp850Text<N> Cp(const char (&utf8)[N]) {
  return CpConvert(utf8);
}

// A line of text of at most Capacity bytes, converted when the program is built: tables of
// such lines hold texts of different lengths in one type.
template <std::size_t Capacity>
struct Cp850Line {
  std::array<char, Capacity> bytes{};  // the text, not terminated
  uint8_t size = 0;                    // bytes used
  constexpr std::string_view view() const { return {bytes.data(), size}; }
};
template <std::size_t Capacity, std::size_t N>
consteval Cp850Line<Capacity> CpLine(const char (&utf8)[N]) {
  static_assert(Capacity < 256, "a line's size is one byte");
  const auto converted = CpConvert(utf8);
  if (converted.size > Capacity) throw "the text is longer than its line";
  Cp850Line<Capacity> line;
  for (std::size_t i = 0; i < converted.size; ++i) line.bytes[i] = converted.bytes[i];
  line.size = static_cast<uint8_t>(converted.size);
  return line;
}

// Run-time conversions for the console (shown as UTF-8) and typed text (arriving as UTF-8).
std::string Cp850ToUtf8(std::string_view cp850);
// Characters outside code page 850 are dropped.
std::string Utf8ToCp850(std::string_view utf8);

// True when `bytes` are well-formed UTF-8: shortest forms only, no surrogates, nothing beyond
// U+10FFFF.
bool IsUtf8(std::string_view bytes);

// A text read from a file another tool may have written: when it is valid UTF-8 holding some
// character beyond ASCII it is converted, a character the code page lacks becoming "?"; any other
// text is code page 850 already and stays as it is (a code page 850 text with accents is almost
// never valid UTF-8).
std::string StoredTextAsCp850(std::string_view text);

}  // namespace zr
