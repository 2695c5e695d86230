// The class export of the results files as a CSV table.
#include "viewer/class_export.h"

#include <array>
#include <cstdio>

#include "platform/cp850.h"
#include "platform/files.h"
#include "session/listed_results.h"
#include "viewer/class_folder.h"
#include "viewer/export_target.h"

namespace zr {

namespace {

// Excel reads a CSV file without this mark in the Windows code page, accents garbled.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kRowEnd = "\r\n";
// Spreadsheets set to French expect a semicolon, since the comma is their decimal sign. CsvField
// has this character in its own list, so the two must change together.
constexpr char kSeparator = ';';

// The order is tied to the numbered fields in ClassExportRow, and the size sets the width of each
// row: a column inserted here shifts the indexes there.
constexpr std::array<std::string_view, 17> kHeader = {
    "Fichier",
    "Élève",
    "Date",
    "Heure de début",
    "Série",
    "Minutes de travail",
    "Minutes autorisées",
    "Niveau de départ",
    "Niveau maximum",
    "Niveau d'arrivée",
    "Réussites",
    "½ réussites",
    "Échecs",
    "Note",
    "Rigueur",
    "Appréciation",
    "Remarque",
};

// 2000 is a leap year, 1900 is not.
bool LeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must already be 1 to 12, for it indexes the table directly.
int DaysInMonth(int y, int m) {
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && LeapYear(y) ? 29 : kDays[static_cast<std::size_t>(m - 1)];
}

// The date as YYYY-MM-DD; empty when the file holds no calendar date.
std::string IsoDate(const SessionRecord& r) {
  // The month is tested before DaysInMonth is reached, which keeps its table index in range. 29
  // February 1999 gives an empty field, 29 February 2000 a date.
  if (r.year < 1 || r.year > 9999 || r.month < 1 || r.month > 12 || r.day < 1 ||
      r.day > DaysInMonth(r.year, r.month))
    return "";
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", r.year, r.month, r.day);
  return text;
}

// The start time as HH:MM:SS; empty when it is no time of day.
std::string IsoTime(const SessionRecord& r) {
  if (r.startHour > 23 || r.startMinute > 59 || r.startSecond > 59) return "";
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", r.startHour, r.startMinute, r.startSecond);
  return text;
}

// The series letter; empty for the blank of a session without a fixed series.
std::string Series(int code) {
  // Keeps the printable ASCII characters from 33 to 126, which are the same in UTF-8 and need no
  // conversion.
  return code > 32 && code < 127 ? std::string(1, static_cast<char>(code)) : "";
}

}  // namespace

// Any code without a case of its own becomes a general read error, so an unreadable file always
// has a remark.
std::string UnreadableRemark(int dosError) {
  switch (dosError) {
    case kDosFileNotFound:
    case kDosPathNotFound:
      return "Fiche illisible : fichier absent";
    case kDosAccessDenied:
      return "Fiche illisible : accès refusé";
    case kDosInvalidData:
      return "Fiche illisible : contenu non conforme";
    default:
      return "Fiche illisible : erreur de lecture";
  }
}

namespace {

// Quoting happens here for each field, so callers pass plain text; a field already quoted would
// have its quotes doubled again.
std::string Row(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) row += kSeparator;
    row += CsvField(fields[k]);
  }
  row += kRowEnd;
  return row;
}

}  // namespace

