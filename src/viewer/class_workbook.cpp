// Writing the class workbook with the spreadsheet library, through a temporary file that is then
// written to the target as the CSV export is.
#include "viewer/class_workbook.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/cp850.h"
#include "platform/files.h"
#include "viewer/class_export.h"
#include "viewer/class_folder.h"
#include "viewer/export_target.h"

#ifdef ZR_HAVE_XLSXWRITER
#include <xlsxwriter.h>
#endif

namespace zr {

#ifdef ZR_HAVE_XLSXWRITER

namespace {

// Reads the class folder once, lays its sessions out on three typed sheets and sends the finished
// workbook to a file or standard output. RunClassWorkbook drives it: MakeClassWorkbook fills a
// scratch file, TakeFile reads it back into memory, and only then is the target touched. The sheet
// functions share one set of formats and one loaded list, and SessionsSheet also keeps the counts
// that later decide the exit code. Each sheet function starts with Header, because some then
// replace the column widths it sets. Without the spreadsheet library, RunClassWorkbook stops at
// once with exit code 2.
constexpr double kSecondsADay = 86400.0;
// A header or footer holds at most 255 characters; the folder's name is cut to leave room.
constexpr std::size_t kTitleRoom = 120;

// The formats belong to the workbook that made them: these pointers must not be used after
// workbook_close, and nothing here frees them.
struct Formats {
  lxw_format* heading;
  lxw_format* date;
  lxw_format* time;
  lxw_format* duration;
  lxw_format* decimal;
  lxw_format* percent;
};

Formats MakeFormats(lxw_workbook* wb) {
  Formats f{};
  f.heading = workbook_add_format(wb);
  format_set_bold(f.heading);
  f.date = workbook_add_format(wb);
  format_set_num_format(f.date, "dd/mm/yyyy");
  f.time = workbook_add_format(wb);
  format_set_num_format(f.time, "hh:mm:ss");
  f.duration = workbook_add_format(wb);
  // The brackets let hours run past a day: 25 hours show as 25:00:00, where plain "hh" would show
  // 01:00:00.
  format_set_num_format(f.duration, "[h]:mm:ss");
  f.decimal = workbook_add_format(wb);
  format_set_num_format(f.decimal, "0.0");
  f.percent = workbook_add_format(wb);
  // The percent format multiplies by 100 for display, so the cell takes a fraction: 0.75 shows as
  // 75%.
  format_set_num_format(f.percent, "0%");
  return f;
}

// A text cell is always a string, never a formula, whatever it starts with.
void Text(lxw_worksheet* ws, int row, int col, const std::string& utf8, lxw_format* f = nullptr) {
  // An empty text writes no cell at all, even when a format is given.
  if (utf8.empty()) return;
  worksheet_write_string(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), utf8.c_str(),
                         f);
}

void Number(lxw_worksheet* ws, int row, int col, double x, lxw_format* f = nullptr) {
  worksheet_write_number(ws, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), x, f);
}

// Centuries count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool LeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The date of a record, when it is a calendar date the spreadsheet holds (from 1900).
bool CalendarDate(const SessionRecord& r) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (r.year < 1900 || r.year > 9999 || r.month < 1 || r.month > 12 || r.day < 1) return false;
  // The month was checked just above, so the index stays within 0..11. 29 February 2023 is refused
  // here, since 2023 keeps 28 days.
  const int days = r.month == 2 && LeapYear(r.year) ? 29 : kDays[r.month - 1];
  return r.day <= days;
}

