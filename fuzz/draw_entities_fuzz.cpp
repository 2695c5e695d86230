// Fuzz target for drawing: whatever strokes the exercise reader accepts are drawn through the
// program's own primitives, in the views, the entity grid and the preparation box; then strokes
// of any words at all, since a bad radius or angle is where loops and overflows hide.
#include <memory>
#include <string_view>

#include "exercise/exercise_loader.h"
#include "exercise/puzzle.h"
#include "fuzz_support.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "render/grid.h"
#include "render/preparation_box.h"
#include "render/primitives.h"
#include "render/views.h"
#include "workscreen/work_ui.h"

using namespace zr;

namespace {

struct Screen {
  Screen() : backend(std::vector<ScriptStep>{}, ""), platform(backend), ui(platform) {
    ui.g.InitGraph();
  }
  HeadlessBackend backend;
  Platform platform;
  WorkUi ui;
};

int16_t Word(const uint8_t* data, std::size_t size, std::size_t at) {
  if (at + 1 >= size) return 0;
  return static_cast<int16_t>(data[at] | data[at + 1] << 8);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static auto screen = std::make_unique<Screen>();
  static auto ex = std::make_unique<Exercise>();
  WorkUi& ui = screen->ui;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  *ex = Exercise{};
  Random rnd(fuzz::SeedOf(data, size));
  LoadExerciseText(*ex, text, OrientationChoice::kAtRandom, rnd);
  const int level = 1 + static_cast<int>(fuzz::SeedOf(data, size) % 7);
  PreparePuzzle(*ex, level, rnd);

  RenderState rs;
  WorkSettings ws;
  ws.currentLevel = level;
  DrawDrawing(ui, rs, ex->solution, ex->proposedEntities, ex->arrangement);
  DrawDrawing(ui, rs, ex->pupilDrawing, ex->proposedEntities, ex->arrangement);
  const int pages = 1 + ex->groupCount / kCardsPerPage;
  for (int page = 0; page < pages && page < 4; ++page) DrawGrid(ui, rs, *ex, ws, page);
  for (int group = 0; group <= ex->groupCount && group < 64; ++group)
    DrawPreparationBox(ui, rs, ex->proposedEntities, ws, group, NameLabel::Show);

  // Raw strokes: words straight from the input, on every kind of target.
  for (std::size_t at = 0; at + 12 <= size && at < 12 * 16; at += 12) {
    const int kind = 241 + static_cast<uint8_t>(data[at]) % 12;
    rs.drawTarget = static_cast<uint8_t>(1 + data[at + 1] % 5);
    if (data[at + 1] & 0x80)
      rs.drawTarget = static_cast<uint8_t>(kFirstGridCell + data[at + 1] % 16);
    rs.thickContours = data[at] & 0x80;
    DrawStroke(ui, rs, kind, Word(data, size, at + 2), Word(data, size, at + 4),
               Word(data, size, at + 6), Word(data, size, at + 8), Word(data, size, at + 10));
  }
  return 0;
}
