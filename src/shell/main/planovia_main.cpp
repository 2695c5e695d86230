// PLANOVIA, the exercise program: the long options of the platform, then one
// session.
#include <cstdio>

#include "platform/open_backend.h"
#include "platform/options.h"
#include "platform/stop_signals.h"
#include "platform/terminal_backend.h"
#include "shell/command_line.h"
#include "shell/session_loop.h"

namespace {

// Runs the session on the backend the options choose; `text`, when given, holds what the text
// screens already chose.
int RunOnBackend(const zr::LaunchOptions& options, const zr::Planovia* text) {
  zr::OpenedBackend opened = zr::TryOpenBackend(options, "PLANOVIA", "planovia");
  if (!opened.backend) return opened.status;
  // After the window opened: SIGTERM and SIGINT are the program's from here.
  zr::InstallStopSignals();
  zr::Platform platform(*opened.backend, std::move(opened.extras));
  auto planovia = std::make_unique<zr::Planovia>(platform);
  int status = 0;
  if (text != nullptr) {
    zr::CarryLaunchChoices(*text, *planovia);
    status = zr::RunSessionStage(*planovia);
  } else {
    status = zr::RunPlanovia(*planovia, options.rest);
  }
  // A recording that could not be written whole makes the run fail too.
  const int finished = platform.Finish();
  return status != 0 ? status : finished;
}

}  // namespace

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
  // The teacher's text screens come before the window, on the terminal alone: they work over a
  // remote shell with no display. A script runs them on its own console instead.
  if (zr::BackendFor(options) != "sdl" || !zr::OpensOnTextScreens(options.rest))
    return RunOnBackend(options, nullptr);
  zr::InstallStopSignals();
  zr::TerminalBackend terminal;
  zr::Platform textPlatform(terminal);
  auto text = std::make_unique<zr::Planovia>(textPlatform);
  const zr::LaunchAction launch = zr::RunLaunchStage(*text, options.rest);
  if (launch.next == zr::LaunchNext::Exit) return launch.exitStatus;
  return RunOnBackend(options, text.get());
}
