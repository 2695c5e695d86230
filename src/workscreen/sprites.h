// The small moving pictures of the drawing area: the four taquets, the three positioning crosses,
// the dotted correspondence lines and the mitre line. Each is drawn over a saved copy of what it
// covers and removed by putting that copy back, so overlapping sprites come off in the reverse
// order of their drawing, at the coordinates where they were drawn. Every routine gives back the
// painter state it found.
#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace zr {

struct WorkUi;
class ExerciseArena;

// Where the reception point is in each view, in screen pixels. Kept in correspondence: profileY
// follows frontY, planX follows frontX, and planY follows profileX by the mitre relation.
struct CrossSet {
  int16_t frontX = 0;    // cross 1 and taquet 1
  int16_t frontY = 0;    // cross 1 and taquet 2
  int16_t profileX = 0;  // cross 2 and taquet 3
  int16_t profileY = 0;  // cross 2
  int16_t planX = 0;     // cross 3
  int16_t planY = 0;     // cross 3 and taquet 4
};

// A cross at this x or beyond is hidden: neither drawn nor removed.
inline constexpr int kHiddenCrossX = 999;

// The start positions of an arrangement (the view origins); all 0 for an arrangement outside 1..4.
CrossSet InitialCrossSet(int arrangement);
// planY from profileX: profileX + 53 in arrangements 1 and 4, 479 - profileX in 2 and 3.
int PlanYOf(int profileX, int arrangement);

// Fill colours of taquets 1..4 ([0] unused): 7 not lit, 1 lit.
using TaquetColours = std::array<uint8_t, 5>;

// The sprites' state and their background buffers. The buffers come from the exercise's arena:
// they are valid from SetUpTaquets until the arena is next emptied.
struct SpriteState {
  CrossSet crosses;                  // the current positions
  bool saveTaquetBackground = true;  // drawing a taquet refreshes its background buffer
  uint8_t areaColour = 0;            // background of the drawing area, for EraseMitreLine
  std::array<std::span<uint8_t>, 5> taquetBackground;  // [1..4]: 9×10 each
  std::span<uint8_t> frontColumn;                      // column x = frontX, y 55..474
  std::span<uint8_t> frontRow;                         // row y = frontY, x 10..421
  std::span<uint8_t> profileColumn;                    // column x = profileX, y 55..474
  std::span<uint8_t> planRow;                          // row y = planY, x 10..421
  std::array<std::span<uint8_t>, 4> crossBar;          // [1..3]: the 13-pixel horizontal bars
  std::array<std::span<uint8_t>, 4> crossPost;         // [1..3]: the 13-pixel vertical bars
};

// Per exercise: the start positions, the background buffers from `arena`, the four taquets.
void SetUpTaquets(WorkUi& ui, ExerciseArena& arena, int arrangement, const TaquetColours& lit);

// Taquets. The caller hides the pointer. Top taquets are 1 and 3, left ones 2 and 4.
void DrawTopTaquet(WorkUi& ui, int x, int k, int colour);
void DrawLeftTaquet(WorkUi& ui, int y, int k, int colour);
void DrawTaquets(WorkUi& ui, int frontX, int frontY, int profileX, int planY,
                 const TaquetColours& lit);
void EraseTopTaquet(WorkUi& ui, int x, int k);
void EraseLeftTaquet(WorkUi& ui, int y, int k);
void EraseTaquets(WorkUi& ui, int frontX, int frontY, int profileX, int planY);

// Correspondence lines: dotted, colour 7. These hide the pointer and leave it hidden. The ones
// that take profileX store planY from it.
void DrawFrontColumnLine(WorkUi& ui, int x);
void DrawFrontRowLine(WorkUi& ui, int y);
void DrawFrontLines(WorkUi& ui, int x, int y);
void DrawOtherLines(WorkUi& ui, int profileX, int arrangement);
void DrawMitreLine(WorkUi& ui, int arrangement);
void DrawAllLines(WorkUi& ui, int frontX, int frontY, int profileX, int arrangement);
void EraseFrontColumnLine(WorkUi& ui, int x);
void EraseFrontRowLine(WorkUi& ui, int y);
void EraseOtherLines(WorkUi& ui, int profileX, int arrangement);
// The mitre line has no saved background: it is drawn over in the area's colour.
void EraseMitreLine(WorkUi& ui, int arrangement);
enum class WithMitre : uint8_t { No, Yes };
void EraseAllLines(WorkUi& ui, int frontX, int frontY, int profileX, int arrangement,
                   WithMitre mitre);

// The three crosses in colour 12. The caller hides the pointer.
void DrawCrosses(WorkUi& ui, int x1, int y1, int x2, int y2, int x3, int y3);
void EraseCrosses(WorkUi& ui, int x1, int y1, int x2, int y2, int x3, int y3);
void DrawCrosses(WorkUi& ui, const CrossSet& c);
void EraseCrosses(WorkUi& ui, const CrossSet& c);

}  // namespace zr
