// The SDL backend's translation of window events into key strokes, pointer moves and requests,
// on SDL's dummy video driver with synthetic events.
#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace
}  // namespace zr
