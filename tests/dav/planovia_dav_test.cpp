// PLANOVIA with its results on a WebDAV collection: a scripted session's results file arrives on
// the server byte for byte as it does in a folder, and a second session of the pupil gets the next
// name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "dav_server.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

#ifdef ZR_HAVE_CURL

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(PlanoviaOnDav, ASessionsResultsFileArrivesOnTheServer) {
  if (!test::ApacheInstalled()) GTEST_SKIP() << "apache2 with mod_dav_fs is not installed";
  test::DavServer server("planovia");
  ASSERT_TRUE(server.Start());
  const fs::path scenario = fs::path(ZR_SOURCE) / "tests/scenarios/planovia_quit_with_q";
  const fs::path home = fs::temp_directory_path() / ("zr-dav-home-" + std::to_string(getpid()));
  fs::remove_all(home);
  fs::create_directories(home / "shots");
  for (const auto& e : fs::directory_iterator(fs::path(ZR_FIXTURES) / "exercise")) {
    const std::string name = e.path().filename().string();
    if (e.path().extension() == ".PLV" || name == "planovia.usi" || name == "Planovia.APR")
      fs::copy_file(e.path(), home / name);
  }
  const std::string run = "cd '" + home.string() + "' && ZR_DAV_USER= '" + ZR_PLANOVIA +
                          "' --script '" + (scenario / "planovia_quit_with_q.script").string() +
                          "' --shots shots --dav " + server.Url() + " F </dev/null >/dev/null 2>&1";
  EXPECT_EQ(std::system(run.c_str()), 0);
  EXPECT_EQ(Bytes(server.Folder() / "DUPONT00.NOT"), Bytes(scenario / "expected/DUPONT00.NOT"));
  EXPECT_FALSE(fs::exists(home / "DUPONT00.NOT")) << "written in the folder instead";
  EXPECT_EQ(std::system(run.c_str()), 0);
  EXPECT_TRUE(fs::exists(server.Folder() / "DUPONT01.NOT"));
  fs::remove_all(home);
}

#else
TEST(PlanoviaOnDav, NeedsLibcurl) {
  GTEST_SKIP() << "built without libcurl";
}
#endif

}  // namespace
}  // namespace zr
