// Reader of the decoy file.
#include "exercise/decoy_file.h"

#include <cstddef>

#include "exercise/exercise_file.h"

namespace zr {

namespace {

constexpr int kFieldsPerRecord = 11;

// The characters a field is made of: "+", ",", "-", ".", "/" and the digits.
bool Accepted(char c) {
  // One range test is enough because these characters have consecutive codes, 43 to 57; a space
  // (32) or a semicolon (59) falls outside.
  return c >= '+' && c <= '9';
}

}  // namespace

DecoyFileExtent ParseDecoyTable(std::string_view text, DecoyTable& table) {
  table = DecoyTable{};
  DecoyFileExtent extent;
  std::size_t pos = 0;
  auto skipToAccepted = [&] {
    while (pos < text.size() && !Accepted(text[pos])) ++pos;
  };
  // Done before the loop and after each field, so that pos is at an accepted character or at the
  // end; otherwise a trailing line end would be taken as the start of a field.
  skipToAccepted();
  while (pos < text.size()) {
    // Records and words count from 1: with 10 fields stored the next is record 1, word 11; with 11
    // it is record 2, word 1.
    int record = extent.fieldCount / kFieldsPerRecord + 1;
    if (record > kDecoyRecords) {
      extent.overflowed = true;
      break;
    }
    char field[4];
    std::size_t length = 0;
    field[length++] = text[pos++];
    while (length < 4) {
      skipToAccepted();
      if (pos == text.size()) break;
      field[length++] = text[pos++];
    }
    // Zeroing also discards the record's earlier words, though fieldCount still includes them.
    if (length < 4) {
      extent.endedInField = true;
      table.record(record) = DecoyRecord{};
      break;
    }
    int word = extent.fieldCount % kFieldsPerRecord + 1;
    table.record(record).word(word) = FieldValue(std::string_view(field, 4));
    ++extent.fieldCount;
    skipToAccepted();
  }
  return extent;
}

DataFileStatus LoadDecoyTable(const std::filesystem::path& path, DecoyTable& table) {
  // Needed for the error path, where ParseDecoyTable, which also zeroes the table, is not called.
  table = DecoyTable{};
  DataFileText file = ReadDataFile(path);
  if (file.status.ok()) ParseDecoyTable(file.bytes, table);
  return file.status;
}

}  // namespace zr
