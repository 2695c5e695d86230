// The class workbook: the results files, the pupils and the drawings of the folder as a real
// spreadsheet file with typed cells, a chart of the notes and its print set-up.
#pragma once
#include <string>
#include <vector>

namespace zr {

struct ClassWorkbook {
  int rows = 0;        // results files in the sheet of sessions (demonstrations left out)
  int unreadable = 0;  // of them, files that could not be read
  int error = 0;       // DOS error number; 0 when the workbook was made
};

// Writes the workbook of `folder` to the file `path` (created or truncated). `title` names the
// class in the printed header, `today` is the date printed beside it (DD/MM/YYYY).
ClassWorkbook MakeClassWorkbook(const std::string& folder, const std::string& path,
                                const std::string& title, const std::string& today);

// Writes the class workbook of `folder` to `target` ("-" for standard output) by the rules of the
// CSV export; the exit code as RunClassExport gives it.
int RunClassWorkbook(const std::string& folder, const std::string& target);

// Takes "--xlsx FILE" or "--xlsx=FILE" out of the arguments, as TakeCsvOption does.
bool TakeXlsxOption(std::vector<std::string>& args, std::string& target, std::string& error);

}  // namespace zr
