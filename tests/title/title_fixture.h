// A headless screen for the palette and title tests: a scripted backend that presents frames, so
// that a test sees the colour registers of every frame the fades put out, with the time it came.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/png_file.h"
#include "title/colour_table.h"
#include "title/fades.h"
#include "toolkit/input.h"
#include "toolkit/ui.h"

namespace zr::test {

using Registers = std::array<Rgb6, 64>;

// One presented frame: when it went out and what the registers held.
struct PresentedFrame {
  uint64_t ms = 0;      // virtual time
  Registers registers;  // the 64 colour registers
};

// Forwards to a headless backend and records every presented frame.
class RecordingBackend final : public Backend {
 public:
  explicit RecordingBackend(const std::string& script) {
    ScriptParse parsed = ParseScript(script);
    EXPECT_EQ(parsed.error, "");
    inner_ = std::make_unique<HeadlessBackend>(std::move(parsed.steps), "");
  }
  void Watch(const Graphics& g) { graphics_ = &g; }
  std::vector<PresentedFrame> frames;  // every frame presented so far
  // Called with every presented frame, after it was recorded.
  std::function<void(const Frame&, const PresentedFrame&)> onPresent;

  void Pump(std::vector<BackendEvent>& events, PollKind kind, bool keysWaiting) override {
    inner_->Pump(events, kind, keysWaiting);
    // Shots are the tests' business (Screen::Look); the platform need not write them.
    std::erase_if(events, [](const BackendEvent& e) { return e.type == BackendEvent::Type::Shot; });
  }
  bool ShowsFrames() const override { return true; }
  void Present(const Frame& frame) override {
    PresentedFrame f;
    f.ms = inner_->TicksMs();
    for (int r = 0; r < 64; ++r)
      f.registers[static_cast<std::size_t>(r)] = graphics_->GetColourRegister(r);
    frames.push_back(f);
    if (onPresent) onPresent(frame, f);
  }
  uint64_t TicksMs() override { return inner_->TicksMs(); }
  bool ClockIsVirtual() const override { return inner_->ClockIsVirtual(); }
  LocalDateTime Now() override { return inner_->Now(); }
  void Sleep(int ms) override { inner_->Sleep(ms); }
  void Tone(int hertz) override { inner_->Tone(hertz); }
  void WarpPointer(int x, int y) override { inner_->WarpPointer(x, y); }
  ConsoleDevice& Console() override { return inner_->Console(); }
  const std::vector<std::pair<uint64_t, int>>& Tones() const { return inner_->Tones(); }

 private:
  std::unique_ptr<HeadlessBackend> inner_;
  const Graphics* graphics_ = nullptr;
};

// The platform and toolkit over a recording backend, in graphics mode with the program's colour
// table and the pointer hidden, as at the opening of the program.
struct TitleScreen {
  explicit TitleScreen(const std::string& script = "")
      : backend(script), platform(backend), ui(platform) {
    backend.Watch(platform.graphics);
    ui.g.InitGraph();
    ApplyColourTable(ui.g);
    StartMouse(ui);
    BuildFadeTable(title.fadeTable);
  }
  uint64_t Now() { return backend.TicksMs(); }
  Registers RegistersNow() const {
    Registers r;
    for (int i = 0; i < 64; ++i) r[static_cast<std::size_t>(i)] = ui.g.GetColourRegister(i);
    return r;
  }
  // Writes a presented frame as a PNG when ZR_TEST_SHOTS names a folder, to be looked at.
  static void LookAt(const Frame& frame, const std::string& name) {
    if (const char* folder = std::getenv("ZR_TEST_SHOTS"))
      WritePng(std::string(folder) + "/" + name + ".png", frame);
  }
  // Writes the screen as a PNG when ZR_TEST_SHOTS names a folder, to be looked at.
  void Look(const std::string& name) const {
    if (const char* folder = std::getenv("ZR_TEST_SHOTS"))
      platform.WriteScreenshot(std::string(folder) + "/" + name + ".png");
  }

  RecordingBackend backend;
  Platform platform;
  Ui ui;
  TitleState title;
};

}  // namespace zr::test
