// Loading, sorting and paging the list of results files, and the keys that move over it.
#include "viewer/results_list.h"

#include <algorithm>
#include <utility>

#include "platform/cp850.h"
#include "toolkit/key_codes.h"
#include "viewer/viewer_layout.h"

namespace zr {

void SortByName(std::vector<FolderEntry>& entries) {
  const int count = static_cast<int>(entries.size());
  auto at = [&entries](int i) -> FolderEntry& { return entries[static_cast<std::size_t>(i - 1)]; };
  int gap = count;
  // The round of gap 0 compares every entry with itself and cannot swap: the rounds end there.
  for (gap /= 2; gap > 0; gap /= 2) {
    bool swapped = true;
    while (swapped) {
      swapped = false;
      for (int i = 1; i <= count - gap; ++i) {
        if (at(i + gap).name < at(i).name) {
          std::swap(at(i), at(i + gap));
          swapped = true;
        }
      }
    }
  }
}

void LoadResultsList(ResultsList& list, const std::string& folder) {
  list.entries = ListRegularFiles(folder, "*.NOT");
  if (list.Count() > kViewer.capacity)
    list.entries.resize(static_cast<std::size_t>(kViewer.capacity));
  SortByName(list.entries);
}

EntryCell CellOfEntry(int e) {
  const int p = (e - 1) % kViewer.pageSize;
  return {(e - 1) / kViewer.pageSize, kViewer.columnCells * (p / kViewer.rowsPerColumn) + 1,
          kViewer.rowCells * (p % kViewer.rowsPerColumn) + 1};
}

int FirstOfPage(int e) {
  return (e - 1) / kViewer.pageSize * kViewer.pageSize + 1;
}

std::string ListedName(std::string_view fileName) {
  const std::size_t extension = static_cast<std::size_t>(kViewer.extensionLength);
  std::string_view name =
      fileName.size() > extension ? fileName.substr(0, fileName.size() - extension) : "";
  // A name given on the disk in UTF-8 (a file renamed by hand) is drawn in the screen's code
  // page, so the cut counts characters, never bytes of one.
  const std::string shown = StoredTextAsCp850(name);
  return shown.substr(0, std::min(shown.size(), static_cast<std::size_t>(kViewer.nameCells)));
}

KeyStep TakeListKey(int key, int s, int count) {
  KeyStep step{ListAction::None, s};
  int& a = step.selection;
  switch (key) {
    case kKeyDown:
      a = s + 1;
      break;
    case kKeyUp:
      a = s - 1;
      break;
    case kKeyRight:
      a = s + kViewer.rowsPerColumn;
      break;
    case kKeyLeft:
      a = s - kViewer.rowsPerColumn;
      break;
    case kKeyPgDn:
      a = s + kViewer.pageSize;
      break;
    case kKeyPgUp:
      a = s - kViewer.pageSize;
      break;
    case kKeyHome:
      a = FirstOfPage(s);
      break;
    case kKeyEnd:
      a = FirstOfPage(s) + kViewer.pageSize - 1;
      break;
    case kKeyCtrlHome:
      a = 1;
      break;
    case kKeyCtrlEnd:
      a = count;
      break;
    case kKeyEnter:
      step.action = ListAction::Report;
      break;
    case kKeyDel:
      step.action = ListAction::Delete;
      break;
    case kKeyF1:
    case '?':
      step.action = ListAction::Guide;
      break;
    case 'H':
    case 'h':
      step.action = ListAction::History;
      break;
    case 'S':
    case 's':
      step.action = ListAction::Summary;
      break;
    case kKeyEsc:
    case 'Q':
    case 'q':
    case kKeyAltF4:
      step.action = ListAction::Quit;
      break;
    default:
      break;
  }
  if (a < 1) a = 1;
  if (a > count) a = count;
  return step;
}

}  // namespace zr
