// Benchmarks of drawing: the full redraw of the working screen for each shipped exercise, a
// dashed circle by radius, a set of clipped lines, PutImage, one drag step of a card, the drawing
// check, a fade step, reading the title picture.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "exercise/decoy_file.h"
#include "exercise/pupil_work.h"
#include "interaction/display_modes.h"
#include "interaction/planovia.h"
#include "interaction/work_screen.h"
#include "null_backend.h"
#include "platform/files.h"
#include "render/primitives.h"
#include "shell/command_line.h"
#include "shell/session_loop.h"
#include "title/fades.h"
#include "title/pcx.h"
#include "toolkit/input.h"
#include "workscreen/screen_layout.h"
#include "workscreen/work_ui.h"

namespace zr::bench {
namespace {

namespace fs = std::filesystem;

// The drawing area of the working screen (the well the views sit in, as SetUpExercise draws it).
constexpr Rect kDrawingArea{5, 51, 421, 474};

// A session on the shipped data, started part way as the tests do, with its results in a
// folder of its own that goes away with it.
struct WorkSession {
  WorkSession() : results(fs::temp_directory_path() / ("zr-bench-" + std::to_string(getpid()))) {
    fs::create_directories(results);
  }
  ~WorkSession() { fs::remove_all(results); }

  // The working screen with `exercise` at `level`, arrangement 1, orientation 0.
  bool Start(const std::string& exercise, int level) {
    Planovia& q = *p;
    q.folder = ZR_DATA;
    ParseCommandLine(q.settings, {std::string(1, exercise[0])});
    q.settings.resultsDirectory = results.string();
    StartScreen(q);
    ReadLaunchSettings(q);
    SetWorkingPalette(q);
    StartScoring(q, "BANC", exercise[0], level);
    if (!PrepareCatalogue(q)) return false;
    DrawWorkScreen(q);
    if (!LoadDecoyTable(ResolveName(q.folder, "planovia.usi"), q.exercise.decoyTable).ok())
      return false;
    q.exercise.exerciseFileName = exercise;
    q.exercise.orientationIndex = 0;
    q.exercise.arrangement = 1;
    q.settings.orientationGiven = true;
    q.arena.Empty();
    ResetExerciseState(q);
    return SetUpExercise(q);
  }

  fs::path results;
  NullBackend backend;
  Platform platform{backend};
  std::unique_ptr<Planovia> p = std::make_unique<Planovia>(platform);
};

std::vector<std::string> ShippedExercises() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(ZR_DATA))
    if (entry.path().extension() == ".PLV") names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The views of the exercise drawn again over a cleared drawing area, as the display switches do.
void BM_WorkScreenRedraw(benchmark::State& state, std::string exercise, int level) {
  WorkSession s;
  if (!s.Start(exercise, level)) {
    state.SkipWithError("the exercise could not be set up");
    return;
  }
  for (auto _ : state) {
    RedrawViews(*s.p, false, EndOfAction::No, ClearArea::Yes);
    benchmark::DoNotOptimize(s.platform.graphics.Pixels()[0]);
  }
}

// A hidden (dashed) circle and, for comparison, a solid one, through the drawings' own routine.
void BM_Circle(benchmark::State& state, ArcStyle style) {
  NullBackend backend;
  Platform platform(backend);
  WorkUi ui(platform);
  platform.graphics.InitGraph();
  RenderState rs;
  const int radius = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DrawArc(ui, rs, 0, 0, 0, 360, radius, style);
    benchmark::DoNotOptimize(platform.graphics.Pixels()[0]);
  }
}
BENCHMARK_CAPTURE(BM_Circle, hidden, ArcStyle::Hidden)->Arg(10)->Arg(100)->Arg(200);
BENCHMARK_CAPTURE(BM_Circle, solid, ArcStyle::Contour)->Arg(10)->Arg(100)->Arg(200);

// Lines as the views draw them: in the drawing area's viewport with its clip on, a fixed set of
// 256 (a quarter of them rows, a quarter columns, some crossing the viewport's edge), solid, in
// the hidden-line dashes, and in XOR as the drag outlines are.
void BM_Lines(benchmark::State& state, LineStyle style, WriteMode mode) {
  Graphics g;
  g.InitGraph();
  const Rect& a = kDrawingArea;
  g.SetViewPort(a.x1, a.y1, a.x2, a.y2, Clip::On);
  g.SetLineStyle(style, 0x1F1F);
  g.SetWriteMode(mode);
  struct Segment {
    int x1, y1, x2, y2;
  };
  std::vector<Segment> lines;
  uint32_t seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1664525U + 1013904223U;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range)) - 20;
  };
  const int w = a.x2 - a.x1 + 40, h = a.y2 - a.y1 + 40;
  for (int i = 0; i < 256; ++i) {
    Segment s{next(w), next(h), next(w), next(h)};
    if (i % 4 == 1) s.y2 = s.y1;
    if (i % 4 == 2) s.x2 = s.x1;
    lines.push_back(s);
  }
  for (auto _ : state) {
    for (const Segment& s : lines) g.Line(s.x1, s.y1, s.x2, s.y2);
    benchmark::DoNotOptimize(g.Pixels()[0]);
  }
}
BENCHMARK_CAPTURE(BM_Lines, solid, LineStyle::Solid, WriteMode::Copy);
BENCHMARK_CAPTURE(BM_Lines, dashed, LineStyle::User, WriteMode::Copy);
BENCHMARK_CAPTURE(BM_Lines, xor, LineStyle::Solid, WriteMode::Xor);

