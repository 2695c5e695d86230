// Opening the headless or the SDL backend.
#include "platform/open_backend.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_backend.h"

namespace zr {

namespace {

// Whether SDL's video driver shows a window someone can see. Without a display SDL falls back on
// its offscreen driver, and the program would run on showing nothing; a driver asked for by name
// (SDL_VIDEODRIVER, as the tests do) is taken as the user's choice.
bool DriverShowsAWindow() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked != nullptr && std::string(asked).find(name) != std::string::npos;
}

bool DisplayNamed() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

constexpr const char* kNoDisplay = "no display: set DISPLAY, or use --script";

}  // namespace

OpenedBackend TryOpenBackend(const LaunchOptions& options, const std::string& title,
                             const std::string& shotPrefix) {
  OpenedBackend opened;
  if (!options.script.empty()) {
    FileResult script = ReadFileBytes("", options.script);
    if (script.error != kDosOk) {
      std::fprintf(stderr, "%s: %s\n", options.script.c_str(), DosErrorText(script.error));
      opened.status = script.error;
      return opened;
    }
    ScriptParse parsed = ParseScript(script.contents);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "%s: %s\n", options.script.c_str(), parsed.error.c_str());
      opened.status = 2;
      return opened;
    }
    opened.backend = std::make_unique<HeadlessBackend>(std::move(parsed.steps), options.shots);
    return opened;
  }
  SdlOptions sdl;
  sdl.title = title;
  sdl.shotPrefix = shotPrefix;
  sdl.scale = options.scale;
  sdl.fullscreen = options.fullscreen;
  sdl.recordPath = options.record;
  std::string error;
  opened.backend = SdlBackend::Open(sdl, error);
  if (opened.backend && !DriverShowsAWindow()) {
    opened.backend.reset();
    std::fprintf(stderr, "%s\n", kNoDisplay);
    opened.status = 1;
  } else if (!opened.backend) {
    if (error.rfind("cannot record", 0) == 0)
      std::fprintf(stderr, "%s\n", error.c_str());
    else if (DisplayNamed())
      std::fprintf(stderr, "cannot open a window: %s\n", error.c_str());
    else
      std::fprintf(stderr, "%s\n", kNoDisplay);
    opened.status = 1;
  }
  return opened;
}

}  // namespace zr