// Characters of a UTF-8 text.
double Characters(const std::string& utf8) {
  double n = 0;
  // Continuation bytes have the form 10xxxxxx and are not counted: "Élève" is 7 bytes but gives 5.
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

// The header row in bold, each column wide enough for its heading, kept in view when scrolling.
void Header(lxw_worksheet* ws, lxw_format* f, const std::vector<std::string>& names) {
  for (std::size_t c = 0; c < names.size(); ++c) {
    Text(ws, 0, static_cast<int>(c), names[c], f);
    const auto col = static_cast<lxw_col_t>(c);
    // Three characters of margin, and never under 10: "Élève" gives 5 + 3 = 8 and so gets 10,
    // "Minutes autorisées" gives 18 + 3 = 21.
    worksheet_set_column(ws, col, col, std::max(10.0, Characters(names[c]) + 3), nullptr);
  }
  worksheet_freeze_panes(ws, 1, 0);
}

// Landscape, one page wide, the header row on every page, the class and the date at the top.
void PrintSetUp(lxw_worksheet* ws, const std::string& header) {
  worksheet_set_landscape(ws);
  worksheet_set_paper(ws, 9);  // A4
  // One page across; the 0 leaves the number of pages down free, so a long list is not shrunk onto
  // a single page.
  worksheet_fit_to_pages(ws, 1, 0);
  worksheet_repeat_rows(ws, 0, 0);
  worksheet_set_header(ws, header.c_str());
}

// The printed header: "&" is the header's own escape.
std::string PrintHeader(const std::string& title, const std::string& today) {
  // The cut counts bytes, so it can split an accented letter; the loop below then drops bytes
  // until the text is valid. A title with a bad byte inside is shortened to what precedes it.
  std::string cut = title.substr(0, kTitleRoom);
  while (!cut.empty() && !IsUtf8(cut)) cut.pop_back();  // never half a character
  std::string escaped;
  // Doubling comes after the cut, so a pair is never split: "A & B" becomes "A && B" and prints
  // with one sign.
  for (char c : cut) {
    escaped += c;
    if (c == '&') escaped += '&';
  }
  // "&L" opens the left section of the header and "&R" the right one.
  return "&LClasse : " + escaped + "&R" + std::string("Export") + "\xC3\xA9" + " le " + today;
}

// Writes one row per session that is not a demonstration. Column numbers follow the order of the
// headings, so adding a heading means renumbering the cells after it, the remark in column 17 and
// the widths at the end.
void SessionsSheet(lxw_worksheet* ws, const Formats& f, const std::vector<ClassSession>& sessions,
                   ClassWorkbook& book) {
  Header(ws, f.heading,
         {"Fichier", "Élève", "Date", "Heure de début", "Série", "Temps de travail",
          "Minutes autorisées", "Niveau de départ", "Niveau maximum", "Niveau d'arrivée",
          "Réussites", "½ réussites", "Échecs", "Note", "Rigueur", "Exercices du journal",
          "Appréciation", "Remarque"});
  int row = 1;
  for (const ClassSession& s : sessions) {
    // Skipped before the count and before the row advances, so demonstrations leave no gap in the
    // sheet.
    if (s.essai) continue;
    ++book.rows;
    Text(ws, row, 0, NameAsUtf8(s.entry.name));
    if (s.read.error != kDosOk) {
      // An unreadable file is counted in both rows and unreadable. Its row holds just the name and
      // the remark, as its record is not to be used.
      ++book.unreadable;
      Text(ws, row, 17, UnreadableRemark(s.read.error));
      ++row;
      continue;
    }
    const SessionRecord& r = s.read.record;
    Text(ws, row, 1, Cp850ToUtf8(r.pupilName));
    // An impossible date leaves the cell empty and the rest of the row is still written.
    if (CalendarDate(r)) {
      lxw_datetime d = {r.year, r.month, r.day, 0, 0, 0};
      worksheet_write_datetime(ws, static_cast<lxw_row_t>(row), 2, &d, f.date);
    }
    // Times are stored as a fraction of a day: 08:30:00 is 30600 / 86400, about 0.354. A time out
    // of range leaves the cell empty.
    if (r.startHour <= 23 && r.startMinute <= 59 && r.startSecond <= 59)
      Number(ws, row, 3,
             (3600.0 * r.startHour + 60.0 * r.startMinute + r.startSecond) / kSecondsADay, f.time);
    // Only visible ASCII, codes 33 to 126, is shown; any other code leaves the cell empty.
    if (r.seriesCode > 32 && r.seriesCode < 127)
      Text(ws, row, 4, std::string(1, static_cast<char>(r.seriesCode)));
    // 1 h 30 min of work is 5400 / 86400 = 0.0625, which the duration format shows as 1:30:00.
    Number(ws, row, 5,
           (3600.0 * r.workedHours + 60.0 * r.workedMinutes + r.workedSeconds) / kSecondsADay,
           f.duration);
    Number(ws, row, 6, 60 * r.allowedHours + r.allowedMinutes);
    Number(ws, row, 7, r.startLevel);
    Number(ws, row, 8, r.maxLevel);
    Number(ws, row, 9, r.arrivalLevel);
    Number(ws, row, 10, r.firstTrySuccesses);
    Number(ws, row, 11, r.secondTrySuccesses);
    Number(ws, row, 12, r.failures);
    // At rigour 0 no note was ever computed: the file's 0 is no grade.
    if (HasNote(r)) Number(ws, row, 13, r.note);
    Number(ws, row, 14, r.rigour);
    Number(ws, row, 15, static_cast<double>(s.journal.size()));
    Text(ws, row, 16, Cp850ToUtf8(r.appreciation));
    // Shares column 17 with the unreadable remark; the two never meet, since that branch has
    // already moved on to the next session.
    if (!HasNote(r)) Text(ws, row, 17, "Sans notation (rigueur 0)");
    ++row;
  }
  // Must follow Header, whose widths for these columns it replaces.
  worksheet_set_column(ws, 0, 1, 18, nullptr);
  worksheet_set_column(ws, 16, 17, 40, nullptr);
}

std::string TrendText(Trend t) {
  switch (t) {
    case Trend::Down:
      return "en baisse";
    case Trend::Same:
      return "stable";
    case Trend::Up:
      return "en hausse";
    // An unknown trend falls out to the empty text, which Text leaves as a blank cell.
    case Trend::Unknown:
      break;
  }
  return "";
}

// The pupils' sheet and, beside it, the chart of their last and mean notes.
void PupilsSheet(lxw_workbook* wb, lxw_worksheet* ws, const Formats& f,
                 const std::vector<PupilRow>& pupils) {
  Header(ws, f.heading,
         {"Élève", "Séances", "Dernière note", "Note moyenne", "Meilleur niveau",
          "Niveau d'arrivée", "Tendance"});
  int row = 1;
  for (const PupilRow& p : pupils) {
    Text(ws, row, 0, Cp850ToUtf8(p.name));
    Number(ws, row, 1, p.sessions);
    // A missing note leaves the cell empty, not a 0 that would read as a grade.
    if (p.lastNote) Number(ws, row, 2, *p.lastNote);
    if (p.meanNote) Number(ws, row, 3, *p.meanNote, f.decimal);
    Number(ws, row, 4, p.bestLevel);
    Number(ws, row, 5, p.lastArrival);
    Text(ws, row, 6, TrendText(TrendOf(p)));
    ++row;
  }
  worksheet_set_column(ws, 0, 0, 18, nullptr);
  // With no pupil there are no data rows, and the chart's range would run backwards from row 2 to
  // row 1.
  if (pupils.empty()) return;
  lxw_chart* chart = workbook_add_chart(wb, LXW_CHART_COLUMN);
  chart_title_set_name(chart, "Notes par élève");
  // The row counter starts at 0 and has gone one past the last pupil, which makes it the last
  // row's number in formulas: three pupils fill rows 2 to 4 and leave it at 4.
  const std::string last = std::to_string(row);
  // The sheet name must match the one given in MakeClassWorkbook, and the letters A, C and D the
  // columns written above.
  const std::string names = "='Élèves'!$A$2:$A$" + last;
  lxw_chart_series* lastNote =
      chart_add_series(chart, names.c_str(), ("='Élèves'!$C$2:$C$" + last).c_str());
  chart_series_set_name(lastNote, "Dernière note");
  lxw_chart_series* mean =
      chart_add_series(chart, names.c_str(), ("='Élèves'!$D$2:$D$" + last).c_str());
  chart_series_set_name(mean, "Note moyenne");
  chart_axis_set_name(chart->y_axis, "Note sur 20");
  // Fixed bounds keep the scale from following the notes shown.
  chart_axis_set_min(chart->y_axis, 0);
  chart_axis_set_max(chart->y_axis, 20);
  lxw_chart_options placed = {};
  placed.x_scale = 1.5;
  placed.y_scale = 1.2;
  // Row 1, column 8 is cell I2, one empty column to the right of the table.
  worksheet_insert_chart_opt(ws, 1, 8, chart, &placed);
}

// One row per drawing, with an empty cell where it has no success rate. The mean time is rounded
// before the division by a day: 100 seconds over 3 attempts are stored as 33 seconds.
void DrawingsSheet(lxw_worksheet* ws, const Formats& f, const std::vector<DrawingRow>& drawings) {
  Header(ws, f.heading,
         {"Exercice", "Essais", "Réussis au 1er essai", "Réussis au 2e essai", "Échecs", "Abandons",
          "Taux de réussite", "Temps moyen"});
  int row = 1;
  for (const DrawingRow& d : drawings) {
    Text(ws, row, 0, NameAsUtf8(d.exercise));
    Number(ws, row, 1, d.attempts);
    Number(ws, row, 2, d.firstTry);
    Number(ws, row, 3, d.secondTry);
    Number(ws, row, 4, d.failed);
    Number(ws, row, 5, d.left);
    if (const auto rate = d.SuccessRate()) Number(ws, row, 6, *rate, f.percent);
    // The mean in whole seconds, as the journal counts them.
    Number(ws, row, 7, std::round(d.seconds / static_cast<double>(d.attempts)) / kSecondsADay,
           f.duration);
    ++row;
  }
  worksheet_set_column(ws, 0, 0, 14, nullptr);
}

}  // namespace

