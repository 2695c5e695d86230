// The texts of the status line, the history and the summary.
#include "viewer/class_texts.h"

#include <cmath>
#include <cstdio>

#include "platform/cp850.h"
#include "platform/files.h"

namespace zr {

namespace {

// A text longer than the width is returned whole, so it pushes the columns after it to the right.
// The width counts bytes, which equal characters in code page 850.
std::string Padded(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::string Right(std::string s, std::size_t width) {
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string NoteText(const SessionRecord& r) {
  return HasNote(r) ? std::to_string(r.note) + "/20" : std::string(Cp("sans notation"));
}

// The remainder keeps a field of three digits from widening the column: an hour of 123 would print
// as 23.
std::string StartTime(const SessionRecord& r) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", r.startHour % 100, r.startMinute % 100);
  return text;
}

// Zero takes the singular, as French does: "0 séance", "1 séance", "2 séances".
std::string Plural(int n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n > 1 ? many : one);
}

}  // namespace

// The value is rounded before printing because 12.35 is stored slightly below itself and "%.1f"
// alone would give 12.3. Times 10 it becomes 123.5, which rounds away from zero to 124 and prints
// as 12,4.
std::string FrenchDecimal(double x) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", std::round(x * 10) / 10);
  std::string s = text;
  for (char& c : s)
    if (c == '.') c = ',';
  return s;
}

std::string ShortDate(const SessionRecord& r) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", r.day % 100, r.month % 100, r.year % 10000);
  return text;
}

// For an unreadable file only the file name is used, since the record holds nothing to show; the
// demonstration mark can still precede it.
std::string StatusText(std::string_view fileName, bool essai, const ResultsRead& read) {
  std::string s = essai ? std::string(Cp("[essai, hors synthèse] ")) : "";
  if (read.error != kDosOk)
    return s + std::string(fileName) + std::string(Cp(" : fiche illisible"));
  const SessionRecord& r = read.record;
  // The word "note" goes only before a figure, as NoteText returns "sans notation" for a session
  // without one.
  return s + r.pupilName + "  " + ShortDate(r) + "  " + (HasNote(r) ? "note " : "") + NoteText(r) +
         std::string(Cp("  niveau d'arrivée ")) + std::to_string(r.arrivalLevel);
}

std::string ViewStatusText() {
  return std::string(Cp("Une touche : retour à la liste"));
}

std::string HistoryPlateCaption() {
  return "H : historique";
}

std::string SummaryPlateCaption() {
  return std::string(Cp("S : synthèse"));
}

// The figures are computed from the sessions passed in and not taken from a PupilRow, so the
// demonstration sessions, which have no such row, get a heading as well. The best level covers
// every session, the mean only those with a note.
std::vector<std::string> HistoryHeading(std::string_view pupil,
                                        const std::vector<const ClassSession*>& sessions) {
  std::vector<std::string> lines;
  lines.push_back(std::string(Cp("Historique de ")) + std::string(pupil));
  int sum = 0, noted = 0, best = 0;
  for (const ClassSession* s : sessions) {
    const SessionRecord& r = s->read.record;
    best = std::max(best, static_cast<int>(r.maxLevel));
    if (HasNote(r)) sum += r.note, ++noted;
  }
  std::string second = Plural(static_cast<int>(sessions.size()), std::string(Cp("séance")),
                              std::string(Cp("séances")));
  // Without a noted session the mean is left out of the line, which also avoids a division by
  // zero.
  if (noted > 0)
    second += ", note moyenne " + FrenchDecimal(static_cast<double>(sum) / noted) + "/20";
  second += ", meilleur niveau " + std::to_string(best);
  lines.push_back(second);
  return lines;
}

// The sessions must come in date order, because the latest ones are taken from the end of the
// list. `shownRows` must not be negative: the cast to an unsigned type would make it huge.
std::vector<std::string> HistoryTable(const std::vector<const ClassSession*>& sessions,
                                      int shownRows) {
  std::vector<std::string> rows;
  std::string header = std::string(Cp("Date        Début  Note           Arrivée  Fichier"));
  if (sessions.size() > static_cast<std::size_t>(shownRows))
    header += std::string(Cp("       (les ")) + std::to_string(shownRows) +
              std::string(Cp(" dernières)"));
  rows.push_back(header);
  // With 12 sessions and 8 rows to show, the table starts at index 4.
  const std::size_t first =
      sessions.size() > static_cast<std::size_t>(shownRows) ? sessions.size() - shownRows : 0;
  for (std::size_t i = first; i < sessions.size(); ++i) {
    const SessionRecord& r = sessions[i]->read.record;
    // The widths follow the header text: 10 for the date and 5 for the time, each with two spaces
    // after, then 15 for the note and 7 for the arrival level. Change them together with the
    // header.
    rows.push_back(ShortDate(r) + "  " + StartTime(r) + "  " + Padded(NoteText(r), 15) +
                   Right(std::to_string(r.arrivalLevel), 7) + "  " + sessions[i]->entry.name);
  }
  return rows;
}

