// The table of backends and their opening.
#include "platform/open_backend.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/null_backend.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/fetch_transport.h"
#include "platform/web/web_backend.h"
#else
#include "platform/sdl/sdl_backend.h"
#endif

namespace zr {

namespace {

#ifndef __EMSCRIPTEN__
// Whether SDL's video driver shows a window someone can see. Without a display SDL falls back on
// its offscreen driver, and the program would run on showing nothing; a driver asked for by name
// (SDL_VIDEODRIVER, as the tests do) is taken as the user's choice.
bool DriverShowsAWindow() {
  // SDL names a video driver only once its video part is initialised, so this gives a useful
  // answer only after the window was opened; before that the null name counts as no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // The variable may hold a comma-separated list, so the name is searched for inside it: with
  // "x11,offscreen" and the offscreen driver running, the answer is true.
  return asked != nullptr && std::string(asked).find(name) != std::string::npos;
}

// Only picks the message OpenWindow prints after a failed opening; it doesn't decide whether to
// try. A variable set to an empty string counts as unset.
bool DisplayNamed() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

constexpr const char* kNoDisplay = "no display: set DISPLAY, or use --script";
#endif

// Reads and parses the whole script before a backend exists, so a bad script stops the program at
// its start rather than midway. On either failure `opened.backend` stays null and `status` is
// non-zero, which is how the caller tells.
void OpenHeadless(const LaunchOptions& options, const std::string&, OpenedBackend& opened) {
  FileResult script = ReadFileBytes("", options.script);
  if (script.error != kDosOk) {
    std::fprintf(stderr, "%s: %s\n", options.script.c_str(), DosErrorText(script.error));
    opened.status = script.error;
    return;
  }
  ScriptParse parsed = ParseScript(script.contents);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", options.script.c_str(), parsed.error.c_str());
    opened.status = 2;
    return;
  }
  // The steps are moved out, so `parsed` must not be used for them after this line.
  opened.backend = std::make_unique<HeadlessBackend>(std::move(parsed.steps), options.shots);
}

#ifdef __EMSCRIPTEN__
// In the browser the window is the page's canvas; a recording has nowhere to go.
void OpenPage(const LaunchOptions& options, const std::string&, OpenedBackend& opened) {
  // Refused before the backend is made, so the caller gets a null backend with status 2 and not a
  // session that silently goes unrecorded.
  if (!options.record.empty()) {
    std::fprintf(stderr, "--record: no recording in the browser\n");
    opened.status = 2;
    return;
  }
  opened.backend = std::make_unique<WebBackend>("#screen");
}
#else
// Three things must succeed in turn: the window, the recorder if one was asked for, and a driver
// that shows something. Each failure leaves `backend` null, prints one message and sets status 1.
void OpenWindow(const LaunchOptions& options, const std::string& title, OpenedBackend& opened) {
  SdlOptions sdl;
  sdl.title = title;
  sdl.scale = options.scale;
  sdl.fit = options.scaleFit;
  sdl.fullscreen = options.fullscreen;
  std::string error;
  opened.backend = SdlBackend::Open(sdl, error);
  if (opened.backend && !options.record.empty()) {
    // Tried only once the window is open, so a failed window never reaches the recording; `error`
    // is still free to take the recorder's reason.
    opened.extras.recorder = SessionRecorder::Open(options.record, error);
    if (!opened.extras.recorder) {
      opened.backend.reset();
      std::fprintf(stderr, "%s\n", error.c_str());
      opened.status = 1;
      return;
    }
  }
  // SDL can open a window on its offscreen driver without reporting an error, so success above
  // isn't enough; the backend is dropped again here.
  if (opened.backend && !DriverShowsAWindow()) {
    opened.backend.reset();
    std::fprintf(stderr, "%s\n", kNoDisplay);
    opened.status = 1;
  } else if (!opened.backend) {
    // With a display named, SDL's own reason is the useful one; without one, the likely cause is
    // the missing display, so the hint is printed instead.
    if (DisplayNamed())
      std::fprintf(stderr, "cannot open a window: %s\n", error.c_str());
    else
      std::fprintf(stderr, "%s\n", kNoDisplay);
    opened.status = 1;
  }
}

#endif

void OpenNull(const LaunchOptions&, const std::string&, OpenedBackend& opened) {
  opened.backend = std::make_unique<NullBackend>();
}

// A third backend is one more line here.
struct BackendKind {
  std::string_view name;
  bool (*chosenFor)(const LaunchOptions& options);  // null: opened only by its name
  void (*open)(const LaunchOptions& options, const std::string& title, OpenedBackend& opened);
};

// The order matters to BackendFor, which takes the first entry whose test passes: "sdl" and "web"
// accept any options, so an entry chosen by its options must stand before them.
constexpr BackendKind kBackends[] = {
    {"headless", [](const LaunchOptions& o) { return !o.script.empty(); }, OpenHeadless},
#ifdef __EMSCRIPTEN__
    {"web", [](const LaunchOptions&) { return true; }, OpenPage},
#else
    {"sdl", [](const LaunchOptions&) { return true; }, OpenWindow},
#endif
    {"null", nullptr, OpenNull},
};

}  // namespace

// Entries with a null `chosenFor` are passed over, so "null" is never picked from options. The
// names are string literals, so the returned view stays valid.
std::string_view BackendFor(const LaunchOptions& options) {
  for (const BackendKind& kind : kBackends)
    if (kind.chosenFor && kind.chosenFor(options)) return kind.name;
  return "";
}

// The open functions report through `opened` and return nothing; callers must test `backend`
// before using it. The shot prefix is set here since it is the same for every kind.
OpenedBackend OpenBackendNamed(std::string_view name, const LaunchOptions& options,
                               const std::string& title, const std::string& shotPrefix) {
  OpenedBackend opened;
  opened.extras.shotPrefix = shotPrefix;
  for (const BackendKind& kind : kBackends) {
    if (kind.name != name) continue;
    kind.open(options, title, opened);
    return opened;
  }
  // A string_view need not end in a zero byte, so its length is passed as the precision.
  std::fprintf(stderr, "no backend named %.*s\n", static_cast<int>(name.size()), name.data());
  opened.status = 2;
  return opened;
}

OpenedBackend TryOpenBackend(const LaunchOptions& options, const std::string& title,
                             const std::string& shotPrefix) {
  return OpenBackendNamed(BackendFor(options), options, title, shotPrefix);
}

std::unique_ptr<HttpTransport> OpenBackendTransport() {
#ifdef __EMSCRIPTEN__
  return std::make_unique<FetchTransport>();
#else
  return nullptr;
#endif
}

void WorkWhileWaiting(std::function<void()> work, int everyMs) {
#ifdef __EMSCRIPTEN__
  WebBackend::WorkWhileWaiting(std::move(work), everyMs);
#else
  (void)work;
  (void)everyMs;
#endif
}

}  // namespace zr
