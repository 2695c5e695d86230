// The viewer's start, key loop, report and deletion.
#include "viewer/relevo_loop.h"

#include <algorithm>

#include "platform/files.h"
#include "session/listed_results.h"
#include "toolkit/input.h"
#include "toolkit/message_box.h"
#include "toolkit/question_box.h"
#include "viewer/class_views.h"
#include "viewer/list_screen.h"
#include "viewer/relevo.h"
#include "viewer/viewer_boxes.h"
#include "viewer/viewer_layout.h"

namespace zr {

namespace {

void Box(Relevo& r, const std::string& title, const MessageLines& lines) {
  MessageBox(r.ui, kViewer.boxX, kViewer.boxY, title, kViewer.boxColour, lines,
             MessageAlign::Centred);
}

// Clears the list and draws the page of the selection with its highlight; false when the list is
// empty, after the no-file box.
bool DrawSelectedPage(Relevo& r) {
  ClearList(r);
  if (r.list.Count() == 0) {
    Box(r, NoFileTitle(), NoFileLines());
    return false;
  }
  DrawPageOf(r, r.list.selected);
  SetHighlight(r, r.list.selected, Highlight::On);
  DrawStatusLine(r);
  return true;
}

// Loads the list again, the selection kept where it still names an entry.
void ReloadList(Relevo& r) {
  LoadResultsList(r.list, r.folder);
  if (r.list.selected > r.list.Count()) r.list.selected = std::max(1, r.list.Count());
}

// Waits for a key; false when the window's close button asked the program to end.
bool WaitKey(Relevo& r, int& key) {
  for (;;) {
    if (r.platform.quitRequested) return false;
    if (KeyPressed(r.ui)) break;
  }
  key = ReadKeyCode(r.ui);
  return true;
}

// Moves the highlight from the selection to entry a, drawing a's page when it is another one.
void MoveSelection(Relevo& r, int a) {
  const int s = r.list.selected;
  SetHighlight(r, s, Highlight::Off);
  if (CellOfEntry(a).page != CellOfEntry(s).page) {
    ClearList(r);
    DrawPageOf(r, a);
  }
  r.list.selected = a;
  SetHighlight(r, a, Highlight::On);
  DrawStatusLine(r);
}

// A class view over the list until a key, then the list again (its files may have changed);
// false when the program is to end.
bool ShowClassView(Relevo& r, bool (*show)(Relevo&)) {
  // The bar of a first-row entry reaches above the list viewport that the view clears.
  SetHighlight(r, r.list.selected, Highlight::Off);
  const bool going = show(r);
  ReloadList(r);
  if (!DrawSelectedPage(r)) return false;
  if (!going) r.leaving = true;
  return true;
}

// One key of the loop; false when the program is to end at once (no file left).
bool TakeKey(Relevo& r, int key) {
  KeyStep step = TakeListKey(key, r.list.selected, r.list.Count());
  switch (step.action) {
    case ListAction::Report:
      if (!ShowSelectedReport(r)) return false;
      break;
    case ListAction::Delete:
      if (!DeleteSelected(r)) return false;
      break;
    case ListAction::Guide:
      Box(r, GuideTitle(), GuideLines());
      FlushKeyboard(r.ui);
      break;
    case ListAction::History:
      if (!ShowClassView(r, ShowHistory)) return false;
      break;
    case ListAction::Summary:
      if (!ShowClassView(r, ShowSummary)) return false;
      break;
    case ListAction::Quit:
      r.leaving = true;
      break;
    case ListAction::None:
      break;
  }
  // The list may have changed under the selection.
  if (step.selection > r.list.Count()) step.selection = r.list.Count();
  MoveSelection(r, step.selection);
  return true;
}

}  // namespace

bool ShowSelectedReport(Relevo& r) {
  const FolderEntry& entry = r.list.Entry(r.list.selected);
  ResultsReport report = FormatListedResultsReport(r.folder, entry, NoteDisplay::Shown, 0);
  if (report.error != kDosOk) {
    // Never the values of another file: say which file cannot be read.
    ShowPaintedOverBox(r.ui, kViewer.boxX, kViewer.boxY, UnreadableTitle(), kViewer.boxColour,
                       UnreadableLines(entry.name, report.error), MessageAlign::Centred);
  } else {
    ShowPaintedOverBox(r.ui, kViewer.boxX, kViewer.boxY, ReportTitle(entry.name, report.lines),
                       kViewer.reportColour, report.lines, MessageAlign::Left);
  }
  FlushKeyboard(r.ui);
  if (report.error == kDosFileNotFound || report.error == kDosPathNotFound) {
    // The file is gone: the list no longer says what the folder holds.
    ReloadList(r);
    return DrawSelectedPage(r);
  }
  DrawPageOf(r, r.list.selected);
  SetHighlight(r, r.list.selected, Highlight::On);
  return true;
}

bool DeleteSelected(Relevo& r) {
  const FolderEntry entry = r.list.Entry(r.list.selected);
  ButtonCaptions captions;
  captions[1] = "Oui";
  captions[2] = "Non";
  bool yes = false;
  QuestionBox(r.ui, kViewer.boxX, kViewer.boxY, CountTitle(), kViewer.boxColour,
              DeleteQuestionLines(entry.name), captions, yes);
  MouseShow(r.ui, false);
  if (!yes) return true;
  // The bar of a first-row entry reaches above the list viewport that is cleared below.
  SetHighlight(r, r.list.selected, Highlight::Off);
  const int error = r.deleteFile ? r.deleteFile(entry.name) : DeleteListedFile(r.folder, entry);
  if (error != kDosOk) {
    Box(r, DeleteFailedTitle(), DeleteFailedLines(entry.name, error));
    // The key that closed the box is no command of the list.
    FlushKeyboard(r.ui);
  }
  ReloadList(r);
  return DrawSelectedPage(r);
}

int RunRelevo(Relevo& r) {
  SetUpViewerScreen(r);
  r.list.selected = 1;
  LoadResultsList(r.list, r.folder);
  if (DrawSelectedPage(r)) {
    Box(r, GuideTitle(), HintLines());
    if (r.list.Count() > kViewer.manyFiles) Box(r, CountTitle(), CountWarningLines(r.list.Count()));
    FlushKeyboard(r.ui);
    int key = 0;
    while (!r.leaving && WaitKey(r, key))
      if (!TakeKey(r, key)) break;
  }
  CloseViewerScreen(r);
  return 0;
}

}  // namespace zr
