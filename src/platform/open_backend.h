// Chooses and opens the backend a program runs on: headless with --script, else a window.
#pragma once
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/options.h"

namespace zr {

// Opens the backend for `options`. A script that cannot be read or parsed, or a window that cannot
// be opened, prints why on stderr and ends the process (the DOS error number of an unreadable
// script, 2 for a bad one, 1 without a display).
std::unique_ptr<Backend> OpenBackend(const LaunchOptions& options, const std::string& title,
                                     const std::string& shotPrefix);

}  // namespace zr
