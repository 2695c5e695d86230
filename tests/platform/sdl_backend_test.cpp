// The SDL backend's translation of window events into key strokes, pointer moves and requests,
// on SDL's dummy video driver with synthetic events.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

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
  EXPECT_EQ(events[0].text.rfind("ecran-", 0), 0u) << events[0].text;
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

// Milliseconds one input poll takes, on SDL's clock.
uint64_t TimedInputPoll(SdlBackend& b, std::vector<BackendEvent>& events) {
  const uint64_t start = SDL_GetTicks64();
  b.Pump(events, PollKind::Input, false);
  return SDL_GetTicks64() - start;
}

TEST_F(SdlBackendTest, AnIdleInputPollRestsUntilTheWakeTimeOrInput) {
  std::vector<BackendEvent> events;
  // A program that has not read the clock: a few quiet polls return at once, then one rests
  // until the wake time the platform gave.
  backend_->Pump(events, PollKind::Time, false);  // what the window said at its opening
  backend_->SetWakeTime(SDL_GetTicks64() + 120);
  uint64_t quick = 0;
  for (int i = 0; i < 31; ++i) quick += TimedInputPoll(*backend_, events);
  EXPECT_LT(quick, 100u);
  EXPECT_GE(TimedInputPoll(*backend_, events), 100u);

  // Input ends a rest that has no wake time.
  backend_->SetWakeTime(Backend::kNoWake);
  SDL_TimerID timer = SDL_AddTimer(
      60,
      [](Uint32, void*) -> Uint32 {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
      },
      nullptr);
  events.clear();
  for (int i = 0; i < 32 && events.empty(); ++i) backend_->Pump(events, PollKind::Input, false);
  SDL_RemoveTimer(timer);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].type, BackendEvent::Type::Quit);
}

TEST_F(SdlBackendTest, AProgramWatchingTheClockRestsUntilItCanChangeOrItsOwnDeadline) {
  std::vector<BackendEvent> events;
  backend_->Pump(events, PollKind::Time, false);  // what the window said at its opening
  events.clear();
  backend_->SetWakeTime(Backend::kNoWake);
  // No hint: one rest, and the next reading shows another hundredth.
  for (int i = 0; i < 5; ++i) {
    const LocalDateTime before = backend_->Now();
    backend_->Pump(events, PollKind::Input, false);
    const LocalDateTime after = backend_->Now();
    EXPECT_NE(before.hundredths + 100 * before.second, after.hundredths + 100 * after.second);
  }
  // The loop needs the clock only 20 hundredths later.
  backend_->Pump(events, PollKind::Input, false);  // the rest after the last reading above
  backend_->Now();
  backend_->ClockWantedIn(20);
  EXPECT_GE(TimedInputPoll(*backend_, events), 185u);
  // Two readings in one pass: the earlier one's need is kept.
  backend_->SetWakeTime(SDL_GetTicks64() + 2000);
  backend_->Now();
  backend_->ClockWantedIn(5);
  backend_->Now();
  backend_->ClockWantedIn(Backend::kNoClockWanted);
  const uint64_t rest = TimedInputPoll(*backend_, events);
  EXPECT_GE(rest, 35u);
  EXPECT_LT(rest, 1500u);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace zr
