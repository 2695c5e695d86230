// Opening the headless or the SDL backend.
#include "platform/open_backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_backend.h"

namespace zr {

std::unique_ptr<Backend> OpenBackend(const LaunchOptions& options, const std::string& title,
                                     const std::string& shotPrefix) {
  if (!options.script.empty()) {
    FileResult script = ReadFileBytes("", options.script);
    if (script.error != kDosOk) {
      std::fprintf(stderr, "%s: %s\n", options.script.c_str(), DosErrorText(script.error));
      std::exit(script.error);
    }
    ScriptParse parsed = ParseScript(script.contents);
    if (!parsed.error.empty()) {
      std::fprintf(stderr, "%s: %s\n", options.script.c_str(), parsed.error.c_str());
      std::exit(2);
    }
    return std::make_unique<HeadlessBackend>(std::move(parsed.steps), options.shots);
  }
  SdlOptions sdl;
  sdl.title = title;
  sdl.shotPrefix = shotPrefix;
  sdl.scale = options.scale;
  sdl.fullscreen = options.fullscreen;
  std::string error;
  auto backend = SdlBackend::Open(sdl, error);
  if (!backend) {
    std::fprintf(stderr, "cannot open a window: %s\n", error.c_str());
    std::exit(1);
  }
  return backend;
}

}  // namespace zr
