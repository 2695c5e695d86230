// The per-exercise memory: everything allocated during one exercise comes from here and is
// released at once before the next exercise.
#pragma once
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace zr {

class ExerciseArena {
 public:
  ExerciseArena() = default;
  ExerciseArena(const ExerciseArena&) = delete;
  ExerciseArena& operator=(const ExerciseArena&) = delete;

  std::pmr::memory_resource* Resource() { return &pool_; }
  // A zeroed byte buffer of `size` bytes that lives until the next Empty.
  std::pmr::vector<uint8_t> Bytes(std::size_t size) {
    return std::pmr::vector<uint8_t>(size, 0, &pool_);
  }
  // Releases everything allocated since the start or the previous Empty.
  void Empty() { pool_.release(); }

 private:
  std::pmr::monotonic_buffer_resource pool_{64 * 1024};  // grows as an exercise needs
};

}  // namespace zr
