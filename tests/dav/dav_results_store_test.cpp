// Results files on a real WebDAV server: many clients creating files for one pupil name at once,
// a rewrite that lost a race, and a rewrite that waits out a server stopped for a while.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "dav_server.h"
#include "platform/dav_store.h"
#include "platform/latest_file_writer.h"
#include "scoring/grade.h"
#include "scoring/grade_update.h"
#include "scoring/level_progression.h"
#include "scoring/results_file.h"
#include "scoring/worked_time.h"
#ifdef ZR_HAVE_CURL
#include "platform/curl_transport.h"
#endif

namespace zr {
namespace {

#ifdef ZR_HAVE_CURL

using namespace std::chrono_literals;

// Runs the results-file code against a live Apache server through libcurl, from claiming a name to
// rewriting, listing, deleting and grading. The fixture gives each test its own server and folder,
// so numbering starts afresh at DURAND00.NOT. Operations go through a DavStore over HTTP, while
// many checks read the served folder directly and so do not rely on the client under test. Without
// libcurl a single skipped test stands in for them all.
SessionRecord Record(const std::string& who, int note) {
  SessionRecord r;
  r.pupilName = "DURAND Lea";
  // The pupil name is the same in every record, so claims compete for the same file names; the
  // appreciation tells which writer a stored record came from.
  r.appreciation = who;
  r.note = static_cast<decltype(r.note)>(note);
  return r;
}

// Reads the server's folder without going through HTTP. A missing file gives an empty string, not
// an error.
std::string OnDisk(const test::DavServer& server, const std::string& name) {
  std::ifstream in(server.Folder() / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class DavResultsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip or a failed assertion in SetUp keeps the test body from running, so the tests can use
    // server_ without checking it.
    if (!test::ApacheInstalled()) GTEST_SKIP() << "apache2 with mod_dav_fs is not installed";
    server_ = std::make_unique<test::DavServer>(
        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(server_->Start()) << "the WebDAV server did not start";
  }
  std::unique_ptr<test::DavServer> server_;
};

TEST_F(DavResultsStore, ThirtyClientsAtOnceGetDistinctNamesAndWholeFiles) {
  constexpr int kClients = 30, kRewrites = 2;
  std::vector<std::string> names(kClients);
  std::vector<int> errors(kClients, -1);
  std::vector<std::thread> clients;
  for (int c = 0; c < kClients; ++c) {
    // Each thread builds its own transport and store, as a separate client would. The index c is
    // captured by value because the loop goes on changing it. Each thread writes only its own
    // elements of the presized vectors, so no lock is needed, and they are read only after the
    // joins.
    clients.emplace_back([&, c] {
      CurlTransport http("", "");
      DavStore store(server_->Url(), http);
      const std::string who = "client " + std::to_string(c);
      ResultsFileClaim claim =
          MakeResultsFileName(store, "DURAND Lea", FormatResultsLine(Record(who, 0)));
      int error = claim.error;
      // The claim stores note 0, then the rewrites store 1 and 2. The loop stops at the first
      // error, so a client that ends with kDosOk must have left note 2.
      for (int v = 1; v <= kRewrites && error == kDosOk; ++v)
        error = WriteResultsFile(store, claim.name, Record(who, v));
      names[c] = claim.name;
      errors[c] = error;
    });
  }
  for (std::thread& t : clients) t.join();

  std::set<std::string> distinct;
  for (int c = 0; c < kClients; ++c) {
    ASSERT_EQ(errors[c], kDosOk) << "client " << c << ": " << DosErrorText(errors[c]);
    distinct.insert(names[c]);
    // Each file holds its own client's last record, whole.
    const std::optional<SessionRecord> r = ParseResultsLine(OnDisk(*server_, names[c]));
    ASSERT_TRUE(r) << names[c];
    EXPECT_EQ(r->appreciation, "client " + std::to_string(c));
    EXPECT_EQ(r->note, kRewrites);
  }
  // Thirty distinct names running from 00 to 29 show that no two clients shared a file and that
  // the numbering did not run past the number of clients.
  EXPECT_EQ(distinct.size(), std::size_t{kClients});
  EXPECT_EQ(*distinct.begin(), "DURAND00.NOT");
  EXPECT_EQ(*distinct.rbegin(), "DURAND29.NOT");

  // The listing sees exactly these names.
  CurlTransport http("", "");
  DavStore store(server_->Url(), http);
  int error = -1;
  // The names are compared as sets, so the order in which the server lists them does not matter.
  const std::vector<std::string> listed = store.List("*.NOT", error);
  EXPECT_EQ(error, kDosOk);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), distinct);
}

TEST_F(DavResultsStore, RewriteLosingARaceIsRefusedAndTheOtherFileStays) {
  CurlTransport http("", "");
  DavStore pupil(server_->Url(), http), other(server_->Url(), http);
  const ResultsFileClaim claim =
      MakeResultsFileName(pupil, "DURAND Lea", FormatResultsLine(Record("first", 1)));
  ASSERT_EQ(claim.error, kDosOk);
  ASSERT_EQ(ReadResultsFile(other, claim.name).error, kDosOk);  // both know this version

  // This rewrite moves the file on from the version pupil knows from its own claim, which is why
  // pupil's next write is refused.
  ASSERT_EQ(WriteResultsFile(other, claim.name, Record("other", 2)), kDosOk);
  EXPECT_EQ(WriteResultsFile(pupil, claim.name, Record("pupil", 3)), kDosSharingViolation);
  EXPECT_EQ(ReadResultsFile(pupil, claim.name).record.appreciation, "other");
  // Said, not lost: the pupil's record goes in over the version now seen.
  EXPECT_EQ(WriteResultsFile(pupil, claim.name, Record("pupil", 3)), kDosOk);
  // The roles are now reversed: other last knew its own note 2, and pupil has since written note
  // 3. The delete is refused just as a stale rewrite is, while pupil, the last writer, may delete.
  EXPECT_EQ(other.Delete(claim.name), kDosSharingViolation);
  EXPECT_EQ(ReadResultsFile(other, claim.name).record.appreciation, "pupil");
  EXPECT_EQ(pupil.Delete(claim.name), kDosOk);
  EXPECT_FALSE(std::filesystem::exists(server_->Folder() / claim.name));
  // A name taken meanwhile by someone else is never taken again.
  EXPECT_EQ(pupil.Create("DURAND00.NOT", "a"), kDosOk);
  EXPECT_EQ(other.Create("DURAND00.NOT", "b"), kDosFileExists);
  EXPECT_EQ(OnDisk(*server_, "DURAND00.NOT"), "a");
}

TEST_F(DavResultsStore, RewriteWhileTheServerIsDownArrivesOnceItIsBack) {
  CurlTransport http("", "", 2);
  DavStore store(server_->Url(), http);
  const ResultsFileClaim claim =
      MakeResultsFileName(store, "DURAND Lea", FormatResultsLine(Record("start", 1)));
  ASSERT_EQ(claim.error, kDosOk);

  server_->Stop();
  // Without retries the failure is said, and the file keeps what it had.
  EXPECT_EQ(WriteResultsFile(store, claim.name, Record("lost", 2)), kDosWriteFault);

  // The 20 seconds have to cover the 300 ms pause below and the restart, which may itself take up
  // to 5 seconds to answer.
  store.RetryUnreachableFor(20s);
  LatestFileWriter writer;
  // The folder argument is ignored because the store is already bound to the collection's URL. The
  // lambda refers to store, which is declared before the writer and so outlives it.
  writer.WriteWith([&store](const std::string&, std::string_view name, std::string_view text) {
    return store.Replace(name, text);
  });
  writer.Replace(server_->Url(), claim.name, FormatResultsLine(Record("middle", 3)));
  // Both records are handed over while the server is down. Whatever becomes of "middle", "latest"
  // must be what the file holds in the end.
  writer.Replace(server_->Url(), claim.name, FormatResultsLine(Record("latest", 4)));
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(server_->Restart());
  // Flush comes before the outcome and the disk are looked at, as both checks need the background
  // writing to be over.
  writer.Flush();
  const FileWriteOutcome outcome = writer.TakeOutcome();
  EXPECT_TRUE(outcome.failures.empty());
  const std::optional<SessionRecord> r = ParseResultsLine(OnDisk(*server_, claim.name));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->appreciation, "latest");
  EXPECT_EQ(r->note, 4);
}

