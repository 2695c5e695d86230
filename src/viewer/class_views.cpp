// Drawing the status line, the history chart and the class summary.
#include "viewer/class_views.h"

#include <algorithm>
#include <cmath>

#include "platform/files.h"
#include "session/listed_results.h"
#include "toolkit/input.h"
#include "toolkit/message_box.h"
#include "toolkit/paint.h"
#include "toolkit/painter_guard.h"
#include "toolkit/widgets.h"
#include "viewer/class_texts.h"
#include "viewer/list_screen.h"
#include "viewer/relevo.h"
#include "viewer/viewer_boxes.h"
#include "viewer/viewer_layout.h"

namespace zr {

namespace {

const ClassViewsLayout& L = kClassViews;

// The text is placed by the style and justification in force, which the caller sets beforehand.
// The colour stays changed afterwards.
void Text(Graphics& g, int x, int y, std::string_view text, int colour) {
  g.SetColor(colour);
  g.OutTextXY(x, y, text);
}

// Lines of text from `y` down, one lineStep apart; the first in `firstColour`.
void TextLines(Graphics& g, int x, int y, const std::vector<std::string>& lines, int firstColour) {
  // The index is counted from the first line, so a heading takes one lineStep like the lines below
  // it.
  for (std::size_t i = 0; i < lines.size(); ++i)
    Text(g, x, y + static_cast<int>(i) * L.lineStep, lines[i], i == 0 ? firstColour : L.textColour);
}

// Screen coordinates, clipped at the well's right and bottom edges; text from its top-left corner.
void StartDrawing(Graphics& g) {
  g.SetViewPort(0, 0, kViewer.listViewport.x2, kViewer.listViewport.y2, Clip::On);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

// The bar is painted first to wipe the previous text, so an empty `text` clears the line.
void WriteStatus(Relevo& r, std::string_view text) {
  Graphics& g = r.ui.g;
  PainterGuard guard(g);
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  const Rect& s = kViewer.statusLine;
  ColourBar(g, kViewer.statusBack, s.x1, s.y1, s.x2, s.y2);
  const std::size_t room = static_cast<std::size_t>((s.x2 - s.x1 + 1) / kViewer.cellSize);
  Text(g, s.x1, s.y1, text.substr(0, room), kViewer.statusColour);
}

// The y of a value on an axis from 0 (the chart's bottom) to `top` (its top).
int AxisY(int value, int top) {
  const Rect& c = L.chart;
  // A value out of range is held at the nearer end, so a damaged record cannot draw outside the
  // chart. Screen y grows downwards, hence the subtraction: on an axis 100 pixels high, 5 out of
  // 20 lies 25 pixels above the bottom.
  value = std::clamp(value, 0, top);
  return c.y2 - static_cast<int>(std::lround(static_cast<double>(value) * (c.y2 - c.y1) / top));
}

// Two scales share the height, notes on the left and levels on the right, both with 0 at the
// bottom. The axes are drawn after the grid so that they cover its ends.
void DrawChartFrame(Graphics& g) {
  const Rect& c = L.chart;
  for (int note = 0; note <= L.noteMax; note += L.noteGrid) {
    const int y = AxisY(note, L.noteMax);
    // The line at 0 is skipped because the bottom axis runs there; its label is still written.
    if (note > 0) ColourLine(g, L.gridColour, c.x1 + 1, y, c.x2, y);
    g.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Centre);
    Text(g, c.x1 - L.axisGap, y, std::to_string(note), L.axisColour);
  }
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Centre);
  for (int level = 1; level <= L.levelMax; ++level)
    Text(g, c.x2 + L.axisGap, AxisY(level, L.levelMax), std::to_string(level), L.axisColour);
  ColourLine(g, L.axisColour, c.x1, c.y1, c.x1, c.y2);
  ColourLine(g, L.axisColour, c.x1, c.y2, c.x2, c.y2);
  ColourLine(g, L.axisColour, c.x2, c.y1, c.x2, c.y2);
  // Back to the top left corner, which the text drawn after the frame counts on.
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

void DrawChart(Graphics& g, const std::vector<const ClassSession*>& sessions) {
  const Rect& c = L.chart;
  DrawChartFrame(g);
  const int n = static_cast<int>(sessions.size());
  // The frame stays empty without sessions; going on would divide by zero.
  if (n == 0) return;
  // Each session gets an equal slot and is drawn at its middle. A chart 600 pixels wide with 12
  // sessions has slots of 50, so the first two centres lie 25 and 75 pixels from the left edge.
  // The slots follow the order of the list, not the time between the dates.
  const double slot = static_cast<double>(c.x2 - c.x1) / n;
  // At least one pixel, so that bars remain visible when the slots are narrower than the gap.
  const int barWidth = std::max(1, std::min(L.barMaxWidth, static_cast<int>(slot) - L.barGap));
  // Dates are thinned out so that they do not overlap: a label 48 pixels wide over slots of 20
  // gives 2.4, rounded up to every third session.
  const int labelEvery = std::max(1, static_cast<int>(std::ceil(L.dateLabelWidth / slot)));
  auto centre = [&](int i) { return c.x1 + static_cast<int>((i + 0.5) * slot); };
  // The bars first, the notes' line over them.
  for (int i = 0; i < n; ++i) {
    const SessionRecord& rec = sessions[static_cast<std::size_t>(i)]->read.record;
    const int x = centre(i) - barWidth / 2;
    const int top = AxisY(rec.arrivalLevel, L.levelMax);
    // A level of 0 puts the top on the axis itself, where there is no height left for a bar. The
    // bars end one pixel above the axis so as not to paint over it.
    if (top < c.y2) {
      ColourBar(g, L.levelColour, x, top, x + barWidth - 1, c.y2 - 1);
      g.SetColor(L.levelEdge);
      g.Rectangle(x, top, x + barWidth - 1, c.y2 - 1);
    }
    if (i % labelEvery == 0) {
      g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Top);
      // The first five characters of the date are the day and the month.
      Text(g, centre(i), c.y2 + L.axisGap, ShortDate(rec).substr(0, 5), L.axisColour);
      g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    }
  }
  // False until the first noted session, which gets a marker but no line to it. Afterwards lastX
  // and lastY hold the latest noted point, so notes 12, none, 9 are joined straight across the
  // middle slot.
  bool linked = false;
  int lastX = 0, lastY = 0;
  for (int i = 0; i < n; ++i) {
    const SessionRecord& rec = sessions[static_cast<std::size_t>(i)]->read.record;
    if (!HasNote(rec)) continue;  // no point: a session without a note breaks no line either
    const int x = centre(i), y = AxisY(rec.note, L.noteMax);
    if (linked) ColourLine(g, L.noteColour, lastX, lastY, x, y);
    ColourBar(g, L.noteColour, x - L.markHalf, y - L.markHalf, x + L.markHalf, y + L.markHalf);
    linked = true, lastX = x, lastY = y;
  }
}

void DrawLegend(Graphics& g) {
  const int y = L.legendY;
  const int h = kViewer.cellSize;
  int x = L.chart.x1;
  ColourBar(g, L.noteColour, x, y + L.noteLineTop, x + L.legendSwatch, y + L.noteLineBottom);
  Text(g, x + L.legendTextGap, y, NoteLegend(), L.textColour);
  // The second item starts after the measured width of the first text, so a change of wording
  // moves it along.
  x += L.legendTextGap + g.TextWidth(NoteLegend()) + L.legendItemGap;
  ColourBar(g, L.levelColour, x, y, x + L.legendSwatch, y + h - 1);
  g.SetColor(L.levelEdge);
  g.Rectangle(x, y, x + L.legendSwatch, y + h - 1);
  Text(g, x + L.legendTextGap, y, LevelLegend(), L.textColour);
}

void DrawHistogram(Graphics& g, const ClassSummary& c) {
  const Rect& h = L.histogram;
  Text(g, h.x1, h.y1 - 2 * L.lineStep, HistogramTitle(), L.headingColour);
  // Element 0 is skipped because levels start at 1. The floor of 1 avoids a division by zero when
  // no pupil has a level.
  const int most = std::max(1, *std::max_element(c.arrival.begin() + 1, c.arrival.end()));
  const double slot = static_cast<double>(h.x2 - h.x1) / L.levelMax;
  const int barWidth = static_cast<int>(slot) - L.histogramGap;
  ColourLine(g, L.axisColour, h.x1, h.y2, h.x2, h.y2);
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Top);
  // The level indexes `arrival`, which has eight elements, so levelMax must not exceed 7.
  for (int level = 1; level <= L.levelMax; ++level) {
    const int count = c.arrival[static_cast<std::size_t>(level)];
    const int x = h.x1 + static_cast<int>((level - 0.5) * slot);
    // The tallest bar stops one lineStep short of the top to leave room for the count above it.
    // With a height of 100, a lineStep of 10 and a highest count of 6, a count of 3 gives a bar of
    // 45 pixels.
    const int top = h.y2 - static_cast<int>(std::lround(static_cast<double>(count) *
                                                        (h.y2 - h.y1 - L.lineStep) / most));
    if (count > 0)
      ColourBar(g, L.histogramColour, x - barWidth / 2, top, x + barWidth / 2, h.y2 - 1);
    // The count is written even when it is 0, just above the axis, although no bar is drawn.
    Text(g, x, top - L.lineStep, std::to_string(count), L.textColour);
    Text(g, x, h.y2 + L.histogramGap, std::to_string(level), L.axisColour);
  }
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
}

