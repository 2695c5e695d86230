// Where the class export goes: a file replaced atomically with its mode and owner kept, or a pipe,
// a device or an inherited descriptor written as it stands.
#pragma once
#include <string>
#include <string_view>

namespace zr {

// Writes `bytes` to `path`. A new name or an existing regular file (reached directly or through
// links) is replaced atomically, the replaced file's mode and, where allowed, owner kept; a
// descriptor the program was given (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) is
// written as it is open; any other existing target (a FIFO, a device) is opened and written
// directly, never replaced. A DOS error number, 0 when every byte was written.
int WriteExportFile(const std::string& path, std::string_view bytes);

}  // namespace zr
