// Every shipped exercise can be drawn with the crosses: each group's reference point, in each view
// at every orientation and arrangement, is a place the taquets let that view's cross stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "exercise/exercise_loader.h"
#include "interaction/taquets.h"
#include "platform/random.h"

namespace zr {
namespace {

std::vector<std::filesystem::path> ShippedExercises() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(ZR_DATA))
    if (entry.path().extension() == ".PLV") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Where the cross of `view` ends when asked to stand at view point (u, v): the taquets clamp it to
// what they can reach, so it is (u, v) only when the point is reachable.
ViewPoint CrossAfterPlacing(int view, int u, int v, int arrangement) {
  const int quadrant = QuadrantOfView(arrangement, view);
  const ViewPoint origin = ToViewCoordinates(quadrant, 0, 0);  // minus the origin's x, its y
  CrossSet c;
  PlaceCross(c, view, u - origin.u, origin.v - v, arrangement);
  return CrossInView(c, view, arrangement);
}

TEST(ShippedExercises, EveryReferencePointIsWithinTheCrossesReach) {
  const std::vector<std::filesystem::path> files = ShippedExercises();
  ASSERT_GE(files.size(), 60u);
  auto ex = std::make_unique<Exercise>();
  std::vector<std::string> unreachable;
  for (const std::filesystem::path& file : files) {
    const std::string text = FileText(file);
    std::size_t before = unreachable.size();
    for (int index = 0; index < 24 && unreachable.size() - before < 3; ++index)
      for (int arrangement = 1; arrangement <= 4; ++arrangement) {
        ex->orientationIndex = static_cast<uint8_t>(index);
        ex->arrangement = static_cast<uint8_t>(arrangement);
        Random rnd(1);
        LoadExerciseText(*ex, text, OrientationChoice::kAsGiven, rnd);
        for (int view = 1; view <= 3; ++view)
          for (const Entity& e : ex->solution.view(view).slots) {
            if (e.empty()) continue;
            const ViewPoint wanted{e.refX(), e.refY()};
            const ViewPoint reached = CrossAfterPlacing(view, wanted.u, wanted.v, arrangement);
            if (reached == wanted) continue;
            unreachable.push_back(
                file.filename().string() + " " + ex->orientationCode + " arrangement " +
                std::to_string(arrangement) + " view " + std::to_string(view) + " group " +
                std::to_string(e.group()) + ": (" + std::to_string(wanted.u) + ", " +
                std::to_string(wanted.v) + ") held at (" + std::to_string(reached.u) + ", " +
                std::to_string(reached.v) + ")");
            break;  // one stroke of the view says it
          }
      }
  }
  std::string all;
  for (const std::string& s : unreachable) all += s + "\n";
  EXPECT_TRUE(unreachable.empty()) << all;
}

}  // namespace
}  // namespace zr
