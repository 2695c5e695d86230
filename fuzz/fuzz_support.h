// What the fuzz targets share: a seed drawn from the input, and a check that aborts so that
// libFuzzer keeps the input that broke a property.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zr::fuzz {

// FNV-1a of the input: the same input always gives the same draws.
inline uint64_t SeedOf(const uint8_t* data, std::size_t size) {
  uint64_t h = 1469598103934665603ULL;
  for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ULL;
  return h;
}

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace zr::fuzz
