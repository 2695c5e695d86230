// RELEVO's screen: its set-up with the palette, the title band and the well, and the list drawn
// page by page with the highlight of the selected entry.
#pragma once

namespace zr {

struct Relevo;
class Graphics;

// Graphics mode, the mouse pinned to the bottom-right corner and hidden, the palette (entry 0
// white, entry 15 black), the title band with its two plates, and the well.
void SetUpViewerScreen(Relevo& r);

// Sets the palette of the viewer's screens.
void SetViewerPalette(Graphics& g);

// Clears the list viewport to colour 0.
void ClearList(Relevo& r);

// Draws the names of the page of entry e, from its first entry to the last one of the page or of
// the list, without clearing. The painter state is kept.
void DrawPageOf(Relevo& r, int e);

// The highlight of entry e on, or off (the name on the background again).
enum class Highlight : bool { Off, On };
void SetHighlight(Relevo& r, int e, Highlight on);

// Clears the screen and leaves graphics mode.
void CloseViewerScreen(Relevo& r);

}  // namespace zr