std::string CsvField(std::string_view utf8) {
  // A field without separator, quote or line break goes out unchanged. Otherwise it is wrapped and
  // its inner quotes doubled: a"b becomes "a""b".
  if (utf8.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(utf8);
  std::string quoted = "\"";
  for (char c : utf8) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

// A spreadsheet can take a cell that starts with one of these characters as a formula; the
// apostrophe makes it text, so =A1 becomes '=A1. It must run before CsvField, whose opening quote
// would hide the first character.
std::string CsvText(std::string_view utf8) {
  if (!utf8.empty() && std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos)
    return "'" + std::string(utf8);
  return std::string(utf8);
}

std::string NameAsUtf8(std::string_view name) {
  // UTF-8 is tested first so that a name already in it is not converted twice. A lone byte 0x82, é
  // in code page 850, is not valid UTF-8 and is converted.
  return IsUtf8(name) ? std::string(name) : Cp850ToUtf8(name);
}

std::string ClassExportHeader() {
  return Row(std::vector<std::string>(kHeader.begin(), kHeader.end()));
}

std::string ClassExportRow(const FolderEntry& entry, const ResultsRead& read) {
  // All the fields start empty, so a row for an unreadable file, with only its name and remark,
  // still has the full number of columns.
  std::vector<std::string> f(kHeader.size());
  f[0] = CsvText(NameAsUtf8(entry.name));
  if (read.error != kDosOk) {
    f[16] = UnreadableRemark(read.error);
    return Row(f);
  }
  const SessionRecord& r = read.record;
  f[1] = CsvText(Cp850ToUtf8(r.pupilName));
  f[2] = IsoDate(r);
  f[3] = IsoTime(r);
  f[4] = Series(r.seriesCode);
  // Hours and minutes merge into one number: 2 h 05 gives 125.
  f[5] = std::to_string(60 * r.workedHours + r.workedMinutes);
  f[6] = std::to_string(60 * r.allowedHours + r.allowedMinutes);
  f[7] = std::to_string(r.startLevel);
  f[8] = std::to_string(r.maxLevel);
  f[9] = std::to_string(r.arrivalLevel);
  f[10] = std::to_string(r.firstTrySuccesses);
  f[11] = std::to_string(r.secondTrySuccesses);
  f[12] = std::to_string(r.failures);
  // At rigour 0 no note was ever computed: the file's 0 is no grade.
  f[13] = r.rigour == 0 ? "" : std::to_string(r.note);
  f[14] = std::to_string(r.rigour);
  f[15] = CsvText(Cp850ToUtf8(r.appreciation));
  if (r.rigour == 0) f[16] = "Sans notation (rigueur 0)";
  return Row(f);
}

ClassExport MakeClassExport(const std::string& folder) {
  ClassExport table;
  table.bytes = std::string(kByteOrderMark) + ClassExportHeader();
  for (const FolderEntry& entry : ListRegularFiles(folder, "*.NOT")) {
    // Essai files are left out in two steps: by file name before reading, then by pupil name,
    // which is known only after a successful read.
    if (IsEssaiFile(entry.name)) continue;
    const ResultsRead read = ReadListedResultsFile(folder, entry);
    if (read.error == kDosOk && read.record.pupilName == kEssaiName) continue;
    table.bytes += ClassExportRow(entry, read);
    // Unreadable files count as rows too, so unreadable is a part of rows and not an addition to
    // it.
    ++table.rows;
    if (read.error != kDosOk) ++table.unreadable;
  }
  return table;
}

int RunClassExport(const std::string& folder, const std::string& target) {
  const ClassExport table = MakeClassExport(folder);
  int error = kDosOk;
  if (target == "-") {
    // The flush belongs to the test: fwrite may only fill the buffer, and a full disk then shows
    // up when the buffer is written out.
    if (std::fwrite(table.bytes.data(), 1, table.bytes.size(), stdout) != table.bytes.size() ||
        std::fflush(stdout) != 0)
      error = kDosWriteFault;
  } else {
    // A bare name is the file of that exact name in the current folder, whatever else is there.
    const bool bare = target.find('/') == std::string::npos;
    error = WriteExportFile(bare ? "./" + target : target, table.bytes);
  }
  if (error != kDosOk) {
    // The message goes to stderr, apart from a table sent to standard output.
    std::fprintf(stderr, "relevo: cannot write %s: %s\n", target.c_str(), DosErrorText(error));
    return error;
  }
  // A table that was written but holds unreadable files returns 1; a failed write has already
  // returned its own code above.
  return table.unreadable > 0 ? 1 : 0;
}

// Takes the first occurrence of the option, with its value, out of args. An absent option also
// returns true and leaves target as it was, so the caller sets the default; false means a missing
// value, with error filled in.
bool TakeExportOption(std::vector<std::string>& args, std::string_view option, std::string& target,
                      std::string& error) {
  const std::string name(option);
  const std::string needs = name + " needs a value (a file, or - for standard output)";
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Arguments after -- are not options; the marker itself stays in args.
    if (arg == "--") return true;
    if (arg == name) {
      if (i + 1 >= args.size()) {
        error = needs;
        return false;
      }
      // The value is copied before the erase, which shifts the elements and would leave arg
      // referring to something else.
      target = args[i + 1];
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                 args.begin() + static_cast<std::ptrdiff_t>(i + 2));
      return true;
    }
    // Matches only at the very start and with the equals sign, so --csv=a.csv is taken and
    // --csvfile is not.
    if (arg.rfind(name + "=", 0) == 0) {
      target = arg.substr(name.size() + 1);
      args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
      if (target.empty()) {
        error = needs;
        return false;
      }
      return true;
    }
  }
  return true;
}

bool TakeCsvOption(std::vector<std::string>& args, std::string& target, std::string& error) {
  return TakeExportOption(args, "--csv", target, error);
}

}  // namespace zr
