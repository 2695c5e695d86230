// Opening the headless or the SDL backend.
#include "platform/open_backend.h"

#include <cstdio>
#include <cstdlib>

#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_backend.h"

namespace zr {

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
  std::string error;
  opened.backend = SdlBackend::Open(sdl, error);
  if (!opened.backend) {
    std::fprintf(stderr, "cannot open a window: %s\n", error.c_str());
    opened.status = 1;
  }
  return opened;
}

}  // namespace zr
