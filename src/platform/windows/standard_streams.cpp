// Built into each Windows program: its standard streams carry bytes as on Linux (a CSV export to
// stdout keeps its CRLF as written, a text screen its LF), where the C library's text mode would
// turn each LF into CRLF. Set before main, so every write finds them so.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

namespace {

const bool kBinaryStreams = [] {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return true;
}();

}  // namespace
