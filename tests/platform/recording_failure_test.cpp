// --record on a disk that fills: a recording that cannot start is refused before the session, one
// that fills later is said once on stderr and makes the run's status non-zero.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bounded_run.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/session_recorder.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int Occurrences(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(RecordingFailure, AFullDeviceIsRefusedBeforeTheSession) {
  std::string error;
  EXPECT_EQ(SessionRecorder::Open("/dev/full", error), nullptr);
  EXPECT_EQ(error, "cannot record to /dev/full: No space left on device");
}

// The file may grow to 300 bytes only: the first lines go in, the pointer moves that follow do
// not. Each write is checked, the first failure is said once, and the platform's status says it.
TEST(RecordingFailure, ADiskThatFillsIsSaidOnceAndFailsTheRun) {
  const fs::path dir = fs::temp_directory_path() / ("zr-record-full-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path script = dir / "session.txt";
  const fs::path errors = dir / "stderr.txt";
  const int status = test::RunBounded(
      [&] {
        std::freopen(errors.c_str(), "w", stderr);
        std::signal(SIGXFSZ, SIG_IGN);  // past the limit a write fails with EFBIG instead
        rlimit limit{300, 300};
        setrlimit(RLIMIT_FSIZE, &limit);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlOptions options;
        options.scale = 1;
        std::string error;
        std::unique_ptr<SdlBackend> backend = SdlBackend::Open(options, error);
        if (!backend) return 10;
        PlatformExtras extras;
        extras.recorder = SessionRecorder::Open(script.string(), error);
        if (!extras.recorder) return 11;
        Platform platform(*backend, std::move(extras));
        for (int i = 0; i < 60; ++i) {
          SDL_Event e{};
          e.type = SDL_MOUSEMOTION;
          e.motion.x = 100 + i;
          e.motion.y = 200;
          SDL_PushEvent(&e);
          SDL_Delay(1);  // the polls of one millisecond look at the window once
          platform.Service(PollKind::Input);
        }
        return platform.Finish();
      },
      30.0);
  EXPECT_EQ(status, kDosWriteFault);
  const std::string said = FileText(errors);
  EXPECT_EQ(Occurrences(said, "cannot record to " + script.string() + ": File too large"), 1)
      << said;
  const std::string recorded = FileText(script);
  EXPECT_LE(recorded.size(), 300u);
  EXPECT_NE(recorded.find("move 100 200\n"), std::string::npos) << recorded;
  // What was written is whole lines: the replay of a cut recording stops cleanly.
  EXPECT_EQ(recorded.back(), '\n') << recorded;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zr
