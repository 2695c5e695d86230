// The Windows tests' program: the tests, or with --grade-forever FOLDER N one session that grades
// until it is killed (the crash-safety test starts and kills such sessions).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace zr::test {
[[noreturn]] void GradeForever(const std::string& folder, int process);
}

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--grade-forever") == 0)
    zr::test::GradeForever(argv[2], std::stoi(argv[3]));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
