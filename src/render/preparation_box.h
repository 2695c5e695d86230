// The preparation box at the top right: the selected card at scale 1, centred, with the red cross
// of its reference point and the name of its form; and where the interaction finds them.
#pragma once
#include "exercise/records.h"
#include "render/render_state.h"
#include "workscreen/work_ui.h"

namespace zr {

// Whether the box shows the form-name label (and clears its band) above itself.
enum class NameLabel : uint8_t { Show, Omit };

// Centre of the box on the screen, where a card's middle lands.
inline constexpr int kPrepCentreX = 533;
inline constexpr int kPrepCentreY = 156;
// The card's red cross reaches this far from its reference point, each way.
inline constexpr int kPrepCrossHalf = 8;

// Draws group g of the proposed list in the box. Sets prepRect, prepRectHome and prepPoint, and
// the regions 0 (the cross) and 9 (the box). A used card, or group 0, leaves the box empty. The
// painter state is given back.
void DrawPreparationBox(WorkUi& ui, RenderState& rs, const ProposedList& proposed,
                        const WorkSettings& ws, int group, NameLabel label);
// Fills the box and the name band above it in colour 10, the edge of the box's well drawn again
// where the label's accents reach; the painter state is given back.
void ClearPreparationBox(WorkUi& ui, const RenderState& rs);

}  // namespace zr
