// The tool-button icons, each drawn from a short list of pen strokes on a grey square and
// captured; and the tool buttons' records.
#include "workscreen/tool_buttons.h"

#include <span>

#include "toolkit/paint.h"
#include "toolkit/pictures.h"
#include "workscreen/work_ui.h"

namespace zr {

namespace {

using pen::F;
using pen::L;
using pen::P;
using pen::R;

// The strokes of each icon, in the order they are drawn.
// clang-format off
constexpr PenStroke kUndoLast[] = {
    L(1, 9, 5, 13, 5), P(1, 6, 6), P(1, 14, 6), P(1, 8, 6), L(1, 6, 7, 7, 7), P(1, 15, 7),
    L(1, 6, 8, 8, 8), P(1, 15, 8), P(1, 15, 9), P(1, 15, 10),
    L(1, 14, 11, 10, 15), L(1, 5, 5, 5, 9), L(1, 5, 9, 9, 9),
};

// The two multiple undos share their arrow and the four small squares of pasted entities.
constexpr PenStroke kUndoChoice[] = {
    L(1, 12, 4, 16, 4), P(1, 9, 5), P(1, 17, 5), P(1, 11, 5), L(1, 9, 6, 10, 6), P(1, 18, 6),
    L(1, 9, 7, 11, 7), P(1, 18, 7), P(1, 18, 8), P(1, 18, 9),
    L(1, 17, 10, 14, 13), L(1, 8, 4, 8, 8), L(1, 8, 8, 12, 8), R(1, 4, 12, 9, 17),
    R(14, 1, 14, 2, 15), R(14, 6, 14, 7, 15), R(14, 11, 14, 12, 15), R(14, 16, 14, 17, 15),
};

constexpr PenStroke kUndoAll[] = {
    L(4, 12, 4, 16, 4), P(4, 9, 5), P(4, 17, 5), P(4, 11, 5), L(4, 9, 6, 10, 6), P(4, 18, 6),
    L(4, 9, 7, 11, 7), P(4, 18, 7), P(4, 18, 8), P(4, 18, 9),
    L(4, 17, 10, 15, 12), L(4, 8, 4, 8, 8), L(4, 8, 8, 12, 8), R(4, 0, 12, 19, 17),
    R(14, 1, 14, 2, 15), R(14, 6, 14, 7, 15), R(14, 11, 14, 12, 15), R(14, 16, 14, 17, 15),
};

constexpr PenStroke kCleanDraft[] = {
    R(14, 1, 3, 13, 13), R(15, 5, 7, 18, 18), R(15, 6, 8, 17, 17),
};

constexpr PenStroke kProjectionLines[] = {
    L(14, 1, 5, 18, 5), L(14, 1, 13, 13, 13), L(14, 5, 2, 5, 17), L(14, 13, 2, 13, 13),
    L(14, 11, 11, 16, 16),
};

constexpr PenStroke kPerspective[] = {
    // Front face, top face and side face, each outlined and filled in its colour.
    R(11, 3, 9, 11, 17), F(11, 8, 12),
    L(3, 11, 9, 3, 9), L(3, 3, 9, 8, 4), L(3, 8, 4, 16, 4), L(3, 16, 4, 11, 9), F(3, 12, 6),
    L(9, 11, 17, 11, 9), L(9, 11, 9, 16, 4), L(9, 16, 4, 16, 12), L(9, 16, 12, 11, 17),
    F(9, 14, 12),
    // Then the nine edges in blue.
    L(1, 3, 9, 3, 17), L(1, 3, 17, 11, 17), L(1, 11, 17, 11, 9), L(1, 11, 9, 3, 9),
    L(1, 3, 9, 8, 4), L(1, 8, 4, 16, 4), L(1, 16, 4, 11, 9), L(1, 16, 4, 16, 12),
    L(1, 16, 12, 11, 17),
};

constexpr PenStroke kPause[] = {
    L(2, 5, 5, 5, 14), L(2, 6, 5, 6, 14), L(2, 7, 5, 7, 14), L(2, 8, 5, 8, 14),
    L(2, 11, 5, 11, 14), L(2, 12, 5, 12, 14), L(2, 13, 5, 13, 14), L(2, 14, 5, 14, 14),
    R(1, 5, 5, 8, 14), R(1, 11, 5, 14, 14),
};

constexpr PenStroke kCheck[] = {
    L(1, 4, 6, 15, 3), L(1, 4, 6, 1, 15), L(1, 4, 6, 7, 15), L(1, 1, 15, 7, 15),
    L(1, 2, 16, 6, 16), L(1, 15, 3, 12, 12), L(1, 15, 3, 18, 12), L(1, 12, 12, 18, 12),
    L(1, 13, 13, 17, 13), L(1, 9, 3, 9, 7),
};
// clang-format on

constexpr PictureFrame kIconFrame = {25, 0, 0, 19, 19};

}  // namespace

void BuildPictures(WorkUi& ui) {
  {
    Graphics& g = ui.g;
    PainterSave save(g);
    g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
    g.SetLineStyle(LineStyle::Solid);
    const std::array<std::span<const PenStroke>, kToolButtonCount> icons = {
        kUndoLast,        kUndoChoice,  kUndoAll, kCleanDraft,
        kProjectionLines, kPerspective, kPause,   kCheck};
    for (std::size_t i = 0; i < icons.size(); ++i)
      ui.work.icons[i] = DrawAndCapture(g, kIconFrame, icons[i]);
  }
  BuildBalancePictures(ui);
}

void SetToolButtonRecords(WorkUi& ui) {
  for (std::size_t i = 0; i < kToolButtons.size(); ++i) {
    IconButton& b = ui.work.toolButtons[i];
    b.x = static_cast<uint16_t>(kToolButtons[i].x);
    b.y = kToolButtonY;
    b.w = b.h = kToolButtonSize;
    b.dx = b.dy = 2;
    b.image = ui.work.icons[i];
  }
}

void DrawToolButton(WorkUi& ui, ToolButton button, ButtonState state) {
  DrawIconButton(ui, ui.work.toolButtons[static_cast<std::size_t>(button)], state);
}

}  // namespace zr
