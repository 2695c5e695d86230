// The class export: every results file of a folder as one row of a CSV table a spreadsheet opens
// as it is (UTF-8, a header row, ";" between fields, quoted where needed, ISO 8601 dates).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_entries.h"
#include "scoring/results_file.h"

namespace zr {

// One field as the table holds it: quoted when it holds a ";", a double quote, a CR or an LF, the
// double quotes inside doubled.
std::string CsvField(std::string_view utf8);

// A text cell as the table holds it before quoting: a text a spreadsheet would take for a formula
// (its first character "=", "+", "-", "@", a tab or a CR) gets a leading "'", which the
// spreadsheet shows as text. Numbers never pass here.
std::string CsvText(std::string_view utf8);

// A file name as UTF-8: as stored when it is valid UTF-8, else read as code page 850.
std::string NameAsUtf8(std::string_view name);

// Why a results file cannot be read, as the remark of its row says it.
std::string UnreadableRemark(int dosError);

// The header row, ended by CR LF.
std::string ClassExportHeader();

// The row of one results file, ended by CR LF: its values when `read.error` is 0, else the file
// name and a remark saying why it cannot be read, all the values left empty.
std::string ClassExportRow(const FolderEntry& entry, const ResultsRead& read);

struct ClassExport {
  std::string bytes;   // the whole table: a byte order mark, the header, one row a file
  int rows = 0;        // results files in it
  int unreadable = 0;  // of them, files that could not be read
};

// The table of every regular file "*.NOT" of `folder`, in byte order of the names, the
// demonstration sessions ("essai" files) left out.
ClassExport MakeClassExport(const std::string& folder);

// Writes the class export of `folder` to `target` ("-" for standard output); the exit code: 0 when
// every file was read, 1 when some could not be, the DOS error number when the table cannot be
// written (said on stderr).
int RunClassExport(const std::string& folder, const std::string& target);

// Takes "--csv FILE" or "--csv=FILE" out of the arguments; `target` is then FILE. False with
// `error` said when the option has no value.
bool TakeCsvOption(std::vector<std::string>& args, std::string& target, std::string& error);
// The same for any export option, "--csv" or "--xlsx".
bool TakeExportOption(std::vector<std::string>& args, std::string_view option, std::string& target,
                      std::string& error);

}  // namespace zr
