// What the file code of every system shares: the names of the temporaries that atomic writes
// make, and the letters drawn for them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zr::detail {

// Temporaries are named after their target: the name, this mark, and six letters or digits.
inline constexpr std::string_view kTemporaryMark = ".tmp";
inline constexpr std::size_t kTemporaryLetters = 6;
inline constexpr std::string_view kTemporaryAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// `target` followed by the mark and six letters drawn from `seed` (the caller mixes the clock,
// the process and a counter into it, so that each call draws afresh).
std::string TemporaryNameFrom(const std::string& target, uint64_t seed);

}  // namespace zr::detail
