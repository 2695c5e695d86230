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
  int capacity;            // results files listed at most
  int pageSize;            // entries of one page
  int rowsPerColumn;       // entries of one column of a page
  int columnCells;         // cells from one column's first cell to the next
  int rowCells;            // cells from one row to the next
  int cellSize;            // pixels of a character cell, across and down
  int nameCells;           // characters of a name the list shows (without its extension)
  int extensionLength;     // the point and the extension removed from a name for the list
  Rect listViewport;       // where the list is drawn, in screen pixels, without clipping
  int highlightLeft;       // the highlight spans 8·col + left .. 8·col + right
  int highlightRight;      //
  int highlightTop;        // and 8·row + top .. 8·row + bottom
  int highlightBottom;     //
  int listColour;          // names of the list, and the highlight's bar
  int highlightText;       // a name on the highlight
  int frameColour;         // the title band
  PlacedBox windowPlate;   // the plate at the left of the title band
  Rect windowMark;         // the small box on it: its bar, outlined in colour 15, shadowed in 8
  PlacedBox noticePlate;   // the plate at the right of the title band
  PlacedBox well;          // the sunken well behind the list
  int boxX, boxY;          // the centre of every box of the viewer
  int boxColour;           // the boxes' title band
  int reportColour;        // the report box's title band
  int manyFiles;           // more entries than this show the count warning at start
  int essaiColour;         // names of demonstration sessions in the list
  Rect statusLine;         // the line under the well that tells the highlighted entry
  int statusColour;        // its text, on the frame's grey
  int statusBack;          //
  PlacedBox historyPlate;  // the plates of the title band naming the keys of the two views
  PlacedBox summaryPlate;  //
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
    .essaiColour = 8,
    .statusLine = {8, 472, 631, 479},
    .statusColour = 15,
    .statusBack = 7,
    .historyPlate = {24, -1, 131, 17},
    .summaryPlate = {425, -1, 115, 17},
};

// The pupil's history and the class summary, drawn in the well in place of the list: text lines
// of 8-pixel characters, a chart, a histogram and tables.
struct ClassViewsLayout {
  int left;             // left column of the texts
  int headingY;         // top of the heading line
  int lineStep;         // from one text line to the next
  int headingColour;    // the heading
  int textColour;       // every other text
  Rect chart;           // the history's chart: its plotting area, axes on its left and bottom
  int noteMax;          // the note axis: 0 .. noteMax, a grid line every noteGrid
  int noteGrid;         //
  int levelMax;         // the level axis on the right: 0 .. levelMax
  int gridColour;       // grid lines
  int axisColour;       // axes and their figures
  int noteColour;       // the notes' line and marks
  int markHalf;         // half the side of a note's mark
  int levelColour;      // the arrival levels' bars
  int levelEdge;        // their outline
  int barMaxWidth;      // a bar is at most this wide, and leaves a gap of barGap
  int barGap;           //
  int dateLabelWidth;   // room a date under the chart takes; fewer dates are written when crowded
  int axisGap;          // from an axis to its figures, and from the chart's bottom to the dates
  int axisTitleShift;   // the axes' titles stand this far out of the chart's sides
  int legendSwatch;     // the legend: the width of a colour sample, the gap to its text, and
  int legendTextGap;    // the gap to the next sample
  int legendItemGap;    //
  int noteLineTop;      // the note's sample, a short thick line, rows noteLineTop..noteLineBottom
  int noteLineBottom;   // of the legend's text line
  int legendY;          // the legend under the chart
  int tableY;           // top of the history's table of sessions
  int tableRows;        // sessions the table shows (the latest)
  Rect histogram;       // the summary's histogram of arrival levels
  int histogramColour;  // its bars
  int histogramGap;     // between two bars, and from the axis to the levels under it
  int declineX;         // the column of the pupils whose notes went down
  int declineRows;      // names it shows
  int drawingsY;        // top of the table of the least successful drawings
  int drawingsRows;     // drawings it shows
};

inline constexpr ClassViewsLayout kClassViews = {
    .left = 24,
    .headingY = 38,
    .lineStep = 12,
    .headingColour = 1,
    .textColour = 15,
    .chart = {64, 84, 584, 274},
    .noteMax = 20,
    .noteGrid = 5,
    .levelMax = 7,
    .gridColour = 7,
    .axisColour = 15,
    .noteColour = 1,
    .markHalf = 2,
    .levelColour = 7,
    .levelEdge = 8,
    .barMaxWidth = 18,
    .barGap = 2,
    .dateLabelWidth = 48,
    .axisGap = 6,
    .axisTitleShift = 24,
    .legendSwatch = 12,
    .legendTextGap = 18,
    .legendItemGap = 24,
    .noteLineTop = 2,
    .noteLineBottom = 4,
    .legendY = 300,
    .tableY = 320,
    .tableRows = 11,
    .histogram = {40, 128, 296, 270},
    .histogramColour = 1,
    .histogramGap = 6,
    .declineX = 340,
    .declineRows = 10,
    .drawingsY = 316,
    .drawingsRows = 10,
};

}  // namespace zr
