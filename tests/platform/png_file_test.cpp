// Shots are written whole or not at all, and a failure names its real cause.
#include "platform/png_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bounded_run.h"
#include "platform/files.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zr-png-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (std::size_t i = 0; i < frame_.pixels.size(); ++i)
      frame_.pixels[i] = static_cast<uint8_t>(i * 7 % 16);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
  Frame frame_;
};

TEST_F(PngFileTest, FailuresNameTheirCauseAndLeaveNoFile) {
  const std::string folder = dir_.string();
  ASSERT_EQ(WritePng(folder + "/good.png", frame_), kDosOk);
  const std::string good = ReadFileBytes(folder, "good.png").contents;
  EXPECT_EQ(good.substr(1, 3), "PNG");
  // The same frame gives the same bytes.
  ASSERT_EQ(WritePng(folder + "/again.png", frame_), kDosOk);
  EXPECT_EQ(ReadFileBytes(folder, "again.png").contents, good);
  struct Case {
    std::string path;  // where the shot goes
    int error;         // what it gives
  };
  const Case cases[] = {
      {folder + "/missing/shot.png", kDosPathNotFound},
      {folder + "/good.png/shot.png", kDosPathNotFound},
      {folder + "/" + std::string(300, 'n') + ".png", kDosInvalidName},
      {folder + "/", kDosInvalidName},
  };
  for (const Case& c : cases) EXPECT_EQ(WritePng(c.path, frame_), c.error) << c.path.substr(0, 80);
  if (geteuid() != 0) {
    fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EQ(WritePng(folder + "/ro.png", frame_), kDosAccessDenied);
    fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::add);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"again.png", "good.png"}));
}

// A disk that fills up while the shot is written (here a file size limit) leaves the old shot as
// it was and no cut or empty file.
TEST_F(PngFileTest, AShotCutShortLeavesTheOldOne) {
  const std::string folder = dir_.string();
  std::ofstream(dir_ / "shot.png") << "old shot";
  Frame other = frame_;
  other.pixels[0] = 15;
  const int status = test::RunBounded(
      [&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        return WritePng(folder + "/shot.png", other);
      },
      10.0);
  EXPECT_EQ(status, kDosWriteFault);
  EXPECT_EQ(ReadFileBytes(folder, "shot.png").contents, "old shot");
  EXPECT_EQ(Names(), std::vector<std::string>{"shot.png"});
}

}  // namespace
}  // namespace zr
