// Chooses and opens the backend a program runs on: headless with --script, else a window.
#pragma once
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/options.h"

namespace zr {

// What opening a backend gives: the backend, or why the program cannot start.
struct OpenedBackend {
  std::unique_ptr<Backend> backend;  // null when it could not be opened
  int status = 0;  // then the program's exit status: the DOS error number of an unreadable
                   // script, 2 for a bad one, 1 without a display
};

// Opens the backend for `options`. A script that cannot be read or parsed, or a window that cannot
// be opened, prints why on stderr and gives the exit status for main to return.
OpenedBackend TryOpenBackend(const LaunchOptions& options, const std::string& title,
                             const std::string& shotPrefix);

}  // namespace zr
