// Readers of the exercise file. Numbers are fixed fields of four characters; line ends may stand
// anywhere, even inside a number, and do not count.
#include "exercise/exercise_file.h"

#include <cstddef>

#include "exercise/isometric_sets.h"

namespace zr {

namespace {

constexpr int kEndOfText = -1;

// Walks the text of a section one character at a time, stepping over carriage returns and line
// feeds.
class SectionCursor {
 public:
  SectionCursor(std::string_view text, std::size_t pos) : text_(text), pos_(pos) {}

  // The next character that is not a line end, or kEndOfText.
  int Next() {
    while (pos_ < text_.size()) {
      auto c = static_cast<unsigned char>(text_[pos_++]);
      if (c != '\r' && c != '\n') return c;
    }
    return kEndOfText;
  }

 private:
  std::string_view text_;
  std::size_t pos_;
};

// Numbers of a section run until a character above "9" (any letter) or the end of the text.
bool EndsSection(int c) {
  return c == kEndOfText || c > '9';
}

// Reads the numbers of section `letter`, handing number i (from 0) to store(i, value) for the
// first `capacity` of them.
template <typename Store>
SectionExtent ReadSectionNumbers(std::string_view text, char letter, int capacity, Store store) {
  SectionExtent extent;
  std::size_t start = text.find(letter);
  if (start == std::string_view::npos) return extent;
  extent.found = true;
  SectionCursor cursor(text, start + 1);
  int c = cursor.Next();
  // NOTE: a letter followed at once by another letter is an empty section; reading a field there
  // would run on into the numbers of the next section.
  while (!EndsSection(c)) {
    char field[4];
    std::size_t length = 0;
    field[length++] = static_cast<char>(c);
    for (int k = 1; k < 4; ++k) {
      int more = cursor.Next();
      if (more == kEndOfText) break;
      field[length++] = static_cast<char>(more);
    }
    if (extent.fieldCount < capacity) {
      store(extent.fieldCount, FieldValue(std::string_view(field, length)));
    } else {
      extent.overflowed = true;
    }
    ++extent.fieldCount;
    c = cursor.Next();
  }
  return extent;
}

}  // namespace

int16_t FieldValue(std::string_view field) {
  if (field.size() != 4) return 0;
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
    negative = field[i] == '-';
    ++i;
  }
  if (i == field.size()) return 0;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return 0;
    value = value * 10 + (field[i] - '0');
  }
  return static_cast<int16_t>(negative ? -value : value);
}

SectionExtent ParseViewSection(std::string_view text, char letter, View& view) {
  view = View{};
  return ReadSectionNumbers(text, letter, 10 * kViewSlots, [&view](int i, int16_t value) {
    view.slot(i / 10 + 1).word(i % 10 + 1) = value;
  });
}

DataFileStatus ReadViewSection(const std::filesystem::path& path, char letter, View& view) {
  view = View{};
  DataFileText file = ReadDataFile(path);
  if (file.status.ok()) ParseViewSection(file.bytes, letter, view);
  return file.status;
}

bool HoldsEntityToComplete(std::string_view text) {
  View view;
  for (char letter : kViewSectionLetters) {
    ParseViewSection(text, letter, view);
    for (const Entity& e : view.slots) {
      if (e.kind() >= kArcAxis && e.kind() <= kLineContour && e.group() >= 1) return true;
    }
  }
  return false;
}

SectionExtent ParsePerspectiveSection(std::string_view text, char letter, PerspectiveSet& set) {
  set = PerspectiveSet{};
  return ReadSectionNumbers(text, letter, 4 * kPerspectiveItems, [&set](int i, int16_t value) {
    set.item(i / 4 + 1).f(i % 4 + 1) = value;
  });
}

std::array<SectionExtent, 2> ParsePerspectiveSections(std::string_view text,
                                                      std::array<PerspectiveSet, 2>& sets) {
  std::array<SectionExtent, 2> extents = {ParsePerspectiveSection(text, 'P', sets[0]),
                                          ParsePerspectiveSection(text, 'Q', sets[1])};
  TurnPerspectiveSet(sets[1]);
  return extents;
}

DataFileStatus ReadPerspectiveSections(const std::filesystem::path& path,
                                       std::array<PerspectiveSet, 2>& sets) {
  sets = {};
  DataFileText file = ReadDataFile(path);
  if (file.status.ok()) ParsePerspectiveSections(file.bytes, sets);
  return file.status;
}

}  // namespace zr
