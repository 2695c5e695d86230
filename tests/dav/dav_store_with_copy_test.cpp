// The class folder's store with a local copy, as the page uses it, on a real WebDAV server: writes
// kept while the server is down reach it once it is back (under the next number when the name
// was taken meanwhile, the journal following), across a new run too, and a lost race is said.
#include "platform/dav_store_with_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "dav_server.h"
#ifdef ZR_HAVE_CURL
#include "platform/curl_transport.h"
#endif

namespace zr {
namespace {

TEST(NextNumberedName, CountsUpToNinetyNine) {
  const struct {
    const char *in, *out;
  } cases[] = {{"DURAND00.NOT", "DURAND01.NOT"},
               {"DURAND09.JRN", "DURAND10.JRN"},
               {"DURAND98.NOT", "DURAND99.NOT"},
               {"DURAND99.NOT", ""},
               {"DURAND.NOT", ""},
               {"7.NOT", ""}};
  for (const auto& c : cases) EXPECT_EQ(NextNumberedName(c.in), c.out) << c.in;
}

#ifdef ZR_HAVE_CURL

using namespace std::chrono_literals;

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DavStoreWithCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::ApacheInstalled()) GTEST_SKIP() << "apache2 with mod_dav_fs is not installed";
    const std::string tag = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    server_ = std::make_unique<test::DavServer>(tag);
    ASSERT_TRUE(server_->Start()) << "the WebDAV server did not start";
    copy_ = std::filesystem::temp_directory_path() / ("zr-copy-" + std::to_string(getpid()) + tag);
    std::filesystem::remove_all(copy_);
    std::filesystem::create_directories(copy_);
  }
  void TearDown() override { std::filesystem::remove_all(copy_); }
  std::string OnServer(const std::string& name) { return FileText(server_->Folder() / name); }

  std::unique_ptr<test::DavServer> server_;
  std::filesystem::path copy_;
  CurlTransport http_{"", "", 2};
};

TEST_F(DavStoreWithCopyTest, WritesKeptWhileTheServerIsDownArriveUnderAFreeName) {
  DavStore dav(server_->Url(), http_);
  DavStoreWithCopy store(dav, copy_.string());
  ASSERT_EQ(store.Create("DURAND00.NOT", "first"), kDosOk);
  EXPECT_EQ(OnServer("DURAND00.NOT"), "first");
  EXPECT_FALSE(store.TakeFirstKeptNews());

  server_->Stop();
  // A second pupil on this page while the server is down: created in the copy alone.
  EXPECT_EQ(store.Create("DURAND00.NOT", "x"), kDosFileExists);  // the copy has that one
  ASSERT_EQ(store.Create("DURAND01.NOT", "second"), kDosOk);
  EXPECT_EQ(store.Replace("DURAND01.NOT", "second, rewritten"), kDosOk);
  EXPECT_EQ(store.Replace("DURAND01.JRN", "journal"), kDosOk);
  EXPECT_EQ(store.Replace("DURAND00.NOT", "first, rewritten"), kDosOk);
  EXPECT_TRUE(store.TakeFirstKeptNews());
  EXPECT_FALSE(store.TakeFirstKeptNews()) << "said once";
  EXPECT_EQ(store.SendKept(0ms), 3);
  EXPECT_EQ(store.Read("DURAND01.NOT").contents, "second, rewritten");

  ASSERT_TRUE(server_->Restart());
  // Meanwhile another page took DURAND01 on the server: the kept file goes to DURAND02, its
  // journal with it, and the other file stays as it was.
  {
    DavStore other(server_->Url(), http_);
    ASSERT_EQ(other.Create("DURAND01.NOT", "other pupil"), kDosOk);
  }
  EXPECT_EQ(store.SendKept(5s), 0);
  EXPECT_EQ(OnServer("DURAND00.NOT"), "first, rewritten");
  EXPECT_EQ(OnServer("DURAND01.NOT"), "other pupil");
  EXPECT_EQ(OnServer("DURAND02.NOT"), "second, rewritten");
  EXPECT_EQ(OnServer("DURAND02.JRN"), "journal");
  EXPECT_FALSE(std::filesystem::exists(server_->Folder() / "DURAND01.JRN"));
  EXPECT_EQ(store.ServerName("DURAND01.NOT"), "DURAND02.NOT");
  // Later writes follow the new name, and the copy keeps every file as written.
  EXPECT_EQ(store.Replace("DURAND01.NOT", "second, last"), kDosOk);
  EXPECT_EQ(OnServer("DURAND02.NOT"), "second, last");
  EXPECT_EQ(FileText(copy_ / "DURAND01.NOT"), "second, last");
}

TEST_F(DavStoreWithCopyTest, WritesKeptWhenTheRunEndedAreSentByTheNextRun) {
  {
    DavStore dav(server_->Url(), http_);
    DavStoreWithCopy store(dav, copy_.string());
    ASSERT_EQ(store.Create("DURAND00.NOT", "v1"), kDosOk);
    server_->Stop();
    ASSERT_EQ(store.Create("MARTIN00.NOT", "m1"), kDosOk);
    EXPECT_EQ(store.Replace("DURAND00.NOT", "v2"), kDosOk);
  }  // the tab closed
  ASSERT_TRUE(server_->Restart());
  DavStore dav(server_->Url(), http_);
  DavStoreWithCopy store(dav, copy_.string());
  EXPECT_EQ(store.SendKept(5s), 0);
  EXPECT_EQ(OnServer("DURAND00.NOT"), "v2");
  EXPECT_EQ(OnServer("MARTIN00.NOT"), "m1");

  // The rewrite of an earlier run goes over the version it sent only: changed since on the
  // server, the copy is not sent over it, and that is said.
  {
    DavStore other(server_->Url(), http_);
    ASSERT_EQ(other.Read("DURAND00.NOT").contents, "v2");
    ASSERT_EQ(other.Replace("DURAND00.NOT", "teacher's"), kDosOk);
  }
  DavStore later(server_->Url(), http_);
  DavStoreWithCopy again(later, copy_.string());
  EXPECT_EQ(again.Replace("DURAND00.NOT", "v3"), kDosSharingViolation);
  EXPECT_EQ(again.SendKept(0ms), 0);
  EXPECT_EQ(OnServer("DURAND00.NOT"), "teacher's");
  EXPECT_EQ(FileText(copy_ / "DURAND00.NOT"), "v3");
}

#endif

}  // namespace
}  // namespace zr
