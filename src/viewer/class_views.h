// RELEVO's class views over the list: the status line of the highlighted entry, the history of
// its pupil (key H) and the summary of the class (key S).
#pragma once
#include <vector>

#include "viewer/class_folder.h"

namespace zr {

struct Relevo;

// Draws the title band's plates naming the keys of the two views.
void DrawViewPlates(Relevo& r);

// Writes the status line of the selected entry under the well (reads its file).
void DrawStatusLine(Relevo& r);

// Draws the history of `pupil` from its sessions in date order, in the well.
void DrawHistory(Relevo& r, std::string_view pupil,
                 const std::vector<const ClassSession*>& sessions);
// Draws the class summary in the well.
void DrawSummary(Relevo& r, const ClassSummary& summary);

// The history of the selected entry's pupil, or the summary, until a key; false when the window's
// close button asked the program to end. The list is not drawn again here.
bool ShowHistory(Relevo& r);
bool ShowSummary(Relevo& r);

}  // namespace zr