// Waits for a key and drops it; false when the window's close button asked the program to end.
bool WaitAnyKey(Relevo& r) {
  for (;;) {
    if (r.platform.quitRequested) return false;
    if (KeyPressed(r.ui)) break;
  }
  // The key that closes the view is taken here, so the list does not act on it as a command.
  ReadKeyCode(r.ui);
  FlushKeyboard(r.ui);
  return true;
}

}  // namespace

void DrawViewPlates(Relevo& r) {
  const PlacedBox& h = kViewer.historyPlate;
  DrawPlate(r.ui, h.x, h.y, h.width, h.height, HistoryPlateCaption());
  const PlacedBox& s = kViewer.summaryPlate;
  DrawPlate(r.ui, s.x, s.y, s.width, s.height, SummaryPlateCaption());
}

void DrawStatusLine(Relevo& r) {
  // An empty list has no selected entry to read; writing an empty text clears what the line showed
  // before.
  if (r.list.Count() == 0) return WriteStatus(r, "");
  const FolderEntry& entry = r.list.Entry(r.list.selected);
  const ResultsRead read = ReadListedResultsFile(r.folder, entry);
  // The same rule as in LoadClassFolder. The two must stay in step, or the status line would mark
  // a session differently from the way the summary counts it.
  const bool essai =
      IsEssaiFile(entry.name) || (read.error == kDosOk && read.record.pupilName == kEssaiName);
  WriteStatus(r, StatusText(entry.name, essai, read));
}

