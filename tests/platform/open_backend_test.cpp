// The launch options and the choice of backend: a script, a window, or a clear refusal when
// there is no display to open a window on.
#include "platform/open_backend.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bounded_run.h"

namespace zr {
namespace {

LaunchOptions Parse(std::initializer_list<const char*> args) {
  std::vector<const char*> argv{"prog"};
  argv.insert(argv.end(), args.begin(), args.end());
  return ParseLaunchOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(LaunchOptions, BadValuesAreSaid) {
  struct Case {
    std::initializer_list<const char*> args;
    const char* error;
  };
  const Case cases[] = {
      {{"--script", ""}, "--script needs a file name"},
      {{"--script="}, "--script needs a file name"},
      {{"--script"}, "--script needs a value"},
      {{"--scale", "9"}, "--scale wants a whole number from 1 to 8, or fit"},
      {{"--scale=0"}, "--scale wants a whole number from 1 to 8, or fit"},
      {{"--scale=Fit"}, "--scale wants a whole number from 1 to 8, or fit"},
      {{"--frobnicate"}, "unknown option --frobnicate"},
      {{"--record", ""}, "--record needs a file name"},
      {{"--script", "a.txt", "--record", "b.txt"},
       "--record records a window session: it does not go with --script"},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.args).error, c.error) << *c.args.begin();
  LaunchOptions good = Parse({"--script=run.txt", "--shots", "", "--", "--scale"});
  EXPECT_EQ(good.error, "");
  EXPECT_EQ(good.script, "run.txt");
  EXPECT_EQ(good.rest, std::vector<std::string>{"--scale"});
  // The last --scale counts.
  EXPECT_TRUE(Parse({"--scale", "3", "--scale=fit"}).scaleFit);
  const LaunchOptions whole = Parse({"--scale=fit", "--scale", "3"});
  EXPECT_FALSE(whole.scaleFit);
  EXPECT_EQ(whole.scale, 3);
}

// Runs TryOpenBackend in a child with the environment `setup` leaves; its status (99 when a
// backend opened) and what it said on stderr.
std::pair<int, std::string> OpenInChild(void (*setup)()) {
  const std::string log = std::filesystem::temp_directory_path() /
                          ("zr-open-backend-" + std::to_string(getpid()) + ".txt");
  const int status = test::RunBounded(
      [&] {
        setup();
        if (!std::freopen(log.c_str(), "w", stderr)) return 98;
        LaunchOptions options;
        OpenedBackend opened = TryOpenBackend(options, "test", "shot");
        std::fflush(stderr);
        return opened.backend ? 99 : opened.status;
      },
      20.0);
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  std::filesystem::remove(log);
  return {status, text.str()};
}

// Without a display SDL would fall back on its invisible offscreen window and the program would
// run showing nothing: it is refused with the reason instead.
TEST(OpenBackend, NoDisplayIsRefusedWithTheReason) {
  auto [status, said] = OpenInChild([] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  });
  EXPECT_EQ(status, 1) << said;
  EXPECT_NE(said.find("no display: set DISPLAY, or use --script\n"), std::string::npos) << said;
  // An invisible driver asked for by name is the user's choice, as the backend tests make it.
  auto [chosen, chosenSaid] = OpenInChild([] {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  });
  EXPECT_EQ(chosen, 99) << chosenSaid;
}

// The table of backends: a script chooses the headless one, else the window; the null one opens
// by its name only; a name the table does not hold opens nothing, and says so.
TEST(OpenBackend, TheTableChoosesAndOpensByName) {
  EXPECT_EQ(BackendFor(Parse({"--script", "run.txt"})), "headless");
  EXPECT_EQ(BackendFor(Parse({})), "sdl");
  OpenedBackend null = OpenBackendNamed("null", Parse({}), "test", "shot");
  ASSERT_TRUE(null.backend);
  EXPECT_FALSE(null.backend->ShowsFrames());
  EXPECT_EQ(null.extras.shotPrefix, "shot");
  {
    Platform platform(*null.backend, std::move(null.extras));
    platform.Service(PollKind::Input);
    EXPECT_EQ(platform.Finish(), 0);
  }
  testing::internal::CaptureStderr();
  OpenedBackend none = OpenBackendNamed("teletype", LaunchOptions{}, "test", "shot");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "no backend named teletype\n");
  EXPECT_FALSE(none.backend);
  EXPECT_EQ(none.status, 2);
}

}  // namespace
}  // namespace zr
