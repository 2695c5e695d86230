// Fuzz target for the headless script parser: any text parses to steps or to one error naming its
// line, and every step holds what its type promises.
#include <string>

#include "fuzz_support.h"
#include "platform/headless/script.h"

using namespace zr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  ScriptParse parsed = ParseScript(text);
  if (!parsed.error.empty()) {
    fuzz::Require(parsed.error.rfind("line ", 0) == 0, "an error names its line");
    return 0;
  }
  for (const ScriptStep& step : parsed.steps) {
    fuzz::Require(step.line >= 1, "a step has its line");
    switch (step.type) {
      case ScriptStep::Type::Wait:
        fuzz::Require(step.ms >= 0, "waits are not negative");
        break;
      case ScriptStep::Type::Key:
      case ScriptStep::Type::Down:
      case ScriptStep::Type::Up:
        fuzz::Require(step.key != nullptr, "a key step has its key");
        break;
      case ScriptStep::Type::Press:
      case ScriptStep::Type::Release:
        fuzz::Require(step.button == 1 || step.button == 2, "a known button");
        break;
      case ScriptStep::Type::Shot:
        fuzz::Require(step.text.find('/') == std::string::npos, "a shot stays in its folder");
        break;
      case ScriptStep::Type::Clock:
        fuzz::Require(step.month >= 1 && step.month <= 12 && step.hour <= 23, "a real date");
        break;
      default:
        break;
    }
  }
  return 0;
}