ClassWorkbook MakeClassWorkbook(const std::string& folder, const std::string& path,
                                const std::string& title, const std::string& today) {
  ClassWorkbook book;
  const std::vector<ClassSession> sessions = LoadClassFolder(folder);
  lxw_workbook* wb = workbook_new(path.c_str());
  if (wb == nullptr) {
    book.error = kDosWriteFault;
    return book;
  }
  const Formats f = MakeFormats(wb);
  const std::string header = PrintHeader(title, today);
  // The order of creation is the order of the tabs.
  lxw_worksheet* seances = workbook_add_worksheet(wb, "Séances");
  lxw_worksheet* eleves = workbook_add_worksheet(wb, "Élèves");
  lxw_worksheet* exercices = workbook_add_worksheet(wb, "Exercices");
  SessionsSheet(seances, f, sessions, book);
  PupilsSheet(wb, eleves, f, PupilRows(sessions));
  DrawingsSheet(exercices, f, DrawingRows(sessions));
  for (lxw_worksheet* ws : {seances, eleves, exercices}) PrintSetUp(ws, header);
  // The library writes the file and frees the workbook here, so sheets and formats are dead
  // afterwards and a write failure may show only now.
  if (workbook_close(wb) != LXW_NO_ERROR) book.error = kDosWriteFault;
  return book;
}

