// The program's one random generator: random(n) uniform in 0..n-1, seeded from the time of day.
#pragma once
#include <cstdint>

namespace zr {

// A 64-bit permuted congruential generator: small, fast, the same sequence on every machine, so a
// test that fixes the seed fixes every draw.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  // Uniform integer in 0..n-1; 0 when n <= 0 (a draw from nothing gives the first element).
  int Next(int n);
  int operator()(int n) { return Next(n); }

 private:
  uint32_t NextWord();
  uint64_t state_ = 0;  // PCG state
};

}  // namespace zr
