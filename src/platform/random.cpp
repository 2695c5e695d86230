// The program's random generator (PCG32, XSH RR output).
#include "platform/random.h"

namespace zr {

namespace {
constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
}  // namespace

void Random::Seed(uint64_t seed) {
  state_ = 0;
  NextWord();
  state_ += seed;
  NextWord();
}

uint32_t Random::NextWord() {
  uint64_t old = state_;
  state_ = old * kMultiplier + kIncrement;
  auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
  auto rot = static_cast<uint32_t>(old >> 59U);
  return (xorshifted >> rot) | (xorshifted << ((32U - rot) & 31U));
}

int Random::Next(int n) {
  if (n <= 1) return 0;
  // Rejection keeps the draw exactly uniform.
  auto range = static_cast<uint32_t>(n);
  uint32_t limit = (0U - range) % range;
  for (;;) {
    uint32_t r = NextWord();
    if (r >= limit) return static_cast<int>(r % range);
  }
}

}  // namespace zr