#else

ClassWorkbook MakeClassWorkbook(const std::string&, const std::string&, const std::string&,
                                const std::string&) {
  ClassWorkbook book;
  book.error = kDosWriteFault;
  return book;
}

#endif

namespace {

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d/%m/%Y", &local);
  return text;
}

// The name of the folder of the results files, as the header prints it.
std::string FolderTitle(const std::string& folder) {
  std::error_code ec;
  // A trailing slash, or the "." used for an empty folder, normalizes to a path without a file
  // name, so the parent's name is taken: "/a/b/" gives "b". The root has neither and prints as
  // "/".
  const std::filesystem::path where =
      std::filesystem::absolute(folder.empty() ? "." : folder, ec).lexically_normal();
  std::string name =
      where.has_filename() ? where.filename().string() : where.parent_path().filename().string();
  return NameAsUtf8(name.empty() ? "/" : name);
}

// The bytes of a file.
bool TakeFile(const std::string& path, std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, got);
  // A zero read means either the end or a failure; on failure the bytes may hold part of the file.
  const bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

}  // namespace

int RunClassWorkbook(const std::string& folder, const std::string& target) {
#ifndef ZR_HAVE_XLSXWRITER
  std::fprintf(stderr, "relevo: this build has no workbook export (--csv has the same table)\n");
  return 2;
#endif
  // The library writes to a file of its own: a private temporary one, then written to the target
  // as the CSV export is (replaced atomically, mode kept, pipes and devices written as they are).
  std::string scratch = (std::filesystem::temp_directory_path() / "relevo-XXXXXX").string();
  // mkstemp replaces the X's in place, hence the writable buffer, and creates the file.
  const int fd = mkstemp(scratch.data());
  ClassWorkbook book;
  std::string bytes;
  if (fd < 0) {
    book.error = DosErrorFromErrno(errno);
  } else {
    // Only the name is needed from here: the library opens the path itself.
    close(fd);
    book = MakeClassWorkbook(folder, scratch, FolderTitle(folder), Today());
    if (book.error == kDosOk && !TakeFile(scratch, bytes)) book.error = kDosReadFault;
    // Removed whether or not the workbook was made; the content is already in memory.
    std::remove(scratch.c_str());
  }
  int error = book.error;
  if (error == kDosOk) {
    if (target == "-") {
      // The flush matters: buffered output may fail only when it is really written.
      if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
          std::fflush(stdout) != 0)
        error = kDosWriteFault;
    } else {
      const bool bare = target.find('/') == std::string::npos;
      error = WriteExportFile(bare ? "./" + target : target, bytes);
    }
  }
  if (error != kDosOk) {
    std::fprintf(stderr, "relevo: cannot write %s: %s\n", target.c_str(), DosErrorText(error));
    return error;
  }
  // The workbook was written, but 1 tells the caller that some results files could not be read.
  return book.unreadable > 0 ? 1 : 0;
}

bool TakeXlsxOption(std::vector<std::string>& args, std::string& target, std::string& error) {
  return TakeExportOption(args, "--xlsx", target, error);
}

}  // namespace zr
