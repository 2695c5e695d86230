// The state of view rendering: where strokes go, how they are coloured, the grid's page and
// selection, and what the preparation box tells the interaction about the card it shows.
#pragma once
#include <cstdint>

#include "workscreen/screen_layout.h"

namespace zr {

// A screen position.
struct ScreenPoint {
  int16_t x = 0;  // column
  int16_t y = 0;  // row
  friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Draw targets: view positions 1..4, the preparation box, grid cells 18..33.
inline constexpr int kTargetTopLeft = 1;
inline constexpr int kTargetTopRight = 2;
inline constexpr int kTargetBottomLeft = 3;
inline constexpr int kTargetBottomRight = 4;
inline constexpr int kTargetPreparationBox = 5;
inline constexpr int kFirstGridCell = 18;
inline constexpr int kSuiteCell = 33;  // the sixteenth cell: "Suite", never a card
inline constexpr int kCardsPerPage = 15;

// The default class colours; the view drawing puts them back after a dimmed pass.
inline constexpr uint8_t kContourColour = 15;
inline constexpr uint8_t kThinColour = 9;
inline constexpr uint8_t kHiddenColour = 2;
inline constexpr uint8_t kAxisColour = 3;
inline constexpr uint8_t kHighlightColour = 12;  // every class while `highlight` is on
inline constexpr uint8_t kDimmedColour = 13;     // every class of a dimmed view

inline constexpr int16_t kNoGroup = 255;  // `selectedGroup` when nothing is shown (no real group)

// The cross's hot zone when there is no cross: off the screen.
inline constexpr Rect kOffScreen{700, 700, 700, 700};

struct RenderState {
  // Where the next primitive draws: 1..4 view positions, 5 the preparation box, 18..33 a grid
  // cell; it picks the origin of ScreenX and ScreenY.
  uint8_t drawTarget = kTargetTopLeft;
  int16_t originLeftX = kOriginLeftX;      // x of the origin of view positions 1 and 3
  int16_t originTopY = kOriginTopY;        // y of the origin of view positions 1 and 2
  int16_t originRightX = kOriginRightX;    // x of the origin of view positions 2 and 4
  int16_t originBottomY = kOriginBottomY;  // y of the origin of view positions 3 and 4

  bool colourByKind = true;    // each line class in its own colour; off: all in contourColour
  bool thickContours = false;  // visible outlines get a second stroke one pixel away
  bool highlight = false;      // every primitive draws in colour 12 (the group under the pointer)
  bool dimmed = false;         // views draw in colour 13 except the groups the pupil pasted

  uint8_t contourColour = kContourColour;  // visible outlines
  uint8_t thinColour = kThinColour;        // thin continuous lines
  uint8_t hiddenColour = kHiddenColour;    // hidden lines
  uint8_t axisColour = kAxisColour;        // axes

  uint8_t gridPage = 0;                 // page of the grid shown, 0 first, 15 cards a page
  uint8_t gridCursor = kFirstGridCell;  // highlighted cell 18..33
  int16_t selectedGroup = kNoGroup;     // group shown in the preparation box; 255 = none
  bool nothingSelected = false;         // the highlighted cell offers nothing to pick
  uint8_t cellColour = 13;              // background of an available card; 0 while highlighted
  uint8_t lastSelectedCell = kFirstGridCell;  // the cell selected last
  uint8_t cursorCellColour = 13;  // background recorded for the highlighted cell: 10 or 13

  bool hideCross = false;       // the cross of the preparation box is not drawn (space bar held)
  Rect prepRect;                // the group drawn in the preparation box; moved while dragging
  Rect prepRectHome;            // prepRect as drawn
  ScreenPoint prepPoint;        // centre of the cross: the card's reference point on the screen
  Rect crossZone = kOffScreen;  // region 0: the 24×24 square around prepPoint
  Rect prepBoxRegion = kPreparationBoxRect;  // region 9, set again after each drawing
};

// What the grid and the preparation box read from the session and from the pupil's work.
struct WorkSettings {
  bool fairCopyOn = false;  // "Mise au net": colourByKind goes back to its opposite afterwards
  int currentLevel = 1;     // 1..7; at 6 and 7 the cross goes under the strokes
  bool formNamesOn = true;  // the form-name label is shown above the preparation box
};

}  // namespace zr
