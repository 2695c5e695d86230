// The list of results files RELEVO walks: loading and the diminishing-gap sort, the pages of
// columns and rows, and what each key does to the selection.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder_entries.h"

namespace zr {

// The results files of the folder, numbered from 1, and the selected one.
struct ResultsList {
  std::vector<FolderEntry> entries;  // at most kViewer.capacity, in byte order of their names
  int selected = 1;                  // the highlighted entry, 1..count (1 when the list is empty)

  int Count() const { return static_cast<int>(entries.size()); }
  // Entry e, counted from 1.
  const FolderEntry& Entry(int e) const { return entries[static_cast<std::size_t>(e - 1)]; }
};

// Sorts by byte-wise comparison of the names (a prefix before the longer name): the gap starts at
// the count and is halved each round, and each round makes passes swapping entries a gap apart
// until a pass swaps nothing.
void SortByName(std::vector<FolderEntry>& entries);

// Empties the list and fills it with the first kViewer.capacity regular files "*.NOT" of `folder`,
// sorted. The selection is left as it was.
void LoadResultsList(ResultsList& list, const std::string& folder);

// Where entry e (from 1) lies: its page (from 0) and its first character cell (from 1).
struct EntryCell {
  int page;  // (e − 1) div 189
  int col;   // 10 · (p div 27) + 1, p being the entry's place on its page from 0
  int row;   // 2 · (p mod 27) + 1
};
EntryCell CellOfEntry(int e);
// The first entry of the page of entry e.
int FirstOfPage(int e);

// The name as the list shows it: without its point and extension, at most eight characters.
std::string ListedName(std::string_view fileName);

enum class ListAction : uint8_t {
  None,     // the key does nothing but move the selection (perhaps not at all)
  Report,   // Enter: the report of the selected entry
  Delete,   // Delete: the selected entry, after the question
  Guide,    // F1 or "?": the guide box
  History,  // H: the history of the selected entry's pupil
  Summary,  // S: the summary of the class
  Quit,     // Esc, Q, q or Alt+F4: leave after this step
};

struct KeyStep {
  ListAction action;  // what the key asks for besides the move
  int selection;      // the new selection, within 1..count
};

// What a key code (ReadKeyCode) does with the selection s among `count` entries (count ≥ 1).
KeyStep TakeListKey(int key, int s, int count);

}  // namespace zr
