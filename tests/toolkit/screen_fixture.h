// A headless screen for the toolkit's tests: a scripted backend whose `shot` commands keep a copy
// of the framebuffer (so a test can look inside a modal box), the platform and the toolkit over
// it, in the white-paper palette of the working screens.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/cp850.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "toolkit/input.h"
#include "toolkit/pictures.h"
#include "toolkit/widgets.h"
#include "workscreen/menu_bar.h"
#include "workscreen/tool_buttons.h"
#include "workscreen/work_ui.h"

namespace zr::test {

using Pixels = std::vector<uint8_t>;

// Forwards to a headless backend; a `shot` keeps the screen under the shot's name. With the
// environment variable ZR_TEST_SHOTS naming a folder, the shots are also written there as PNGs.
class SnapshotBackend final : public Backend {
 public:
  explicit SnapshotBackend(const std::string& script) {
    ScriptParse parsed = ParseScript(script);
    EXPECT_EQ(parsed.error, "");
    inner_ = std::make_unique<HeadlessBackend>(std::move(parsed.steps), "");
  }
  void Watch(const Graphics& g) { graphics_ = &g; }
  // Runs `action` when the shot `name` is taken, before the script goes on: something another
  // program does at that moment of the run (a file rewritten or removed).
  void OnShot(const std::string& name, std::function<void()> action) {
    actions_[name + ".png"] = std::move(action);
  }
  const Pixels& Snapshot(const std::string& name) const {
    static const Pixels kNone;
    auto it = snapshots_.find(name + ".png");
    EXPECT_TRUE(it != snapshots_.end()) << "no shot " << name;
    return it == snapshots_.end() ? kNone : it->second;
  }

  void Pump(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting) override {
    inner_->Pump(events, kind, keysWaiting);
    for (auto it = events.begin(); it != events.end();) {
      if (it->type != BackendEvent::Type::Shot) {
        ++it;
        continue;
      }
      snapshots_[it->text] =
          Pixels(graphics_->Pixels(), graphics_->Pixels() + kScreenWidth * kScreenHeight);
      if (auto action = actions_.find(it->text); action != actions_.end()) action->second();
      if (const char* folder = std::getenv("ZR_TEST_SHOTS")) {
        it->text = std::string(folder) + "/" + it->text;
        ++it;
      } else {
        it = events.erase(it);
      }
    }
  }
  bool ShowsFrames() const override { return false; }
  // The tones sounded so far: (virtual milliseconds, hertz, 0 for silence).
  const std::vector<std::pair<uint64_t, int>>& Tones() const { return inner_->Tones(); }
  // A pause of the program (a delay, a wait for the screen's refresh): when it began on the
  // virtual clock, how long it was, and for one of kPauseShownMs or more the screen the pupil
  // looked at meanwhile.
  struct Pause {
    uint64_t atMs;
    int ms;
    Pixels screen;
  };
  static constexpr int kPauseShownMs = 100;
  const std::vector<Pause>& Pauses() const { return pauses_; }
  void Present(const Frame&) override {}
  uint64_t TicksMs() override { return inner_->TicksMs(); }
  bool ClockIsVirtual() const override { return inner_->ClockIsVirtual(); }
  LocalDateTime Now() override { return inner_->Now(); }
  void Sleep(int ms) override {
    pauses_.push_back(
        {inner_->TicksMs(), ms,
         ms >= kPauseShownMs && graphics_
             ? Pixels(graphics_->Pixels(), graphics_->Pixels() + kScreenWidth * kScreenHeight)
             : Pixels{}});
    inner_->Sleep(ms);
  }
  void Tone(int hertz) override { inner_->Tone(hertz); }
  void WarpPointer(int x, int y) override { inner_->WarpPointer(x, y); }
  ConsoleDevice& Console() override { return inner_->Console(); }

