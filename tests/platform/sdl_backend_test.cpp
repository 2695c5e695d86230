// The SDL backend's translation of window events into key strokes, pointer moves and requests,
// on SDL's dummy video driver with synthetic events.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <utility>

#include "platform/stop_signals.h"

namespace zr {
namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlOptions options;
    options.scale = 1;
    std::string error;
    backend_ = SdlBackend::Open(options, error);
    ASSERT_TRUE(backend_) << error;
  }

  static void Key(SDL_Scancode sc, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }
  static void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
    SDL_PushEvent(&e);
  }
  // The strokes that reach the key buffer from what was pushed.
  std::vector<KeyStroke> Strokes() {
    std::vector<BackendEvent> events;
    backend_->Pump(events, PollKind::Time, false);
    std::vector<KeyStroke> strokes;
    for (const auto& e : events)
      if (e.type == BackendEvent::Type::Key) strokes.push_back(e.stroke);
    return strokes;
  }

  std::unique_ptr<SdlBackend> backend_;
};

bool Same(const std::vector<KeyStroke>& a, const std::vector<KeyStroke>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].character != b[i].character || a[i].scan != b[i].scan) return false;
  return true;
}

TEST_F(SdlBackendTest, GreyAndKeypadArrowsAndNumLock) {
  Key(SDL_SCANCODE_RIGHT, KMOD_NONE);
  Key(SDL_SCANCODE_KP_6, KMOD_NONE);
  Key(SDL_SCANCODE_KP_6, KMOD_NUM);
  Text("6");  // SDL repeats the keypad digit as text: it must not come twice
  EXPECT_TRUE(Same(Strokes(), {{0xE0, 0x4D}, {0, 0x4D}, {'6', 0x4D}}));
}

TEST_F(SdlBackendTest, CharactersComeFromTheLayoutWithThePositionsScanCode) {
  Key(SDL_SCANCODE_2, KMOD_NONE);
  Text("\xC3\xA9");  // é, as a French layout types it on the 2 key
  Key(SDL_SCANCODE_A, KMOD_LCTRL);
  Key(SDL_SCANCODE_RETURN, KMOD_NONE);
  Key(SDL_SCANCODE_Q, KMOD_LALT);
  EXPECT_TRUE(Same(Strokes(), {{130, 0x03}, {0x01, 0x1E}, {0x0D, 0x1C}, {0, 0x10}}));
}

TEST_F(SdlBackendTest, ScreenshotAndCloseAreRequestsNotKeys) {
  Key(SDL_SCANCODE_F12, KMOD_NONE);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  std::vector<BackendEvent> events;
  backend_->Pump(events, PollKind::Time, false);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].type, BackendEvent::Type::Shot);
  EXPECT_EQ(events[0].text, "") << "the platform names the shot";
  EXPECT_EQ(events[1].type, BackendEvent::Type::Quit);
}

TEST_F(SdlBackendTest, FullscreenCentresTheWholeScalePictureAndPointerPositionsFollow) {
  Frame f;
  f.colours[5] = 0xFF8000;
  f.pixels[20 * kScreenWidth + 10] = 5;
  backend_->Present(f);
  Key(SDL_SCANCODE_F11, KMOD_NONE);
  std::vector<BackendEvent> events;
  backend_->Pump(events, PollKind::Time, false);
  backend_->Pump(events, PollKind::Time, false);
  int w = 0, h = 0;
  SDL_GetWindowSize(backend_->Window(), &w, &h);
  ASSERT_GT(w, kScreenWidth);  // the dummy display is larger than the window
  const PictureLayout l = backend_->Layout();
  EXPECT_EQ(l.scale, std::max(1, std::min(w / kScreenWidth, h / kScreenHeight)));
  EXPECT_EQ(l.left, (w - kScreenWidth * l.scale) / 2);
  SDL_Surface* s = SDL_GetWindowSurface(backend_->Window());
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, w);
  const auto at = [&](int wx, int wy) {
    uint8_t r = 0, g = 0, b = 0;
    SDL_GetRGB(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                 static_cast<std::size_t>(wy) * s->pitch)[wx],
               s->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
  };
  EXPECT_EQ(at(l.left + 10 * l.scale, l.top + 20 * l.scale), 0xFF8000u);
  EXPECT_EQ(at(l.left + 11 * l.scale, l.top + 20 * l.scale), 0u);

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = l.left + 10 * l.scale + l.scale - 1;
  motion.motion.y = l.top + 20 * l.scale;
  SDL_PushEvent(&motion);
  motion.motion.x = l.left - 5;  // left of the picture: its edge
  SDL_PushEvent(&motion);
  events.clear();
  backend_->Pump(events, PollKind::Time, false);
  std::vector<std::pair<int, int>> moves;
  for (const auto& e : events)
    if (e.type == BackendEvent::Type::MouseMoved) moves.emplace_back(e.x, e.y);
  const std::vector<std::pair<int, int>> want = {{10, 20}, {0, 20}};
  EXPECT_EQ(moves, want);
}

TEST_F(SdlBackendTest, ARestEndsAtItsTimeOrWithInput) {
  std::vector<BackendEvent> events;
  backend_->Pump(events, PollKind::Time, false);  // what the window said at its opening
  events.clear();
  uint64_t start = SDL_GetTicks64();
  backend_->Rest(events, start + 120);
  EXPECT_GE(SDL_GetTicks64() - start, 120u);
  EXPECT_TRUE(events.empty());
  // A polling pass gives nothing and never waits.
  start = SDL_GetTicks64();
  for (int i = 0; i < 10; ++i) backend_->Pump(events, PollKind::Input, false);
  EXPECT_LT(SDL_GetTicks64() - start, 50u);

  // Input ends a long rest, and comes with it.
  SDL_TimerID timer = SDL_AddTimer(
      60,
      [](Uint32, void*) -> Uint32 {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
      },
      nullptr);
  start = SDL_GetTicks64();
  backend_->Rest(events, start + 5000);
  SDL_RemoveTimer(timer);
  EXPECT_LT(SDL_GetTicks64() - start, 2000u);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, BackendEvent::Type::Quit);

  // What came while the program slept comes whole with the rest that follows.
  events.clear();
  for (int x : {10, 20, 30}) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = x;
    motion.motion.y = 5;
    SDL_PushEvent(&motion);
  }
  backend_->Rest(events, SDL_GetTicks64() + 5000);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].x, 30);
}

// A stop signal ends a rest that waits for input alone, whichever thread it reaches: the window's
// wait is not cut into slices to look at the signals.
TEST_F(SdlBackendTest, AStopSignalEndsARest) {
  InstallStopSignals();
  ASSERT_TRUE(backend_->SignalsEndRest());
  std::vector<BackendEvent> events;
  backend_->Pump(events, PollKind::Time, false);
  events.clear();
  // Delivered to another thread than the one resting.
  std::thread sender([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pthread_kill(pthread_self(), SIGINT);
  });
  const uint64_t start = SDL_GetTicks64();
  backend_->Rest(events, Backend::kNoWake);
  sender.join();
  EXPECT_LT(SDL_GetTicks64() - start, 2000u);
  EXPECT_EQ(PendingStopSignal(), SIGINT);
  EXPECT_TRUE(events.empty()) << "the wake-up is no input";
  ForgetInterrupt();
}

}  // namespace
}  // namespace zr
