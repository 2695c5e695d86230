// The per-exercise memory: everything allocated during one exercise comes from here and is
// released at once before the next exercise.
#pragma once
#include <cstddef>
#include <vector>
#if __has_include(<memory_resource>)
#include <memory_resource>
#else
#include <memory>
#endif

namespace zr {

#if __has_include(<memory_resource>)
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
#else
// A standard library without memory resources (the browser build's): the same arena as blocks
// of its own, each at least 64 KiB.
class ExerciseArena {
 public:
  ExerciseArena() = default;
  ExerciseArena(const ExerciseArena&) = delete;
  ExerciseArena& operator=(const ExerciseArena&) = delete;

  ExerciseArena* Resource() { return this; }
  void* allocate(std::size_t size, std::size_t alignment) {
    std::size_t at = (used_ + alignment - 1) / alignment * alignment;
    if (blocks_.empty() || at + size > capacity_) {
      capacity_ = size > kBlock ? size : kBlock;
      blocks_.push_back(std::make_unique<std::max_align_t[]>(
          (capacity_ + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)));
      at = 0;
    }
    used_ = at + size;
    return reinterpret_cast<std::byte*>(blocks_.back().get()) + at;
  }
  void Empty() {
    blocks_.clear();
    used_ = capacity_ = 0;
  }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;
  std::vector<std::unique_ptr<std::max_align_t[]> > blocks_;  // the newest last
  std::size_t used_ = 0, capacity_ = 0;                       // of the newest block
};
#endif

}  // namespace zr
