// --record: a session on the SDL backend (its event path, on the dummy driver with synthetic
// events) is written as a script that the headless backend replays to the same screen, byte for
// byte; and the script form of each stroke.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bounded_run.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/session_recorder.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

// The little program both runs drive: each stroke a coloured cell on a line of text, each poll
// with a button down a mark under the pointer, which is shown.
struct Program {
  explicit Program(Platform& platform) : p(platform) {
    p.graphics.InitGraph();
    p.mouse.Reset();
    p.mouse.Show();
  }
  void Step() {
    p.Service(PollKind::Input);
    while (!p.keyboard.BufferEmpty()) {
      KeyStroke s = p.keyboard.Read();
      p.graphics.SetFillStyle(FillStyle::Solid, 1 + s.character % 15);
      p.graphics.Bar(cell * 10, 10 + s.scan % 4 * 10, cell * 10 + 8, 18 + s.scan % 4 * 10);
      ++cell;
    }
    int x = 0, y = 0, b = 0;
    p.mouse.GetState(x, y, b);
    if (b) p.graphics.PutPixel(x, y, b == kMouseLeft ? 12 : 9);
  }
  Platform& p;
  int cell = 0;
};

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class SessionReplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zr-replay-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "window");
    fs::create_directories(dir_ / "replay");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

void Key(SDL_Scancode sc, Uint16 mod, const char* text = nullptr) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = sc;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
  if (text) {
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    SDL_strlcpy(t.text.text, text, sizeof t.text.text);
    SDL_PushEvent(&t);
  }
}
void KeyUp(SDL_Scancode sc, Uint16 mod) {
  SDL_Event e{};
  e.type = SDL_KEYUP;
  e.key.keysym.scancode = sc;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}
void Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}
void Button(Uint8 button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = button;
  SDL_PushEvent(&e);
}

