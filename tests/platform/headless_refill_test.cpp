// A script fed from the program's state, the way the tests' robots drive whole sessions: however
// long the run, it ends only when the feeder stops giving steps.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

namespace zr {
namespace {

TEST(HeadlessRefill, ALongRunOfShortRefillsIsNotTakenForTheEndOfTheScript) {
  HeadlessBackend backend{{}, ""};
  Platform platform{backend};
  constexpr int kKeys = 6000;  // far more refills than the end's grace would allow in all
  int given = 0;
  backend.SetRefill([&given] {
    if (given == kKeys) return std::vector<ScriptStep>{};
    ++given;
    return ParseScript("key a\n").steps;
  });
  int read = 0;
  while (read < kKeys) {
    if (platform.keyboard.KeyPressed()) {
      platform.keyboard.ReadChar();
      ++read;
    }
  }
  EXPECT_EQ(read, kKeys);
}

}  // namespace
}  // namespace zr
