// PLANOVIA, the exercise program: the long options of the platform, then one
// session.
#include <cstdio>

#include "platform/open_backend.h"
#include "platform/options.h"
#include "platform/stop_signals.h"
#include "shell/session_loop.h"

int main(int argc, char** argv) {
  zr::LaunchOptions options = zr::ParseLaunchOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "planovia: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) {
    std::printf("planovia [options] [F|M|D]\n%s", zr::LongOptionsHelp().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("planovia 0.1\n");
    return 0;
  }
  zr::OpenedBackend opened = zr::TryOpenBackend(options, "PLANOVIA", "planovia");
  if (!opened.backend) return opened.status;
  // After the window opened: SIGTERM and SIGINT are the program's from here.
  zr::InstallStopSignals();
  zr::Platform platform(*opened.backend, std::move(opened.extras));
  auto planovia = std::make_unique<zr::Planovia>(platform);
  const int status = zr::RunPlanovia(*planovia, options.rest);
  // A recording that could not be written whole makes the run fail too.
  const int finished = platform.Finish();
  return status != 0 ? status : finished;
}
