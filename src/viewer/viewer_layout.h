// The geometry of RELEVO's screen in one table: the list of results files in pages of columns and
// rows of 8 × 8 character cells, its viewport, the highlight, the title band's plates and the
// boxes.
#pragma once
#include "toolkit/rect.h"

namespace zr {

// A framed element drawn from its top-left corner and its size.
struct PlacedBox {
  int x, y;           // top-left corner
  int width, height;  // size in pixels
};

struct ViewerLayout {
  int capacity;           // results files listed at most
  int pageSize;           // entries of one page
  int rowsPerColumn;      // entries of one column of a page
  int columnCells;        // cells from one column's first cell to the next
  int rowCells;           // cells from one row to the next
  int cellSize;           // pixels of a character cell, across and down
  int nameCells;          // characters of a name the list shows (without its extension)
  int extensionLength;    // the point and the extension removed from a name for the list
  Rect listViewport;      // where the list is drawn, in screen pixels, without clipping
  int highlightLeft;      // the highlight spans 8·col + left .. 8·col + right
  int highlightRight;     //
  int highlightTop;       // and 8·row + top .. 8·row + bottom
  int highlightBottom;    //
  int listColour;         // names of the list, and the highlight's bar
  int highlightText;      // a name on the highlight
  int frameColour;        // the title band
  PlacedBox windowPlate;  // the plate at the left of the title band
  Rect windowMark;        // the small box on it: its bar, outlined in colour 15, shadowed in 8
  PlacedBox noticePlate;  // the plate at the right of the title band
  PlacedBox well;         // the sunken well behind the list
  int boxX, boxY;         // the centre of every box of the viewer
  int boxColour;          // the boxes' title band
  int reportColour;       // the report box's title band
  int manyFiles;          // more entries than this show the count warning at start
};

inline constexpr ViewerLayout kViewer = {
    .capacity = 1000,
    .pageSize = 189,
    .rowsPerColumn = 27,
    .columnCells = 10,
    .rowCells = 2,
    .cellSize = 8,
    .nameCells = 8,
    .extensionLength = 4,
    .listViewport = {10, 33, 628, 469},
    .highlightLeft = -2,
    .highlightRight = 64,
    .highlightTop = -10,
    .highlightBottom = 0,
    .listColour = 1,
    .highlightText = 0,
    .frameColour = 1,
    .windowPlate = {-1, -1, 25, 17},
    .windowMark = {8, 6, 16, 9},
    .noticePlate = {540, -1, 99, 17},
    .well = {10, 27, 619, 442},
    .boxX = 320,
    .boxY = 210,
    .boxColour = 14,
    .reportColour = 3,
    .manyFiles = 100,
};

}  // namespace zr