std::string NoteLegend() {
  return std::string(Cp("note sur 20 (à gauche)"));
}

std::string LevelLegend() {
  return std::string(Cp("niveau d'arrivée (à droite)"));
}

std::vector<std::string> SummaryHeading(const ClassSummary& c) {
  std::vector<std::string> lines;
  lines.push_back(std::string(Cp("Synthèse de la classe")));
  std::string counts = Plural(c.pupils, std::string(Cp("élève")), std::string(Cp("élèves"))) +
                       ", " +
                       Plural(c.sessions, std::string(Cp("séance")), std::string(Cp("séances")));
  // One kind of file left out is enough to show the bracket, and it then gives both counts, for
  // example "0 essai, 2 illisibles".
  if (c.essais > 0 || c.unreadable > 0) {
    counts += std::string(Cp(" (écartés : ")) + std::to_string(c.essais) + " essai" +
              (c.essais > 1 ? "s" : "") + ", " + std::to_string(c.unreadable) + " illisible" +
              (c.unreadable > 1 ? "s" : "") + ")";
  }
  lines.push_back(counts);
  // With no note the mean and the spread are still at their initial 0, which would read as real
  // results, so the line says that nothing was graded.
  if (c.noted == 0) {
    lines.push_back(std::string(Cp("Notes : aucune séance notée")));
  } else {
    lines.push_back(
        "Notes : moyenne " + FrenchDecimal(c.meanNote) + std::string(Cp("/20, écart type ")) +
        FrenchDecimal(c.spread) + " (" +
        Plural(c.noted, std::string(Cp("séance notée")), std::string(Cp("séances notées"))) + ")");
  }
  return lines;
}

std::string HistogramTitle() {
  return std::string(Cp("Niveau d'arrivée (dernière séance)"));
}

std::vector<std::string> DeclineLines(const ClassSummary& c, int rows) {
  std::vector<std::string> lines;
  lines.push_back(std::string(Cp("Deux dernières notes en baisse")));
  if (c.declining.empty()) {
    lines.push_back(std::string(Cp("aucun élève")));
    return lines;
  }
  const int n = static_cast<int>(c.declining.size());
  // When the pupils do not fit, the last row is given up for the count of the rest. With 10 pupils
  // and 6 rows, 5 are named and the last line says "et 5 autres". At least two are then left over,
  // so the plural holds.
  const int shown = n > rows ? rows - 1 : n;
  for (int i = 0; i < shown; ++i) {
    const PupilRow& p = c.declining[static_cast<std::size_t>(i)];
    // Both notes can be read without a test: SummariseClass puts a pupil in `declining` only when
    // TrendOf says Down, which needs the two of them.
    lines.push_back(Padded(p.name, 17) + Right(std::to_string(*p.previousNote), 2) + " -> " +
                    Right(std::to_string(*p.lastNote), 2));
  }
  if (shown < n) lines.push_back("et " + std::to_string(n - shown) + " autres");
  return lines;
}

// `c.drawings` already comes with the lowest success rate first. Leaving out the drawings without
// a verdict keeps that order, so the first rows are the least successful ones.
std::vector<std::string> DrawingLines(const ClassSummary& c, int rows) {
  std::vector<std::string> lines;
  lines.push_back(std::string(Cp("Dessins les moins réussis (d'après les journaux)")));
  std::vector<const DrawingRow*> judged;
  for (const DrawingRow& d : c.drawings)
    if (d.SuccessRate()) judged.push_back(&d);
  if (judged.empty()) {
    lines.push_back(std::string(Cp("aucun exercice jugé dans les journaux")));
    return lines;
  }
  lines.push_back(std::string(Cp("Exercice      Essais  Réussis  Échecs  Abandons  Réussite")));
  // `rows` limits the drawings alone; the title and the column header come on top of it.
  for (std::size_t i = 0; i < judged.size() && static_cast<int>(i) < rows; ++i) {
    const DrawingRow& d = *judged[i];
    // Rounded to the nearest whole per cent: 2 successes out of 3 judged attempts show as 67 %.
    const int rate = static_cast<int>(std::lround(*d.SuccessRate() * 100));
    // The name is cut to 12 characters because Padded never shortens. Each number is set flush
    // right so that it ends under the end of its heading; the widths must follow the header line
    // above.
    lines.push_back(Padded(d.exercise.substr(0, 12), 12) + Right(std::to_string(d.attempts), 8) +
                    Right(std::to_string(d.firstTry + d.secondTry), 9) +
                    Right(std::to_string(d.failed), 8) + Right(std::to_string(d.left), 10) +
                    Right(std::to_string(rate) + " %", 10));
  }
  return lines;
}

}  // namespace zr
