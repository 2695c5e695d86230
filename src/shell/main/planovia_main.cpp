// PLANOVIA, the exercise program: the long options of the platform, then one
// session.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#ifdef ZR_HAVE_CURL
#include "platform/curl_transport.h"
#endif

#ifdef _WIN32
#include "platform/console_streams.h"
#endif
#include "platform/dav_store.h"
#include "platform/dav_store_with_copy.h"
#include "platform/open_backend.h"
#include "platform/options.h"
#include "platform/stop_signals.h"
#include "platform/terminal_backend.h"
#include "shell/command_line.h"
#include "shell/session_loop.h"

namespace {

// Runs the session on the backend the options choose; `text`, when given, holds what the text
// screens already chose.
int RunOnBackend(const zr::LaunchOptions& options, const zr::Planovia* text,
                 zr::FileStore* resultsStore) {
  zr::OpenedBackend opened = zr::TryOpenBackend(options, "PLANOVIA", "planovia");
  if (!opened.backend) return opened.status;
  // After the window opened: SIGTERM and SIGINT are the program's from here.
  zr::InstallStopSignals();
  zr::Platform platform(*opened.backend, std::move(opened.extras));
  if (resultsStore) {
    // The results file and its journal go to the server, rewrites in the background.
    platform.resultsStore = resultsStore;
    platform.fileWriter.WriteWith(
        [resultsStore](const std::string&, std::string_view name, std::string_view contents) {
          return resultsStore->Replace(name, contents);
        });
  }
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
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string dav, davError;
  if (!zr::TakeDavOption(args, dav, davError)) {
    std::fprintf(stderr, "planovia: %s\n", davError.c_str());
    return 2;
  }
  std::vector<char*> kept = {argv[0]};
  for (std::string& a : args) kept.push_back(a.data());
  argc = static_cast<int>(kept.size());
  kept.push_back(nullptr);
  argv = kept.data();
  std::unique_ptr<zr::HttpTransport> http;
  std::unique_ptr<zr::DavStore> store;
  std::unique_ptr<zr::DavStoreWithCopy> withCopy;
  zr::FileStore* resultsStore = nullptr;
  if (!dav.empty()) {
#ifdef ZR_HAVE_CURL
    http = zr::DavTransportFromUser();
    store = std::make_unique<zr::DavStore>(dav, *http);
    // While the server does not answer, for two minutes: the writer works in the background,
    // and the end of the session waits for it.
    store->RetryUnreachableFor(std::chrono::seconds(120));
    resultsStore = store.get();
#else
    // The page: its writes wait for no server. Each file is kept in the browser's storage as
    // well, what the server does not take sent while the program waits for the pupil, and what
    // an earlier visit left sent first.
    http = zr::OpenBackendTransport();
    if (!http) {
      std::fprintf(stderr, "planovia: --dav is not in this build (no HTTP client)\n");
      return 2;
    }
    store = std::make_unique<zr::DavStore>(dav, *http);
    const std::string copy = zr::CopyFolderFor(dav);
    std::error_code made;
    std::filesystem::create_directories(copy, made);
    withCopy = std::make_unique<zr::DavStoreWithCopy>(*store, copy);
    withCopy->SendKept(std::chrono::milliseconds(0));
    zr::WorkWhileWaiting([&withCopy] { withCopy->SendKept(std::chrono::milliseconds(0)); }, 3000);
    resultsStore = withCopy.get();
#endif
  }
  zr::LaunchOptions options = zr::ParseLaunchOptions(argc, argv);
  if (!options.error.empty()) {
    std::fprintf(stderr, "planovia: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) {
    std::printf(
        "planovia [options] [F|M|D]\n%s  --dav URL       write the results files to the class "
        "folder at URL on a WebDAV\n                  server (user and password from ZR_DAV_USER "
        "and ZR_DAV_PASSWORD, or asked)\n",
        zr::LongOptionsHelp().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("planovia 0.1\n");
    return 0;
  }
  // The teacher's text screens come before the window, on the terminal alone: they work over a
  // remote shell with no display. A script runs them on its own console instead.
  if (zr::BackendFor(options) != "sdl" || !zr::OpensOnTextScreens(options.rest))
    return RunOnBackend(options, nullptr, resultsStore);
  zr::InstallStopSignals();
  zr::TerminalBackend terminal;
  zr::Platform textPlatform(terminal);
  auto text = std::make_unique<zr::Planovia>(textPlatform);
  const zr::LaunchAction launch = zr::RunLaunchStage(*text, options.rest);
  if (launch.next == zr::LaunchNext::Exit) return launch.exitStatus;
#ifdef _WIN32
  // A console opened for the text screens (from a shortcut) goes before the window opens.
  zr::CloseOwnConsole();
#endif
  return RunOnBackend(options, text.get(), resultsStore);
}
