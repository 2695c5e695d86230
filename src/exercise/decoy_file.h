// Reader of the decoy file "planovia.usi": records of eleven four-character fields.
#pragma once
#include <filesystem>
#include <string_view>

#include "exercise/data_file.h"
#include "exercise/records.h"

namespace zr {

// What the reader found, for tests and the content checker.
struct DecoyFileExtent {
  int fieldCount = 0;         // complete fields stored
  bool overflowed = false;    // the file holds more than 255 records; the rest was ignored
  bool endedInField = false;  // the file ended inside a field; that record was dropped
};

// Reads the decoy table from the file's text. Fields are four characters of "+,-./" and digits;
// every other character is skipped, also inside a field. Eleven fields a record, at most 255
// records; the table is zeroed first. A field cut short by the end of the text is not used, and
// the record it belongs to is zeroed rather than kept half-filled.
DecoyFileExtent ParseDecoyTable(std::string_view text, DecoyTable& table);

// The same from the file at `path`; on a file error the table is left zero. The caller reacts to
// a missing file (the program cannot run without it).
DataFileStatus LoadDecoyTable(const std::filesystem::path& path, DecoyTable& table);

}  // namespace zr