// The chart draws every session passed in, while the table below keeps only the latest
// L.tableRows. Both rely on the sessions being in date order.
void DrawHistory(Relevo& r, std::string_view pupil,
                 const std::vector<const ClassSession*>& sessions) {
  ClearList(r);
  Graphics& g = r.ui.g;
  PainterGuard guard(g);
  StartDrawing(g);
  TextLines(g, L.left, L.headingY, HistoryHeading(pupil, sessions), L.headingColour);
  Text(g, L.chart.x1 - L.axisTitleShift, L.chart.y1 - L.lineStep - L.axisGap, "Note", L.axisColour);
  g.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Top);
  Text(g, L.chart.x2 + L.axisTitleShift, L.chart.y1 - L.lineStep - L.axisGap, "Niveau",
       L.axisColour);
  // "Niveau" was set flush right to end near the right axis; the drawing that follows expects text
  // from its top left corner again.
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  DrawChart(g, sessions);
  DrawLegend(g);
  TextLines(g, L.left, L.tableY, HistoryTable(sessions, L.tableRows), L.headingColour);
}

void DrawSummary(Relevo& r, const ClassSummary& summary) {
  ClearList(r);
  Graphics& g = r.ui.g;
  PainterGuard guard(g);
  StartDrawing(g);
  TextLines(g, L.left, L.headingY, SummaryHeading(summary), L.headingColour);
  DrawHistogram(g, summary);
  // This column starts at the same height as the histogram's title, so the two headings stand side
  // by side.
  TextLines(g, L.declineX, L.histogram.y1 - 2 * L.lineStep, DeclineLines(summary, L.declineRows),
            L.headingColour);
  TextLines(g, L.left, L.drawingsY, DrawingLines(summary, L.drawingsRows), L.headingColour);
}

bool ShowHistory(Relevo& r) {
  const FolderEntry& entry = r.list.Entry(r.list.selected);
  const ResultsRead read = ReadListedResultsFile(r.folder, entry);
  // Without a readable record there is no pupil name to look up, so a box gives the reason
  // instead. The result is still true unless the program was asked to end.
  if (read.error != kDosOk) {
    ShowPaintedOverBox(r.ui, kViewer.boxX, kViewer.boxY, UnreadableTitle(), kViewer.boxColour,
                       UnreadableLines(entry.name, read.error), MessageAlign::Centred);
    FlushKeyboard(r.ui);
    return !r.platform.quitRequested;
  }
  // The list must stay alive while the history is drawn, because PupilSessions returns pointers
  // into it. The folder is read again at each call, so the view shows the files as they are now.
  const std::vector<ClassSession> sessions = LoadClassFolder(r.folder);
  DrawHistory(r, read.record.pupilName, PupilSessions(sessions, read.record.pupilName));
  WriteStatus(r, ViewStatusText());
  return WaitAnyKey(r);
}

bool ShowSummary(Relevo& r) {
  // The summary holds its own copies of the names and figures, so nothing in it depends on the
  // loaded sessions once it is made.
  DrawSummary(r, SummariseClass(LoadClassFolder(r.folder)));
  WriteStatus(r, ViewStatusText());
  return WaitAnyKey(r);
}

}  // namespace zr
