// Fuzz target for the reading of a WebDAV server's listing: whatever a server answers, the names
// taken are single plain names of the collection, never a path, "." or "..".
#include <string_view>

#include "fuzz_support.h"
#include "platform/dav_store.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const std::string& name : DavMemberNames(bytes, "/classe/")) {
    fuzz::Require(!name.empty() && name != "." && name != "..", "a plain name");
    fuzz::Require(name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                      name.find('\0') == std::string::npos,
                  "no path in a name");
  }
  return 0;
}
