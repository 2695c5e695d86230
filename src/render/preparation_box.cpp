// The preparation box: the selected card at scale 1 with its cross and form name.
#include "render/preparation_box.h"

#include "render/cards.h"
#include "render/form_names.h"
#include "render/primitives.h"
#include "scoring/level_rules.h"
#include "toolkit/input.h"
#include "toolkit/widgets.h"
#include "workscreen/regions.h"
#include "workscreen/work_ui.h"

namespace zr {
namespace {

// The exercise loop dispatches on the region table: the cross's hot zone (region 0) and the box
// (region 9) go there as soon as the box is drawn.
void PublishRegions(WorkUi& ui, const RenderState& rs) {
  auto region = [](const Rect& r) { return Rect{r.x1, r.y1, r.x2, r.y2}; };
  ui.work.regions[kRegionCross] = region(rs.crossZone);
  ui.work.regions[kRegionPreparation] = region(rs.prepBoxRegion);
}

constexpr int kNameBand = 13;  // rows above the box that the name label uses
constexpr int kCrossHalf = kPrepCrossHalf;
constexpr int kCrossTopRow = 60;  // no part of the cross's upright goes above this row
constexpr int kZoneHalf = 12;     // the cross's hot zone is 24 × 24

int16_t W(int v) {
  return static_cast<int16_t>(v);
}

// Fills the box and the band of the name label above it. The accents of a name rise two rows
// above the band, onto the top edge of the box's well: that edge is drawn again too, so that no
// accent of an earlier name stays there.
void ClearBoxAndNameBand(WorkUi& ui, const Rect& box, int colour) {
  const int top = box.y1 - kNameBand;
  DrawWellTopEdge(ui, box.x1, top, box.x2 - box.x1);
  ui.g.SetFillStyle(FillStyle::Solid, colour);
  ui.g.Bar(box.x1, top, box.x2, box.y2);
}

int FirstRowOf(const ProposedList& proposed, int group) {
  for (int r = 1; r <= kProposedRows; ++r)
    if (proposed.row(r).group() == group) return r;
  return 0;
}

// The dotted cross of a row's reference point; its position becomes prepPoint.
void DrawCross(WorkUi& ui, RenderState& rs, const ProposedList& proposed, const WorkSettings& ws,
               const ProposedEntity& row, int group, int dx, int dy, NameLabel label) {
  Graphics& g = ui.g;
  const int cx = ScreenX(rs, row.refX() + dx), cy = ScreenY(rs, row.refY() + dy);
  g.SetLineStyle(LineStyle::Dotted);
  g.SetColor(kHighlightColour);
  g.Line(ScreenX(rs, row.refX() - kCrossHalf + dx), cy, ScreenX(rs, row.refX() + kCrossHalf + dx),
         cy);
  // The upright is clipped below the menu band; its ends are given relative to that viewport.
  g.SetViewPort(0, kCrossTopRow, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.Line(cx, cy - kCrossHalf - kCrossTopRow, cx, cy + kCrossHalf - kCrossTopRow);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.SetLineStyle(LineStyle::Solid);
  if (label == NameLabel::Show) ShowFormName(ui, proposed, ws.formNamesOn, group);
  rs.prepPoint = {W(cx), W(cy)};
}

}  // namespace

void DrawPreparationBox(WorkUi& ui, RenderState& rs, const ProposedList& proposed,
                        const WorkSettings& ws, int group, NameLabel label) {
  Graphics& g = ui.g;
  MouseShow(ui, false);
  PainterSave save(g);
  rs.drawTarget = kTargetPreparationBox;
  const bool thick = rs.thickContours;
  rs.colourByKind = true;
  g.SetLineStyle(LineStyle::Solid);

  GroupBounds b;
  for (const ProposedEntity& row : proposed.rows)
    if (row.group() == group) AddToBounds(b, row);
  ClampBounds(b);
  // The card's middle lands on (533, 156), four rows below the target's origin.
  const int dx = CentringOffset(b.minX, b.maxX);
  const int dy = CentringOffset(b.minY, b.maxY) - 4;
  rs.prepRect = {W(ScreenX(rs, b.minX + dx)), W(ScreenY(rs, b.maxY + dy)),
                 W(ScreenX(rs, b.maxX + dx)), W(ScreenY(rs, b.minY + dy))};
  rs.prepRectHome = rs.prepRect;

  // Group 0 is held by the empty rows; a group the list does not hold shows as empty too.
  const int first = FirstRowOf(proposed, group);
  const bool used = first != 0 && proposed.row(first).pastedInView() != 0;
  const bool empty = first == 0 || group == 0;
  const Rect box = rs.prepBoxRegion;
  const int boxColour = used || empty ? 13 : 0;
  if (label == NameLabel::Show) {
    ClearBoxAndNameBand(ui, box, boxColour);
  } else {
    g.SetFillStyle(FillStyle::Solid, boxColour);
    g.Bar(box.x1, box.y1 - 2, box.x2, box.y2);
  }

  if (used) {
    rs.crossZone = kOffScreen;
    rs.thickContours = thick;
    rs.colourByKind = !ws.fairCopyOn;
    rs.prepPoint = {W(box.x1 + (box.x2 - box.x1) / 2),
                    W(box.y1 - kNameBand + (box.y2 - box.y1 - kNameBand) / 2)};
    PublishRegions(ui, rs);
    return;
  }

  // At levels 6 and 7 every stroke is its own card: the cross goes first so the stroke stays
  // visible over it; lower down it is drawn over the card.
  const bool crossFirst = RulesOfLevel(ws.currentLevel).simplified;
  for (const ProposedEntity& row : proposed.rows) {
    if (row.group() != group) continue;
    rs.thickContours = false;
    const bool cross = row.group() != 0 && !rs.hideCross;
    if (cross && crossFirst) DrawCross(ui, rs, proposed, ws, row, group, dx, dy, label);
    const int kind = row.kind();
    const bool segment = IsSegmentKind(kind);
    DrawStroke(ui, rs, kind, row.x() + dx, row.y() + dy, segment ? row.x2() + dx : row.x2(),
               segment ? row.y2() + dy : row.y2(), row.endAngle());
    if (cross && !crossFirst) DrawCross(ui, rs, proposed, ws, row, group, dx, dy, label);
  }

  const ScreenPoint p = rs.prepPoint;
  rs.crossZone = {W(p.x - kZoneHalf), W(p.y - kZoneHalf), W(p.x + kZoneHalf), W(p.y + kZoneHalf)};
  rs.prepBoxRegion = kPreparationBoxRect;
  if (group == 0) rs.crossZone = kOffScreen;
  rs.thickContours = thick;
  rs.colourByKind = !ws.fairCopyOn;
  PublishRegions(ui, rs);
}

void ClearPreparationBox(WorkUi& ui, const RenderState& rs) {
  Graphics& g = ui.g;
  MouseShow(ui, false);
  PainterSave save(g);
  ClearBoxAndNameBand(ui, rs.prepBoxRegion, 10);
}

}  // namespace zr
