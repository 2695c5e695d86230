// A text screen fed with what the console writes.
#include "platform/text_screen.h"

#include <algorithm>

#include "platform/cp850.h"

namespace zr {

namespace {
// ANSI colour order (red = 1, green = 2, ...) back to the text colour numbers (blue = 1, ...).
constexpr uint8_t kTextColourOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The numbers of "a;b;c", a missing one counted as 0.
int Parameter(std::string_view parameters, int index) {
  // Each step drops one field with its semicolon: for "1;31" and index 1, "31" is left.
  for (int i = 0; i < index; ++i) {
    std::size_t semicolon = parameters.find(';');
    if (semicolon == std::string_view::npos) return 0;
    parameters.remove_prefix(semicolon + 1);
  }
  int v = 0;
  for (char c : parameters) {
    if (c < '0' || c > '9') break;
    // The cap keeps the next multiplication by ten within an int, however many digits come.
    v = std::min(v * 10 + (c - '0'), 9999);
  }
  return v;
}
}  // namespace

void TextScreen::Clear() {
  for (auto& r : cells) r.fill(' ');
  for (auto& r : colours) r.fill(attribute);
  column = row = 0;
}

void TextScreen::NewLine() {
  column = 0;
  if (row < kTextRows - 1) {
    ++row;
    return;
  }
  // At the bottom line the screen scrolls up by one.
  std::rotate(cells.begin(), cells.begin() + 1, cells.end());
  // The rotation brings the old top row to the bottom, where it is then blanked in the current
  // attribute.
  std::rotate(colours.begin(), colours.begin() + 1, colours.end());
  cells.back().fill(' ');
  colours.back().fill(attribute);
}

void TextScreen::Put(uint8_t cp850) {
  // The wrap waits for the next character: a row filled to its last column and then ended by a
  // newline moves down one row, not two.
  if (column >= kTextColumns) NewLine();
  cells[row][column] = cp850;
  colours[row][column] = attribute;
  ++column;
}

void TextScreen::Escape(std::string_view parameters, char final) {
  switch (final) {
    case 'J':
      if (Parameter(parameters, 0) == 2) {
        // Clear sends the cursor to the top left, but this sequence must leave it where it was.
        const int c = column, r = row;
        Clear();
        column = c;
        row = r;
      }
      break;
    case 'H':
      // Positions count from 1 and a missing one reads as 0, so the clamp makes a bare H the top
      // left; "5;10" gives row 4, column 9.
      row = std::clamp(Parameter(parameters, 0), 1, kTextRows) - 1;
      column = std::clamp(Parameter(parameters, 1), 1, kTextColumns) - 1;
      break;
    case 's':
      savedColumn = column;
      savedRow = row;
      break;
    case 'u':
      column = savedColumn;
      row = savedRow;
      break;
    case 'K':
      for (int c = std::min(column, kTextColumns); c < kTextColumns; ++c) {
        cells[row][c] = ' ';
        colours[row][c] = attribute;
      }
      break;
    case 'm':
      // The body runs once even without parameters, so a bare m resets to 0x07. From there "31;44"
      // gives 0x04, then 0x14.
      for (int i = 0;; ++i) {
        const int code = Parameter(parameters, i);
        if (code == 0) attribute = 0x07;
        if (code >= 30 && code <= 37) attribute = (attribute & 0xF0) | kTextColourOf[code - 30];
        // The bright colours add 8 to the low four bits: 91 gives 8 + 4, the background kept.
        if (code >= 90 && code <= 97)
          attribute = (attribute & 0xF0) | (8 + kTextColourOf[code - 90]);
        if (code >= 40 && code <= 47)
          attribute = static_cast<uint8_t>((attribute & 0x0F) | kTextColourOf[code - 40] << 4);
        if (std::count(parameters.begin(), parameters.end(), ';') <= i) break;
      }
      break;
    default:
      break;
  }
}

void TextScreen::Feed(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const char c = utf8[i];
    if (c == '\x1b' && i + 1 < utf8.size() && utf8[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < utf8.size() && !(utf8[end] >= '@' && utf8[end] <= '~')) ++end;
      // A sequence cut off by the end of the text is dropped, since nothing is kept for the next
      // call; each must arrive whole in one call.
      if (end < utf8.size()) Escape(utf8.substr(i + 2, end - i - 2), utf8[end]);
      i = end + 1;
      continue;
    }
    if (c == '\n') {
      NewLine();
      ++i;
    } else if (c == '\r') {
      column = 0;
      ++i;
    } else if (c == '\b') {
      column = std::max(column - 1, 0);
      ++i;
    } else if (static_cast<uint8_t>(c) < 0x20) {
      ++i;
    } else {
      // Decoding moves `i` past the whole character, so this branch has no step of its own.
      const char32_t cp = detail::DecodeUtf8(utf8.data(), utf8.size(), i);
      const uint8_t byte = Cp850FromCodePoint(cp);
      Put(byte != 0 ? byte : static_cast<uint8_t>('?'));
    }
  }
}

std::string TextScreen::Row(int r) const {
  if (r < 0 || r >= kTextRows) return {};
  std::string_view text(reinterpret_cast<const char*>(cells[r].data()), kTextColumns);
  // Trailing spaces are cut, so a blank row gives an empty text.
  const std::size_t last = text.find_last_not_of(' ');
  return Cp850ToUtf8(last == std::string_view::npos ? std::string_view{}
                                                    : text.substr(0, last + 1));
}

}  // namespace zr
