// Writing a frame of the screen as an indexed PNG.
#pragma once
#include <string>

#include "platform/backend.h"

namespace zr {

// Writes `frame` to `path` as an 8-bit palette PNG of 640x480; 0 or a DOS error number (a missing
// folder is kDosPathNotFound, a full disk kDosDiskFull ...). The file appears whole or not at
// all; an old file of that name stays as it was when writing fails. The same frame always gives
// the same bytes.
int WritePng(const std::string& path, const Frame& frame);

}  // namespace zr
