// RELEVO on a class folder on a WebDAV server: the class export of the collection, and deletions
// that reach only the version copied.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "dav_server.h"
#include "platform/dav_store.h"
#include "scoring/results_file.h"
#include "session/results_report.h"
#include "viewer/dav_class_folder.h"
#ifdef ZR_HAVE_CURL
#include "platform/curl_transport.h"
#endif

namespace zr {
namespace {

#ifdef ZR_HAVE_CURL

// Tests the results viewer, its temporary copy of the class folder and its report against a WebDAV
// server started for each test. SetUp puts a valid results file and one that is not a results line
// in the collection through the store, and a third file in a subfolder. Each test then reaches
// these files by its own path: a separate process, a DavClassFolder, or the report function given
// the store.
class RelevoOnDav : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::ApacheInstalled()) GTEST_SKIP() << "apache2 with mod_dav_fs is not installed";
    server_ = std::make_unique<test::DavServer>(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(server_->Start()) << "the WebDAV server did not start";
    store_ = std::make_unique<DavStore>(server_->Url(), http_);
    SessionRecord r;
    r.pupilName = "MARTIN Paul";
    r.appreciation = "Bien";
    r.note = 14;
    ASSERT_EQ(store_->Create("MARTIN00.NOT", FormatResultsLine(r)), kDosOk);
    ASSERT_EQ(store_->Create("BROKEN00.NOT", "not a results line"), kDosOk);
    // The subfolder is made on the server's disk first, since a file cannot be created in a
    // collection that does not exist.
    std::filesystem::create_directories(server_->Folder() / "sub");
    ASSERT_EQ(DavStore(server_->Url() + "sub/", http_).Create("INNER00.NOT", "x"), kDosOk);
  }
  CurlTransport http_{"", ""};
  std::unique_ptr<test::DavServer> server_;
  std::unique_ptr<DavStore> store_;
};

TEST_F(RelevoOnDav, ExportListsTheCollectionsResultsFiles) {
  // Both variables are set empty for the child process, so credentials in the caller's environment
  // do not reach it, and standard input is /dev/null so it cannot wait for typing.
  const std::string command = std::string("ZR_DAV_USER= ZR_DAV_PASSWORD= '") + ZR_RELEVO +
                              "' --dav " + server_->Url() + " --csv - </dev/null";
  FILE* out = popen(command.c_str(), "r");
  ASSERT_TRUE(out);
  std::string csv;
  char buffer[4096];
  // The buffer is not null-terminated, so each block is appended with the count read; a count of 0
  // ends the loop.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;) csv.append(buffer, n);
  const int status = pclose(out);
  EXPECT_NE(csv.find("MARTIN00.NOT"), std::string::npos) << csv;
  EXPECT_NE(csv.find("MARTIN Paul"), std::string::npos) << csv;
  EXPECT_NE(csv.find("BROKEN00.NOT"), std::string::npos) << csv;
  EXPECT_EQ(csv.find("INNER00"), std::string::npos) << csv;
  // The broken file is still listed, but it turns the exit status to 1.
  EXPECT_EQ(WEXITSTATUS(status), 1) << "one file cannot be read";
}

TEST_F(RelevoOnDav, DeletionReachesOnlyTheVersionCopied) {
  std::string copied;
  {
    // The inner scope destroys the folder object before the last check, which expects its copy to
    // be gone from the disk.
    DavClassFolder folder(*store_);
    ASSERT_EQ(folder.Fetch(), kDosOk);
    copied = folder.Folder();
    ASSERT_TRUE(std::filesystem::exists(copied + "/MARTIN00.NOT"));
    // A pupil rewrites the file after the copy: the teacher's deletion is refused.
    DavStore pupil(server_->Url(), http_);
    // This separate store reads the file first, so that its Replace goes over the version it has
    // seen.
    ASSERT_EQ(pupil.Read("MARTIN00.NOT").error, kDosOk);
    ASSERT_EQ(pupil.Replace("MARTIN00.NOT", "rewritten"), kDosOk);
    EXPECT_EQ(folder.Delete("MARTIN00.NOT"), kDosSharingViolation);
    EXPECT_TRUE(std::filesystem::exists(server_->Folder() / "MARTIN00.NOT"));
    // Nothing changed this file since Fetch, so the deletion goes through, on the server and in
    // the copy alike.
    EXPECT_EQ(folder.Delete("BROKEN00.NOT"), kDosOk);
    EXPECT_FALSE(std::filesystem::exists(server_->Folder() / "BROKEN00.NOT"));
    EXPECT_FALSE(std::filesystem::exists(copied + "/BROKEN00.NOT"));
  }
  EXPECT_FALSE(std::filesystem::exists(copied)) << "the copy outlived its run";
}

TEST_F(RelevoOnDav, TheReportReadsTheFileOnTheServer) {
  const ResultsReport report =
      FormatResultsReport(server_->Url(), "MARTIN00.NOT", NoteDisplay::Shown, 0, store_.get());
  EXPECT_EQ(report.error, kDosOk);
  EXPECT_EQ(report.pupilName, "MARTIN Paul");
  EXPECT_EQ(FormatResultsReport(server_->Url(), "BROKEN00.NOT", NoteDisplay::Shown, 0, store_.get())
                .error,
            kDosInvalidData);
}

#else
TEST(RelevoOnDav, NeedsLibcurl) {
  GTEST_SKIP() << "built without libcurl";
}
#endif

}  // namespace
}  // namespace zr
