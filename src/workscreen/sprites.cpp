// Taquets, positioning crosses, correspondence lines and the mitre line over saved backgrounds.
#include "workscreen/sprites.h"

#include <cassert>

#include "platform/arena.h"
#include "toolkit/input.h"
#include "workscreen/work_ui.h"

namespace zr {

namespace {

// The drawing area the lines cross, and the tracks of the taquets.
constexpr int kAreaLeft = 10, kAreaRight = 421, kAreaTop = 55, kAreaBottom = 474;
// Top taquets fill rows 45 to 54, ending just above the drawing area, and left taquets fill
// columns 0 to 9, just beside it, so neither kind overlaps the strips saved for the lines.
constexpr int kTopTrack = 45;
constexpr int kCrossArm = 6;

struct Segment {
  int x1, y1, x2, y2;
};

// The mitre line lies in the quadrant that holds no view.
constexpr std::array<Segment, 5> kMitreLines = {{
    {0, 0, 0, 0},
    {220, 273, 420, 473},
    {206, 273, 6, 473},
    {220, 259, 420, 59},
    {206, 259, 6, 59},
}};

// Guards the tables indexed by arrangement, whose entry 0 is only a filler of zeros.
bool KnownArrangement(int arrangement) {
  return arrangement >= 1 && arrangement <= 4;
}

// The arena owns the memory, so nothing here frees it and a span must not be used once the arena
// is emptied. The cross buffers are sized at the origin and filled elsewhere, which relies on
// ImageSize depending on the extent of the rectangle and not on its position.
std::span<uint8_t> Allocate(ExerciseArena& arena, int x1, int y1, int x2, int y2) {
  const std::size_t size = Graphics::ImageSize(x1, y1, x2, y2);
  auto* bytes = static_cast<uint8_t*>(arena.Resource()->allocate(size, 1));
  std::span<uint8_t> buffer(bytes, size);
  std::fill(buffer.begin(), buffer.end(), uint8_t{0});
  return buffer;
}

void Capture(Graphics& g, std::span<uint8_t> buffer, int x1, int y1, int x2, int y2) {
  g.GetImage(x1, y1, x2, y2, buffer);
}

// Takes only the top-left corner, because the extent comes from the image in the buffer. Copy mode
// replaces the pixels outright.
void Restore(Graphics& g, std::span<const uint8_t> buffer, int x, int y) {
  g.PutImage(x, y, buffer, WriteMode::Copy);
}

// Draws dotted colour 7 lines and gives the caller's painter state back.
class DottedPen {
 public:
  // save_ is initialised before the body runs, so it holds the caller's style and colour, and its
  // destructor puts them back. The line routines build the pen before they capture, so that the
  // pointer is already hidden and does not end up in a saved background.
  explicit DottedPen(WorkUi& ui) : g_(ui.g), save_(ui.g) {
    MouseShow(ui, false);
    g_.SetLineStyle(LineStyle::Dotted);
    g_.SetColor(7);
  }
  void Line(int x1, int y1, int x2, int y2) { g_.Line(x1, y1, x2, y2); }