 private:
  std::unique_ptr<HeadlessBackend> inner_;
  const Graphics* graphics_ = nullptr;
  std::map<std::string, Pixels> snapshots_;
  std::vector<Pause> pauses_;
  std::map<std::string, std::function<void()>> actions_;
};

struct Screen {
  explicit Screen(const std::string& script = "")
      : backend(script), platform(backend), ui(platform) {
    backend.Watch(platform.graphics);
    ui.g.InitGraph();
    ui.g.SetPalette(0, 63);  // white paper, black ink, as on the working screens
    ui.g.SetPalette(15, 0);
    StartMouse(ui);
  }
  int Pixel(int x, int y) const { return platform.graphics.GetPixel(x, y); }
  Pixels Now() const {
    const uint8_t* p = platform.graphics.Pixels();
    return Pixels(p, p + kScreenWidth * kScreenHeight);
  }
  // Writes the screen as a PNG when ZR_TEST_SHOTS names a folder, to be looked at.
  void Look(const std::string& name) const {
    if (const char* folder = std::getenv("ZR_TEST_SHOTS"))
      platform.WriteScreenshot(std::string(folder) + "/" + name + ".png");
  }

  SnapshotBackend backend;
  Platform platform;
  WorkUi ui;
};

inline int PixelOf(const Pixels& pixels, int x, int y) {
  return pixels.empty() ? -1 : pixels[static_cast<std::size_t>(y) * kScreenWidth + x];
}

// Fills the screen with a pattern of every colour, so that a restored rectangle shows.
inline void PaintPattern(Graphics& g) {
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) g.PutPixel(x, y, (x / 3 + y * 5) % 16);
}

// The first pixel where two screens differ, as text; "" when they are the same.
inline std::string FirstDifference(const Pixels& a, const Pixels& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i])
      return "(" + std::to_string(i % kScreenWidth) + ", " + std::to_string(i / kScreenWidth) +
             "): " + std::to_string(a[i]) + " then " + std::to_string(b[i]);
  return a.size() == b.size() ? "" : "sizes differ";
}

// The title band, menu bar, drawing area and tool buttons as the working screen draws them, to
// look at what is drawn over them. The pointer is left hidden.
inline void DrawWorkScreenLook(WorkUi& ui) {
  BuildPictures(ui);
  SetToolButtonRecords(ui);
  DrawScreenFrame(ui, Cp("ZERUROZOD   (Zoé)"), 1);
  DrawStrip(ui, 0, 16, 425, 17);
  DrawRaisedPanel(ui, 4, 23, 300, 15);
  DrawMenuTitles(ui, 0);
  DrawHGroove(ui, 0, 45, 425);
  DrawWell(ui, 5, 51, 416, 423);
  for (int b = 0; b < kToolButtonCount; ++b)
    DrawToolButton(ui, static_cast<ToolButton>(b), ButtonState::Raised);
  DrawWell(ui, 432, 51, 202, 202);
  MouseShow(ui, false);
}

// The painter state as text, to tell that a drawing gave it back.
inline std::string PainterText(const Graphics& g) {
  const FillSettings f = g.GetFillSettings();
  const LineSettings l = g.GetLineSettings();
  const ViewSettings v = g.GetViewSettings();
  const TextSettings t = g.GetTextSettings();
  auto n = [](auto value) { return std::to_string(static_cast<int>(value)) + " "; };
  return "colour " + n(g.GetColor()) + "background " + n(g.GetBkColor()) + "fill " + n(f.style) +
         n(f.colour) + "line " + n(l.style) + n(l.pattern) + "mode " + n(g.GetWriteMode()) +
         "view " + n(v.x1) + n(v.y1) + n(v.x2) + n(v.y2) + n(v.clip) + "at " + n(g.GetX()) +
         n(g.GetY()) + "text " + n(t.font) + n(t.size) + n(t.horizontal) + n(t.vertical);
}

// A painter state that no drawing of the toolkit uses by itself.
inline void SetOddPainter(Graphics& g) {
  g.SetColor(5);
  g.SetBkColor(3);
  g.SetFillStyle(FillStyle::Empty, 6);
  g.SetLineStyle(LineStyle::User, 0x1234);
  g.SetWriteMode(WriteMode::Xor);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 6);
  g.SetTextJustify(HorizontalJustify::Right, VerticalJustify::Bottom);
  g.SetViewPort(300, 200, 500, 400, Clip::Off);
  g.MoveTo(7, 9);
}

}  // namespace zr::test
