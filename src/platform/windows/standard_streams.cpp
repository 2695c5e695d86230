// Built into each Windows program: its standard streams carry bytes as on Linux (a CSV export to
// stdout keeps its CRLF as written, a text screen its LF), where the C library's text mode would
// turn each LF into CRLF. A program of the window subsystem started from a console (cmd.exe) has
// its streams on that console, those redirected to a file or a pipe staying there. Set before
// main, so every write finds them so.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "platform/console_streams.h"

namespace {

const bool kBinaryStreams = [] {
  zr::AttachParentConsole();
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return true;
}();

}  // namespace