TEST_F(SessionReplayTest, ARecordedSessionReplaysToTheSameScreen) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const fs::path script = dir_ / "session.txt";
  {
    SdlOptions options;
    options.scale = 1;
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open(options, error);
    ASSERT_TRUE(backend) << error;
    PlatformExtras extras;
    extras.shotFolder = (dir_ / "window").string();
    extras.recorder = SessionRecorder::Open(script.string(), error);
    ASSERT_TRUE(extras.recorder) << error;
    Platform platform(*backend, std::move(extras));
    Program program(platform);
    // A few passes of the program, paced as a program's animation is: a loop that only waits
    // for input would rest at each quiet poll.
    auto settle = [&] {
      for (int i = 0; i < 5; ++i) {
        program.Step();
        platform.Delay(2);
      }
    };
    // Letters from the layout, Shift held for a capital, a Ctrl stroke, grey and keypad keys
    // with Num Lock, a function key; the pointer moved and both buttons. (A character no key
    // types, é on a French layout, replays without its scan code: see the strokes' test below.)
    Key(SDL_SCANCODE_A, KMOD_NONE, "a");
    settle();
    Key(SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
    settle();
    Key(SDL_SCANCODE_B, KMOD_LSHIFT, "B");
    settle();
    KeyUp(SDL_SCANCODE_LSHIFT, KMOD_NONE);
    Key(SDL_SCANCODE_LCTRL, KMOD_LCTRL);
    settle();
    Key(SDL_SCANCODE_X, KMOD_LCTRL);
    settle();
    KeyUp(SDL_SCANCODE_LCTRL, KMOD_NONE);
    Key(SDL_SCANCODE_RIGHT, KMOD_NONE);
    Key(SDL_SCANCODE_KP_6, KMOD_NONE);
    settle();
    Key(SDL_SCANCODE_NUMLOCKCLEAR, KMOD_NUM);
    Key(SDL_SCANCODE_KP_6, KMOD_NUM, "6");
    settle();
    Key(SDL_SCANCODE_F3, KMOD_NUM);
    settle();
    Motion(200, 150);
    settle();
    Button(SDL_BUTTON_LEFT, true);
    settle();
    Motion(230, 160);
    settle();
    SDL_Delay(70);  // a click as a hand gives it (a shorter one is held that long)
    Button(SDL_BUTTON_LEFT, false);
    settle();
    Motion(300, 300);
    Button(SDL_BUTTON_RIGHT, true);
    settle();
    SDL_Delay(70);
    Button(SDL_BUTTON_RIGHT, false);
    settle();
    Key(SDL_SCANCODE_F12, KMOD_NUM);
    settle();
  }
  std::vector<std::string> windowShots;
  for (const auto& e : fs::directory_iterator(dir_ / "window"))
    windowShots.push_back(e.path().filename());
  ASSERT_EQ(windowShots.size(), 1u);
  const std::string recorded = FileText(script);
  ScriptParse parsed = ParseScript(recorded);
  ASSERT_EQ(parsed.error, "") << recorded;
  EXPECT_EQ(recorded.find("# a stroke"), std::string::npos) << recorded;
  for (const char* line :
       {"\nkey a\n", "\ndown Shift\n", "\nkey b\n", "\nup Shift\n", "\ndown Ctrl\n", "\nkey x\n",
        "\nnumlock on\n", "\nkey KP6\n", "\nkey F3\n", "\nmove 230 160\n", "\npress right\n"})
    EXPECT_NE(recorded.find(line), std::string::npos) << line << " in\n" << recorded;

  // The replay, in a child: the headless backend ends the run when its script is done.
  const std::string replayFolder = (dir_ / "replay").string();
  const int status = test::RunBounded(
      [&] {
        HeadlessBackend backend(std::move(parsed.steps), replayFolder);
        Platform platform(backend);
        Program program(platform);
        for (;;) program.Step();
        return 0;
      },
      30.0);
  EXPECT_EQ(status, 124) << "the replay ends as a script does";
  const std::string window = FileText(dir_ / "window" / windowShots[0]);
  const std::string replay = FileText(dir_ / "replay" / windowShots[0]);
  ASSERT_FALSE(window.empty());
  EXPECT_TRUE(window == replay) << "the replayed shot differs from the window's";
  if (const char* keep = std::getenv("ZR_TEST_SHOTS")) {
    fs::copy_file(dir_ / "window" / windowShots[0], fs::path(keep) / "replay-window.png",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(dir_ / "replay" / windowShots[0], fs::path(keep) / "replay-headless.png",
                  fs::copy_options::overwrite_existing);
  }
}

// Every stroke a key gives, with any modifiers, has a command that gives it back.
TEST(SessionRecorder, EveryKeyStrokeHasItsCommand) {
  int checked = 0;
  for (uint8_t held : {uint8_t{0}, uint8_t{kShiftLeft}, uint8_t{kShiftCtrl}, uint8_t{kShiftAlt},
                       uint8_t{kShiftNumLock}, uint8_t{kShiftNumLock | kShiftLeft}}) {
    for (const KeyInfo& key : AllKeys()) {
      const KeyStroke stroke = StrokeFor(key, held);
      if (stroke.character == 0 && stroke.scan == 0) continue;
      const std::string command = SessionRecorder::KeyCommand(stroke, held);
      ScriptParse parsed = ParseScript(command);
      ASSERT_EQ(parsed.error, "") << key.name << " gave '" << command << "'";
      ASSERT_EQ(parsed.steps.size(), 1u);
      const ScriptStep& step = parsed.steps[0];
      ASSERT_EQ(step.type, ScriptStep::Type::Key) << command;
      const KeyStroke replayed = StrokeFor(*step.key, static_cast<uint8_t>(held | step.shift));
      EXPECT_TRUE(replayed.character == stroke.character && replayed.scan == stroke.scan)
          << key.name << " with " << int(held) << " recorded as '" << command << "'";
      ++checked;
    }
  }
  EXPECT_GT(checked, 300);
  // A character no key types comes as itself.
  EXPECT_EQ(SessionRecorder::KeyCommand({130, 0x03}, 0), "key \xC3\xA9");
  EXPECT_EQ(SessionRecorder::KeyCommand({0, 0}, 0), "");
}

}  // namespace
}  // namespace zr
