// The parallel authoring runs: every part gets its own output whatever the number of runs at
// once, and failed runs are named in the order given. A copy program stands in for the
// authoring tool (it writes PART to OUT as the tool would).
#include "contentmake/parallel_parts.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zr::tools {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ParallelParts, EachPartItsOwnOutputAndTheFailuresInOrder) {
  const fs::path dir = fs::temp_directory_path() / ("zr-parts-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "out");
  std::vector<std::string> parts;
  for (int i = 0; i < 12; ++i) {
    const fs::path part = dir / ("P" + std::to_string(i) + ".part");
    std::ofstream(part) << "part " << i;
    parts.push_back(part.string());
  }
  // Two that cannot be made, among the others.
  parts.insert(parts.begin() + 3, (dir / "missing1.part").string());
  parts.push_back((dir / "missing2.part").string());
  for (int jobs : {1, 3, 64}) {
    fs::remove_all(dir / "out");
    fs::create_directories(dir / "out");
    const std::vector<std::string> failed =
        MakeParts(jobs, "/bin/cp", (dir / "out").string(), parts);
    const std::vector<std::string> want = {(dir / "missing1.part").string(),
                                           (dir / "missing2.part").string()};
    EXPECT_EQ(failed, want) << jobs << " at once";
    for (int i = 0; i < 12; ++i)
      EXPECT_EQ(Read(dir / "out" / ("P" + std::to_string(i) + ".PLV")), "part " + std::to_string(i))
          << jobs << " at once";
  }
  // A program that cannot be started fails every part.
  EXPECT_EQ(
      MakeParts(2, (dir / "no-such-program").string(), (dir / "out").string(), {parts[0]}).size(),
      1u);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zr::tools
