// Helpers shared by the tests of the exercise model: building strokes, reading fixtures, and
// printing views so that a failing comparison shows the slots that differ.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "exercise/records.h"

namespace zr::test {

inline std::filesystem::path ExerciseFixtures() {
  return std::filesystem::path(ZR_FIXTURES) / "exercise";
}
inline std::filesystem::path DecoyFixtures() {
  return std::filesystem::path(ZR_FIXTURES) / "decoys";
}

// The bytes of a file, or "" (and a test failure) when it cannot be read.
inline std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A stroke from its ten words, in word order.
inline Entity Stroke(std::initializer_list<int> words) {
  Entity e;
  int n = 1;
  for (int w : words) e.word(n++) = static_cast<int16_t>(w);
  return e;
}

inline ProposedEntity Row(std::initializer_list<int> words) {
  ProposedEntity e;
  int n = 1;
  for (int w : words) e.word(n++) = static_cast<int16_t>(w);
  return e;
}

template <std::size_t N>
std::string WordsText(const EntityWords<N>& e) {
  std::string s = "{";
  for (std::size_t i = 0; i < N; ++i) s += (i ? "," : "") + std::to_string(e.words[i]);
  return s + "}";
}

// Number of slots holding a stroke.
inline int StrokeCount(const View& view) {
  int n = 0;
  for (const Entity& e : view.slots) n += e.empty() ? 0 : 1;
  return n;
}

// The exercise state is large; tests keep it on the heap.
inline std::unique_ptr<Exercise> NewExercise() {
  return std::make_unique<Exercise>();
}

}  // namespace zr::test

namespace zr {
// Readable failure messages: the words of a record rather than its bytes.
inline void PrintTo(const Entity& e, std::ostream* os) {
  *os << test::WordsText(e);
}
inline void PrintTo(const ProposedEntity& e, std::ostream* os) {
  *os << test::WordsText(e);
}
inline void PrintTo(const DecoyRecord& e, std::ostream* os) {
  *os << test::WordsText(e);
}
inline void PrintTo(const PerspectiveItem& it, std::ostream* os) {
  *os << "{" << it.f(1) << "," << it.f(2) << "," << it.f(3) << "," << it.f(4) << "}";
}
}  // namespace zr