// PutImage of the whole drawing area, as the pause and the tooltips give the screen back.
void BM_PutImage(benchmark::State& state, WriteMode mode) {
  Graphics g;
  g.InitGraph();
  const Rect& a = kDrawingArea;
  const std::vector<uint8_t> image = g.GetImage(a.x1, a.y1, a.x2, a.y2);
  for (auto _ : state) {
    g.PutImage(a.x1, a.y1, image, mode);
    benchmark::DoNotOptimize(g.Pixels()[0]);
  }
}
BENCHMARK_CAPTURE(BM_PutImage, copy, WriteMode::Copy);
BENCHMARK_CAPTURE(BM_PutImage, xor, WriteMode::Xor);

void BM_GetImage(benchmark::State& state) {
  Graphics g;
  g.InitGraph();
  const Rect& a = kDrawingArea;
  std::vector<uint8_t> image(Graphics::ImageSize(a.x1, a.y1, a.x2, a.y2));
  for (auto _ : state) {
    g.GetImage(a.x1, a.y1, a.x2, a.y2, image);
    benchmark::DoNotOptimize(image[4]);
  }
}
BENCHMARK(BM_GetImage);

// One step of carrying the largest card the preparation box can hold: its picture XORed out,
// moved a pixel, XORed in, and the screen presented (to a backend that shows nothing).
void BM_DragStep(benchmark::State& state) {
  NullBackend backend;
  Platform platform(backend);
  WorkUi ui(platform);
  Graphics& g = platform.graphics;
  g.InitGraph();
  platform.mouse.Reset();
  const Rect& box = kPreparationBoxRect;
  const std::vector<uint8_t> picture = g.GetImage(box.x1, box.y1, box.x2, box.y2);
  int x = box.x1, y = box.y1, step = 1;
  MouseShow(ui, true);
  for (auto _ : state) {
    MouseShow(ui, false);
    g.PutImage(x, y, picture, WriteMode::Xor);
    x -= step;
    if (x < box.x1 - 200 || x > box.x1) step = -step;
    g.PutImage(x, y, picture, WriteMode::Xor);
    MouseShow(ui, true);
    platform.Service(PollKind::Input);
  }
}
BENCHMARK(BM_DragStep);

// The drawing check on an exercise whose three views are complete: the pupil's drawing is the
// solution.
void BM_DrawingCheck(benchmark::State& state, std::string exercise) {
  WorkSession s;
  if (!s.Start(exercise, 1)) {
    state.SkipWithError("the exercise could not be set up");
    return;
  }
  Exercise& ex = s.p->exercise;
  const Drawing solution = ex.solution;
  bool exact = false;
  for (auto _ : state) {
    ex.pupilDrawing = solution;
    exact = DrawingIsExact(ex);
    benchmark::DoNotOptimize(exact);
  }
  if (!exact) state.SkipWithError("the complete drawing was not found exact");
}

// A fade-in of the title colours, 63 steps of two retraces each (the waits cost nothing here).
void BM_FadeIn(benchmark::State& state) {
  NullBackend backend;
  Platform platform(backend);
  WorkUi ui(platform);
  platform.graphics.InitGraph();
  TitleState title;
  BuildFadeTable(title.fadeTable);
  for (auto _ : state) FadeIn(ui, title);
  state.counters["per_step_us"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 63,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FadeIn)->Unit(benchmark::kMicrosecond);

void BM_LoadPcx(benchmark::State& state) {
  Graphics g;
  g.InitGraph();
  for (auto _ : state) {
    if (LoadPcx(g, ZR_DATA, "planovia.pcx") != 0) {
      state.SkipWithError("planovia.pcx could not be read");
      return;
    }
  }
}
BENCHMARK(BM_LoadPcx)->Unit(benchmark::kMicrosecond);

// One benchmark per shipped exercise and level, registered at start-up.
int RegisterExercises() {
  for (const std::string& name : ShippedExercises()) {
    for (int level : {1, 7})
      benchmark::RegisterBenchmark(
          ("BM_WorkScreenRedraw/" + name + "/level" + std::to_string(level)).c_str(),
          BM_WorkScreenRedraw, name, level)
          ->Unit(benchmark::kMicrosecond);
  }
  for (const char* name : {"F01.PLV", "M10.PLV", "D20.PLV"})
    benchmark::RegisterBenchmark((std::string("BM_DrawingCheck/") + name).c_str(), BM_DrawingCheck,
                                 std::string(name))
        ->Unit(benchmark::kMicrosecond);
  return 0;
}
const int kRegistered = RegisterExercises();

}  // namespace
}  // namespace zr::bench
