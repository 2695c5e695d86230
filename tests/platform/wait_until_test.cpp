// The programs' one wait: it polls exactly as its condition does, and never spins without polling.
#include <gtest/gtest.h>

#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

namespace zr {
namespace {

std::unique_ptr<HeadlessBackend> Scripted(const std::string& script) {
  ScriptParse p = ParseScript(script);
  EXPECT_EQ(p.error, "");
  return std::make_unique<HeadlessBackend>(std::move(p.steps), "");
}

bool LeftDown(Platform& p) {
  int x = 0, y = 0, buttons = 0;
  p.mouse.GetState(x, y, buttons);
  return (buttons & 1) != 0;
}

// The idle rest and the script runner's virtual time count polls: a wait adds none to its
// condition's, whether the condition looks at one device a turn or at two.
TEST(WaitUntil, PollsExactlyAsItsConditionDoes) {
  struct Case {
    const char* script;
    int devices;  // polls a turn of the condition takes while it does not hold
  };
  for (const Case& c : {Case{"wait 40\nkey a\n", 1}, Case{"wait 40\nclick left\n", 2}}) {
    SCOPED_TRACE(c.script);
    auto backend = Scripted(c.script);
    Platform p(*backend);
    p.mouse.Reset();
    int turns = 0;
    const uint64_t before = p.PollCount();
    WaitUntil(p, [&] {
      ++turns;
      return p.keyboard.KeyAvailable() || (c.devices == 2 && LeftDown(p));
    });
    ASSERT_GT(turns, 5);  // the script's wait passed turn by turn
    EXPECT_EQ(p.PollCount() - before, static_cast<uint64_t>(c.devices * turns));
  }
}

// A condition that only reads what the events left (no poll of its own) still sees them come:
// the wait polls for it, once a turn, for input.
TEST(WaitUntil, PollsForAConditionThatReadsWithoutPolling) {
  auto backend = Scripted("wait 30\nkey a\n");
  Platform p(*backend);
  int turns = 0;
  const uint64_t before = p.PollCount();
  WaitUntil(p, [&] { return !p.keyboard.BufferEmpty() || ++turns > 100000; });
  EXPECT_FALSE(p.keyboard.BufferEmpty()) << "the key never came in";
  EXPECT_EQ(p.PollCount() - before, static_cast<uint64_t>(turns));
  EXPECT_GE(backend->TicksMs(), 30u) << "the script's time passed through input polls";
}

}  // namespace
}  // namespace zr