// Two sessions of one pupil graded at once on the collection, as PLANOVIA grades them: the file
// created at the first update, each rewrite handed to the background writer, and the read-back
// of the end of a session at level 6 taking the server's record.
TEST_F(DavResultsStore, SessionsGradedOnTheCollection) {
  // The lambdas below keep `this`, so a Session must stay where it was built. Member order matters
  // too: store is built from http, and writer is destroyed before the store it writes to.
  struct Session {
    explicit Session(const std::string& url) : store(url, http) {
      bool shown = true;
      ApplyRigour(5, rules.coefficients, shown);
      rules.store = &store;
      // A rewrite travels from UpdateGrade through this function to the writer, which calls the
      // function given to WriteWith, which ends in store.Replace.
      rules.rewrite = [this](const std::string& folder, const std::string& name, std::string text) {
        writer.Replace(folder, name, std::move(text));
      };
      writer.WriteWith([this](const std::string&, std::string_view name, std::string_view text) {
        return store.Replace(name, text);
      });
      StartRecord(s, "DURAND", 'M', 5, store.Where());
      StartSessionClock(s, {2026, 1, 5, 1}, {9, 0, 0});
      StartLevels(s, 5);
    }
    // The minute counts from 9:00, when the session clock starts, so Update(8, true) ends the
    // session at 9:08.
    GradeUpdateOutcome Update(int minute, bool end = false) {
      return UpdateGrade(s, rules, random, end, {9, minute, 0});
    }
    void Exercise(int minute) {
      ApplyExerciseResult(s, ExerciseResult::ExactFirstTry, false);
      Update(minute);
    }
    CurlTransport http{"", ""};
    DavStore store;
    LatestFileWriter writer;
    ScoringState s;
    GradeRules rules;
    Random random{5};
  };
  Session first(server_->Url()), second(server_->Url());
  // The two first updates run one after the other, before any exercise, which fixes who gets 00
  // and who gets 01.
  EXPECT_TRUE(first.Update(0).created);
  EXPECT_TRUE(second.Update(0).created);
  EXPECT_EQ(first.s.file.name, "DURAND00.NOT");
  EXPECT_EQ(second.s.file.name, "DURAND01.NOT");
  first.Exercise(2);
  second.Exercise(3);
  first.Exercise(4);  // level 6 from here: the file is frozen
  ASSERT_EQ(first.s.currentLevel, 6);
  first.writer.Flush();
  second.writer.Flush();
  EXPECT_TRUE(first.writer.TakeOutcome().failures.empty());
  std::optional<SessionRecord> onServer = ParseResultsLine(OnDisk(*server_, "DURAND00.NOT"));
  ASSERT_TRUE(onServer);
  // The first session's successes at minutes 2 and 4 are both in its file; the second session has
  // only the one at minute 3.
  EXPECT_EQ(onServer->firstTrySuccesses, 2);
  EXPECT_EQ(ParseResultsLine(OnDisk(*server_, "DURAND01.NOT"))->firstTrySuccesses, 1);
  first.Exercise(6);  // in memory only
  const GradeUpdateOutcome end = first.Update(8, true);
  first.writer.Flush();
  EXPECT_EQ(end.readBackError, kDosOk);
  onServer = ParseResultsLine(OnDisk(*server_, "DURAND00.NOT"));
  ASSERT_TRUE(onServer);
  // Memory had reached three successes with the exercise at minute 6, so a 3 here would mean the
  // frozen file had been rewritten.
  EXPECT_EQ(onServer->firstTrySuccesses, 2) << "the server's record, not the memory's";
}

#else
// Reports the suite as skipped instead of letting it vanish from the results.
TEST(DavResultsStore, NeedsLibcurl) {
  GTEST_SKIP() << "built without libcurl";
}
#endif

}  // namespace
}  // namespace zr
