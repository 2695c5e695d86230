// A browser key's physical position (KeyboardEvent.code, "KeyQ", "Numpad8") as the USB HID usage
// the shared key table is indexed by.
#pragma once
#include <string_view>

namespace zr {

// 0 for a code the standard layout does not have.
unsigned UsageForDomCode(std::string_view code);

}  // namespace zr
