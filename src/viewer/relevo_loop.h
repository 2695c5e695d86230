// RELEVO from start to end: the screen, the list and its key loop, the report and the deletion.
#pragma once

namespace zr {

struct Relevo;

// Runs the viewer on the results files of r.folder; the exit code (0).
int RunRelevo(Relevo& r);

// Shows the report of the selected entry, then draws its page again with the highlight; when the
// file is gone, loads the list again first. False when no file is left (the no-file box has been
// shown and the program is to end).
bool ShowSelectedReport(Relevo& r);

// Asks whether to delete the selected entry and deletes it on "Oui"; false when no file is left
// (the no-file box has been shown and the program is to end).
bool DeleteSelected(Relevo& r);

}  // namespace zr