 private:
  Graphics& g_;
  PainterSave save_;
};

// Joins each point to the next, so n points give n - 1 lines and a single point draws nothing.
void Polyline(Graphics& g, std::initializer_list<std::array<int, 2>> points) {
  const std::array<int, 2>* previous = nullptr;
  for (const auto& p : points) {
    if (previous) g.Line((*previous)[0], (*previous)[1], p[0], p[1]);
    previous = &p;
  }
}

SpriteState& Sprites(WorkUi& ui) {
  return ui.work.sprites;
}

// The two branches of the other views' lines: from the profile view to the mitre line and from
// the mitre line to the plan view.
void DrawBranches(DottedPen& pen, int p, int planY, int arrangement) {
  // The two branches meet at (p, planY), a point of the mitre line. The profile view is in the
  // upper half in arrangements 1 and 2, so its branch comes down from the top edge; otherwise it
  // comes up from the bottom edge.
  if (arrangement == 1 || arrangement == 2)
    pen.Line(p, kAreaTop, p, planY);
  else
    pen.Line(p, planY, p, kAreaBottom);
  // The plan view is on the left in arrangements 1 and 3, so the row runs to the left edge;
  // otherwise it runs to the right edge.
  if (arrangement == 1 || arrangement == 3)
    pen.Line(kAreaLeft, planY, p, planY);
  else
    pen.Line(p, planY, kAreaRight, planY);
}

}  // namespace

CrossSet InitialCrossSet(int arrangement) {
  struct Start {
    int16_t frontX, frontY, profileX, planY;
  };
  constexpr std::array<Start, 5> kStarts = {{
      {0, 0, 0, 0},
      {106, 159, 320, 373},
      {320, 159, 106, 373},
      {106, 373, 320, 159},
      {320, 373, 106, 159},
  }};
  // An unknown arrangement falls back to row 0 instead of indexing past the table.
  const Start s =
      kStarts[KnownArrangement(arrangement) ? static_cast<std::size_t>(arrangement) : 0];
  CrossSet c;
  c.frontX = c.planX = s.frontX;
  c.frontY = c.profileY = s.frontY;
  c.profileX = s.profileX;
  c.planY = s.planY;
  return c;
}

// The formula is the equation of the mitre line. In arrangement 1 the line starts at (220, 273), a
// difference of 53, and profileX 320 gives 373; in arrangement 2 it starts at (206, 273), a sum of
// 479, and profileX 106 gives 373. Both results match the start table.
int PlanYOf(int profileX, int arrangement) {
  assert(KnownArrangement(arrangement) && "arrangements are 1..4");
  return arrangement == 2 || arrangement == 3 ? 479 - profileX : profileX + 53;
}

// Must run before the other draw and erase routines that use the buffers, since it is what
// allocates them. It does not hide the pointer itself.
void SetUpTaquets(WorkUi& ui, ExerciseArena& arena, int arrangement, const TaquetColours& lit) {
  Graphics& g = ui.g;
  SpriteState& s = Sprites(ui);
  s.crosses = InitialCrossSet(arrangement);
  const CrossSet& c = s.crosses;
  auto top = [&](int k, int x) {
    s.taquetBackground[static_cast<std::size_t>(k)] = Allocate(arena, x - 4, 45, x + 4, 54);
    Capture(g, s.taquetBackground[static_cast<std::size_t>(k)], x - 4, 45, x + 4, 54);
  };
  auto left = [&](int k, int y) {
    s.taquetBackground[static_cast<std::size_t>(k)] = Allocate(arena, 0, y - 4, 9, y + 4);
    Capture(g, s.taquetBackground[static_cast<std::size_t>(k)], 0, y - 4, 9, y + 4);
  };
  // The line strips are captured although no line is drawn yet, so their buffers already hold the
  // picture at the start positions.
  auto column = [&](std::span<uint8_t>& buffer, int x) {
    buffer = Allocate(arena, x, kAreaTop, x, kAreaBottom);
    Capture(g, buffer, x, kAreaTop, x, kAreaBottom);
  };
  auto row = [&](std::span<uint8_t>& buffer, int y) {
    buffer = Allocate(arena, kAreaLeft, y, kAreaRight, y);
    Capture(g, buffer, kAreaLeft, y, kAreaRight, y);
  };
  top(1, c.frontX);
  column(s.frontColumn, c.frontX);
  left(2, c.frontY);
  row(s.frontRow, c.frontY);
  top(3, c.profileX);
  column(s.profileColumn, c.profileX);
  left(4, c.planY);
  row(s.planRow, c.planY);
  // Comes after the captures above, so that the buffers hold the bare tracks and not the taquets.
  DrawTaquets(ui, c.frontX, c.frontY, c.profileX, c.planY, lit);
  // Only the size matters here: 0 to 12 is 13 pixels, an arm of 6 on both sides of the centre.
  // DrawCrosses fills these buffers.
  for (int i = 1; i <= 3; ++i) {
    s.crossBar[static_cast<std::size_t>(i)] = Allocate(arena, 0, 0, 2 * kCrossArm, 0);
    s.crossPost[static_cast<std::size_t>(i)] = Allocate(arena, 0, 0, 0, 2 * kCrossArm);
  }
}

// Draws a marker whose tip points down at (x, 54), with a black upper left edge and colour 8 on
// the right and lower edges. The number k only selects the background buffer; the position comes
// from x alone.
void DrawTopTaquet(WorkUi& ui, int x, int k, int colour) {
  assert((k == 1 || k == 3) && "the top taquets are 1 and 3");
  Graphics& g = ui.g;
  PainterSave save(g);
  // Repainting a taquet in place, for instance in another colour, needs this flag off; otherwise
  // the taquet itself would be saved as its own background.
  if (Sprites(ui).saveTaquetBackground)
    Capture(g, Sprites(ui).taquetBackground[static_cast<std::size_t>(k)], x - 4, kTopTrack, x + 4,
            kTopTrack + 9);
  g.SetLineStyle(LineStyle::Solid);
  g.SetColor(0);
  Polyline(g, {{x - 4, 49}, {x - 4, 45}, {x + 3, 45}});
  g.SetColor(8);
  Polyline(g, {{x + 3, 45}, {x + 4, 46}, {x + 4, 50}, {x, 54}, {x - 4, 50}});
  Polyline(g, {{x + 3, 45}, {x + 3, 50}, {x, 53}});
  g.SetColor(colour);
  // Each column stops just inside the sloping edges. For x = 106, column 103 is filled from row 46
  // to 50, and columns 105 and 106 down to 52, above the tip.
  constexpr std::array<int, 6> kBottoms = {50, 51, 52, 52, 51, 50};  // columns x-3 .. x+2
  for (int i = 0; i < 6; ++i)
    g.Line(x - 3 + i, 46, x - 3 + i, kBottoms[static_cast<std::size_t>(i)]);
}

// The same marker turned to point right, with its tip at (9, y). The saving flag works as in
// DrawTopTaquet.
void DrawLeftTaquet(WorkUi& ui, int y, int k, int colour) {
  assert((k == 2 || k == 4) && "the left taquets are 2 and 4");
  Graphics& g = ui.g;
  PainterSave save(g);
  if (Sprites(ui).saveTaquetBackground)
    Capture(g, Sprites(ui).taquetBackground[static_cast<std::size_t>(k)], 0, y - 4, 9, y + 4);
  g.SetLineStyle(LineStyle::Solid);
  g.SetColor(0);
  Polyline(g, {{0, y + 3}, {0, y - 4}, {5, y - 4}});
  g.SetColor(8);
  Polyline(g, {{5, y - 4}, {9, y}, {5, y + 4}, {0, y + 4}});
  Polyline(g, {{8, y}, {5, y + 3}, {1, y + 3}});
  Polyline(g, {{8, y - 1}, {5, y + 2}});
  g.SetColor(colour);
  // For y = 159, row 156 is filled from column 1 to 5, and rows 158 and 159 to column 7.
  constexpr std::array<int, 6> kRights = {5, 6, 7, 7, 6, 5};  // rows y-3 .. y+2
  for (int i = 0; i < 6; ++i) g.Line(1, y - 3 + i, kRights[static_cast<std::size_t>(i)], y - 3 + i);
}

void DrawTaquets(WorkUi& ui, int frontX, int frontY, int profileX, int planY,
                 const TaquetColours& lit) {
  DrawTopTaquet(ui, frontX, 1, lit[1]);
  DrawLeftTaquet(ui, frontY, 2, lit[2]);
  DrawTopTaquet(ui, profileX, 3, lit[3]);
  DrawLeftTaquet(ui, planY, 4, lit[4]);
}

// x is where the taquet was drawn. When moving one, erase it before drawing it at the new place,
// because drawing may overwrite the same buffer.
void EraseTopTaquet(WorkUi& ui, int x, int k) {
  Restore(ui.g, Sprites(ui).taquetBackground[static_cast<std::size_t>(k)], x - 4, kTopTrack);
}

void EraseLeftTaquet(WorkUi& ui, int y, int k) {
  Restore(ui.g, Sprites(ui).taquetBackground[static_cast<std::size_t>(k)], 0, y - 4);
}

void EraseTaquets(WorkUi& ui, int frontX, int frontY, int profileX, int planY) {
  EraseTopTaquet(ui, frontX, 1);
  EraseLeftTaquet(ui, frontY, 2);
  EraseTopTaquet(ui, profileX, 3);
  EraseLeftTaquet(ui, planY, 4);
}

void DrawFrontColumnLine(WorkUi& ui, int x) {
  DottedPen pen(ui);
  Capture(ui.g, Sprites(ui).frontColumn, x, kAreaTop, x, kAreaBottom);
  pen.Line(x, kAreaTop, x, kAreaBottom);
}

void DrawFrontRowLine(WorkUi& ui, int y) {
  DottedPen pen(ui);
  Capture(ui.g, Sprites(ui).frontRow, kAreaLeft, y, kAreaRight, y);
  pen.Line(kAreaLeft, y, kAreaRight, y);
}

// Both strips are saved before either line is drawn, so neither holds a dot of the other and they
// can be put back in either order. Two separate calls would save the first line's dot at the
// crossing in the second strip.
void DrawFrontLines(WorkUi& ui, int x, int y) {
  DottedPen pen(ui);
  Capture(ui.g, Sprites(ui).frontColumn, x, kAreaTop, x, kAreaBottom);
  Capture(ui.g, Sprites(ui).frontRow, kAreaLeft, y, kAreaRight, y);
  pen.Line(x, kAreaTop, x, kAreaBottom);
  pen.Line(kAreaLeft, y, kAreaRight, y);
}

void DrawOtherLines(WorkUi& ui, int p, int arrangement) {
  SpriteState& s = Sprites(ui);
  DottedPen pen(ui);
  const int planY = PlanYOf(p, arrangement);
  // Only planY is stored; crosses.profileX is left as it was, even when p differs from it.
  s.crosses.planY = static_cast<int16_t>(planY);
  // The whole column and row are saved although only the branches are drawn.
  Capture(ui.g, s.profileColumn, p, kAreaTop, p, kAreaBottom);
  Capture(ui.g, s.planRow, kAreaLeft, planY, kAreaRight, planY);
  DrawBranches(pen, p, planY, arrangement);
}

void DrawMitreLine(WorkUi& ui, int arrangement) {
  if (!KnownArrangement(arrangement)) return;
  DottedPen pen(ui);
  const Segment& m = kMitreLines[static_cast<std::size_t>(arrangement)];
  pen.Line(m.x1, m.y1, m.x2, m.y2);
}

void DrawAllLines(WorkUi& ui, int fx, int fy, int p, int arrangement) {
  SpriteState& s = Sprites(ui);
  Graphics& g = ui.g;
  {
    DottedPen pen(ui);
    const int planY = PlanYOf(p, arrangement);
    s.crosses.planY = static_cast<int16_t>(planY);
    // All four strips are saved before the first line, so none contains a line drawn by this call,
    // and EraseAllLines need not reverse the drawing order.
    Capture(g, s.frontColumn, fx, kAreaTop, fx, kAreaBottom);
    Capture(g, s.frontRow, kAreaLeft, fy, kAreaRight, fy);
    Capture(g, s.profileColumn, p, kAreaTop, p, kAreaBottom);
    Capture(g, s.planRow, kAreaLeft, planY, kAreaRight, planY);
    pen.Line(fx, kAreaTop, fx, kAreaBottom);
    pen.Line(kAreaLeft, fy, kAreaRight, fy);
    DrawBranches(pen, p, planY, arrangement);
  }
  DrawMitreLine(ui, arrangement);
}

void EraseFrontColumnLine(WorkUi& ui, int x) {
  MouseShow(ui, false);
  Restore(ui.g, Sprites(ui).frontColumn, x, kAreaTop);
}

void EraseFrontRowLine(WorkUi& ui, int y) {
  MouseShow(ui, false);
  Restore(ui.g, Sprites(ui).frontRow, kAreaLeft, y);
}

// Works out planY again rather than taking the stored one, so p and arrangement must be those used
// for drawing, or the strips land in the wrong place.
void EraseOtherLines(WorkUi& ui, int p, int arrangement) {
  SpriteState& s = Sprites(ui);
  MouseShow(ui, false);
  s.crosses.planY = static_cast<int16_t>(PlanYOf(p, arrangement));
  Restore(ui.g, s.planRow, kAreaLeft, s.crosses.planY);
  Restore(ui.g, s.profileColumn, p, kAreaTop);
}

void EraseMitreLine(WorkUi& ui, int arrangement) {
  if (!KnownArrangement(arrangement)) return;
  Graphics& g = ui.g;
  MouseShow(ui, false);
  PainterSave save(g);
  // Solid, although the line was drawn dotted, so that its dots are covered wherever they fell.
  // Anything else under the line also turns to areaColour, which must therefore match the
  // background.
  g.SetLineStyle(LineStyle::Solid);
  g.SetColor(Sprites(ui).areaColour);
  const Segment& m = kMitreLines[static_cast<std::size_t>(arrangement)];
  g.Line(m.x1, m.y1, m.x2, m.y2);
}

void EraseAllLines(WorkUi& ui, int fx, int fy, int p, int arrangement, WithMitre mitre) {
  EraseFrontColumnLine(ui, fx);
  EraseFrontRowLine(ui, fy);
  EraseOtherLines(ui, p, arrangement);
  if (mitre == WithMitre::Yes) EraseMitreLine(ui, arrangement);
}

// Each cross is saved just before it is drawn, so the buffers of a later cross can contain pixels
// of an earlier one that it overlaps.
void DrawCrosses(WorkUi& ui, int x1, int y1, int x2, int y2, int x3, int y3) {
  Graphics& g = ui.g;
  SpriteState& s = Sprites(ui);
  const std::array<std::array<int, 2>, 3> at = {{{x1, y1}, {x2, y2}, {x3, y3}}};
  PainterSave save(g);
  g.SetLineStyle(LineStyle::Solid);
  g.SetColor(12);
  for (std::size_t i = 1; i <= 3; ++i) {
    const int x = at[i - 1][0], y = at[i - 1][1];
    // A hidden cross keeps its old buffer contents, so erasing must be given the same hidden x.
    // Its y is not looked at.
    if (x >= kHiddenCrossX) continue;
    // Bar and post are both saved before either is drawn, since they share the centre pixel.
    Capture(g, s.crossBar[i], x - kCrossArm, y, x + kCrossArm, y);
    Capture(g, s.crossPost[i], x, y - kCrossArm, x, y + kCrossArm);
    g.Line(x - kCrossArm, y, x + kCrossArm, y);
    g.Line(x, y - kCrossArm, x, y + kCrossArm);
  }
}

void EraseCrosses(WorkUi& ui, int x1, int y1, int x2, int y2, int x3, int y3) {
  Graphics& g = ui.g;
  SpriteState& s = Sprites(ui);
  const std::array<std::array<int, 2>, 3> at = {{{x1, y1}, {x2, y2}, {x3, y3}}};
  // Last drawn, first removed: crosses brought close together still come off cleanly.
  for (std::size_t i = 3; i >= 1; --i) {
    const int x = at[i - 1][0], y = at[i - 1][1];
    if (x >= kHiddenCrossX) continue;
    Restore(g, s.crossBar[i], x - kCrossArm, y);
    Restore(g, s.crossPost[i], x, y - kCrossArm);
  }
}

void DrawCrosses(WorkUi& ui, const CrossSet& c) {
  DrawCrosses(ui, c.frontX, c.frontY, c.profileX, c.profileY, c.planX, c.planY);
}

// Pass the positions used for drawing: change the set only after this call, then draw again.
void EraseCrosses(WorkUi& ui, const CrossSet& c) {
  EraseCrosses(ui, c.frontX, c.frontY, c.profileX, c.profileY, c.planX, c.planY);
}

}  // namespace zr
