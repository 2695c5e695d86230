// The backends a program can run on, in one table (a script's headless runner, a window, a null
// one), and the opening of the one its launch options choose.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/backend.h"
#include "platform/dav_store.h"
#include "platform/options.h"
#include "platform/platform.h"

namespace zr {

// What opening a backend gives: the backend and what the platform keeps beside it, or why the
// program cannot start.
struct OpenedBackend {
  std::unique_ptr<Backend> backend;  // null when it could not be opened
  PlatformExtras extras;             // for the Platform over `backend`
  int status = 0;  // then the program's exit status: the DOS error number of an unreadable
                   // script, 2 for a bad one, 1 without a display
};

// The name of the backend `options` choose: "headless" with a script, else "sdl".
std::string_view BackendFor(const LaunchOptions& options);

// Opens the backend named `name` ("headless", "sdl", "null"; an unknown name opens nothing,
// status 2) for `options`. A script that cannot be read or parsed, or a window that cannot be
// opened, prints why on stderr and gives the exit status for main to return.
OpenedBackend OpenBackendNamed(std::string_view name, const LaunchOptions& options,
                               const std::string& title, const std::string& shotPrefix);

// OpenBackendNamed(BackendFor(options), ...).
OpenedBackend TryOpenBackend(const LaunchOptions& options, const std::string& title,
                             const std::string& shotPrefix);

// The transport to a class folder on a WebDAV server that the backend brings: the page's fetch in
// the browser, with the credentials its form took; none elsewhere.
std::unique_ptr<HttpTransport> OpenBackendTransport();

// Work the backend does while the program waits for input, at most every `everyMs` (the page:
// sending what the class folder's store kept); none elsewhere.
void WorkWhileWaiting(std::function<void()> work, int everyMs);

}  // namespace zr
