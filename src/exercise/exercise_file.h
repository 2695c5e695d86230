// Readers of the exercise file: its view sections and its two perspective sections.
#pragma once
#include <array>
#include <filesystem>
#include <string_view>

#include "exercise/data_file.h"
#include "exercise/records.h"

namespace zr {

// What a reader found of one section, for tests and the content checker.
struct SectionExtent {
  bool found = false;       // the section letter occurs in the file
  int fieldCount = 0;       // four-character numbers the section holds
  bool overflowed = false;  // it holds more than the records have room for; the rest was ignored
};

// The value of one four-character field: leading blanks, then an optional sign and digits filling
// the field to its end; anything else (a blank after the digits, a lone sign) is 0. A field cut
// short by the end of the file is 0 too.
int16_t FieldValue(std::string_view field);

// Reads the view section `letter` of an exercise file's text into `view` (zeroed first): ten
// numbers an entity from slot 1, at most 150 entities. A missing section gives an empty view.
SectionExtent ParseViewSection(std::string_view text, char letter, View& view);

// The same from the file at `path`; on a file error `view` is left empty.
DataFileStatus ReadViewSection(const std::filesystem::path& path, char letter, View& view);

// The six view sections in the order of the orientation table: face, above, left, below, right,
// rear.
inline constexpr char kViewSectionLetters[6] = {'F', 'O', 'G', 'U', 'D', 'A'};

// True when some view section of the text holds an entity a puzzle can take away: a stroke kind
// (241..252) with a group of 1 or more. A text without one (an empty file, one cut after a few
// bytes, anything but an exercise) would give an exercise with nothing to complete.
bool HoldsEntityToComplete(std::string_view text);

// Reads the perspective section `letter` into `set` (zeroed first) as it stands in the file: four
// numbers an item, at most 100 items.
SectionExtent ParsePerspectiveSection(std::string_view text, char letter, PerspectiveSet& set);

// Reads section "P" into set 1 and "Q" into set 2 (both zeroed first; four numbers an item, at most
// 100 items), then turns set 2 once, as the perspective window expects it.
std::array<SectionExtent, 2> ParsePerspectiveSections(std::string_view text,
                                                      std::array<PerspectiveSet, 2>& sets);

// The same from the file at `path`; on a file error both sets are left empty.
DataFileStatus ReadPerspectiveSections(const std::filesystem::path& path,
                                       std::array<PerspectiveSet, 2>& sets);

}  // namespace zr
