// Run-time conversions between code page 850 and UTF-8.
#include "platform/cp850.h"

namespace zr {

// Converts text both ways one character at a time, through the header's table and its UTF-8
// decoder. A malformed sequence decodes to U+FFFD, which the table lacks, so Utf8ToCp850 drops it
// like a character the code page has no byte for. StoredTextAsCp850 relies on IsUtf8 to turn
// malformed input away before its own loop runs.
std::string Cp850ToUtf8(std::string_view cp850) {
  std::string out;
  out.reserve(cp850.size() * 2);
  for (char c : cp850) {
    char32_t cp = CodePointOfCp850(static_cast<uint8_t>(c));
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      // Table entries are 16 bits wide, so three bytes are enough: 0x2500 gives E2 94 80.
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

std::string Utf8ToCp850(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = detail::DecodeUtf8(utf8.data(), utf8.size(), i);
    uint8_t byte = Cp850FromCodePoint(cp);
    // Byte 0 stands both for "no such character" and for a real NUL; only cp tells them apart.
    if (byte != 0 || cp == 0) out += static_cast<char>(byte);
  }
  return out;
}

bool IsUtf8(std::string_view bytes) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t start = i;
    // The decoder gives U+FFFD for a malformed sequence; only the character's own three bytes
    // stand for it.
    if (detail::DecodeUtf8(bytes.data(), bytes.size(), i) == 0xFFFD &&
        bytes.substr(start, i - start) != kReplacement)
      return false;
  }
  return true;
}

std::string StoredTextAsCp850(std::string_view text) {
  bool ascii = true;
  for (char c : text) ascii = ascii && static_cast<uint8_t>(c) < 0x80;
  // ASCII bytes are the same in both encodings, so such a text needs no conversion.
  if (ascii || !IsUtf8(text)) return std::string(text);
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t cp = detail::DecodeUtf8(text.data(), text.size(), i);
    const uint8_t byte = Cp850FromCodePoint(cp);
    out += byte != 0 || cp == 0 ? static_cast<char>(byte) : '?';
  }
  return out;
}

}  // namespace zr
