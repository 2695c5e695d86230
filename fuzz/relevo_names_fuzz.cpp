// Fuzz target for RELEVO's handling of names and texts: the name the list shows, the file name and
// the pupil's text as the class export writes them, and the quoting of a cell, each checked
// against what it promises.
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/cp850.h"
#include "viewer/class_export.h"
#include "viewer/results_list.h"

using namespace zr;

namespace {

// The text of a cell as a spreadsheet reads it back: the quotes taken off, doubled ones made one.
std::string Unquoted(const std::string& field, bool& wellFormed) {
  wellFormed = true;
  if (field.empty() || field.front() != '"') return field;
  wellFormed = field.size() >= 2 && field.back() == '"';
  std::string text;
  for (std::size_t i = 1; wellFormed && i + 1 < field.size(); ++i) {
    text += field[i];
    if (field[i] == '"') wellFormed = i + 2 < field.size() && field[++i] == '"';
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view name(reinterpret_cast<const char*>(data), size);

  const std::string listed = ListedName(name);
  fuzz::Require(listed.size() <= 8, "a listed name holds in eight cells");
  // Shown in the screen's code page: the start of the name without its extension, converted.
  const std::string shown = StoredTextAsCp850(name.substr(0, size > 4 ? size - 4 : 0));
  fuzz::Require(shown.substr(0, listed.size()) == listed, "a listed name is the name's start");
  fuzz::Require(size > 4 || listed.empty(), "a name without more than its extension shows nothing");

  const std::string utf8 = NameAsUtf8(name);
  fuzz::Require(IsUtf8(utf8), "a file name in the table is UTF-8");
  fuzz::Require(IsUtf8(name) ? utf8 == name : utf8 == Cp850ToUtf8(name),
                "a name is kept when UTF-8, read as code page 850 otherwise");

  const std::string cp850 = StoredTextAsCp850(name);
  fuzz::Require(cp850.size() <= size, "a converted text is no longer than its bytes");
  fuzz::Require(cp850 == name || IsUtf8(name), "only a UTF-8 text is converted");

  const std::string text = CsvText(utf8);
  fuzz::Require(
      text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos,
      "no text cell starts like a formula");
  fuzz::Require(text == utf8 || text == "'" + utf8, "a text cell is the text, perhaps after '");
  const std::string field = CsvField(text);
  bool wellFormed = false;
  fuzz::Require(Unquoted(field, wellFormed) == text && wellFormed, "a cell reads back as its text");
  fuzz::Require(field.front() == '"' || field.find_first_of(";\"\r\n") == std::string::npos,
                "a cell holding a separator, a quote or a line end is quoted");
  return 0;
}
