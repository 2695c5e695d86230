// The background writer: the latest contents win over rewrites that queued up, failures are
// told once each, Flush and the destructor wait for the disk, the thread takes no stop signal.
#include "platform/latest_file_writer.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "platform/platform.h"

namespace zr {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Folder {
  Folder() {
    dir = fs::temp_directory_path() /
          ("zr-writer-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~Folder() { fs::remove_all(dir); }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string path() const { return dir.string(); }
  fs::path dir;
};

// A write function that writes for real, but only once the test opens its gate: the thread is
// held in the middle of a write for as long as the test wants.
struct GatedWrites {
  LatestFileWriter::WriteFunction Function() {
    return [this](const std::string& folder, std::string_view name, std::string_view contents) {
      std::unique_lock<std::mutex> lock(mutex);
      made.push_back(std::string(name) + "=" + std::string(contents));
      changed.notify_all();
      changed.wait(lock, [this] { return open; });
      return ReplaceFileAtomically(folder, name, contents);
    };
  }
  void WaitForWrites(std::size_t count) {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return made.size() >= count; }));
  }
  void Open(bool opened = true) {
    std::lock_guard<std::mutex> lock(mutex);
    open = opened;
    changed.notify_all();
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::string> made;  // "NAME=contents" of each write begun
  bool open = false;
};

TEST(LatestFileWriter, RewritesThatQueueUpWhileOneIsWrittenGiveOnlyTheLatest) {
  Folder folder;
  GatedWrites gate;
  LatestFileWriter writer;
  writer.WriteWith(gate.Function());
  writer.Replace(folder.path(), "A00.NOT", "first");
  gate.WaitForWrites(1);  // the thread is in the middle of the first write
  writer.Replace(folder.path(), "A00.NOT", "second");
  writer.Replace(folder.path(), "B00.NOT", "other file");
  writer.Replace(folder.path(), "A00.NOT", "third");
  writer.Replace(folder.path(), "A00.NOT", "latest");
  gate.Open();
  writer.Flush();
  // The queued rewrite of A took each newer contents in its place; B kept its own.
  EXPECT_EQ(gate.made,
            (std::vector<std::string>{"A00.NOT=first", "A00.NOT=latest", "B00.NOT=other file"}));
  EXPECT_EQ(writer.WritesMade(), 3);
  EXPECT_EQ(folder.Read("A00.NOT"), "latest");
  EXPECT_EQ(folder.Read("B00.NOT"), "other file");
  const FileWriteOutcome done = writer.TakeOutcome();
  EXPECT_TRUE(done.failures.empty());
  EXPECT_EQ(done.written, "other file") << "the last write that succeeded";
}

TEST(LatestFileWriter, FlushWaitsForTheWriteUnderWayAndTheDestructorToo) {
  Folder folder;
  GatedWrites gate;
  auto writer = std::make_unique<LatestFileWriter>();
  writer->Flush();  // nothing queued: at once
  writer->WriteWith(gate.Function());
  writer->Replace(folder.path(), "A00.NOT", "on disk");
  gate.WaitForWrites(1);
  auto flushed = std::async(std::launch::async, [&] { writer->Flush(); });
  EXPECT_EQ(flushed.wait_for(100ms), std::future_status::timeout) << "returned before the disk";
  gate.Open();
  ASSERT_EQ(flushed.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(folder.Read("A00.NOT"), "on disk");
  // A write still queued when the writer goes is made before it has gone.
  gate.Open(false);
  writer->Replace(folder.path(), "A00.NOT", "at the end");
  gate.WaitForWrites(2);
  auto destroyed = std::async(std::launch::async, [&] { writer.reset(); });
  EXPECT_EQ(destroyed.wait_for(100ms), std::future_status::timeout);
  gate.Open();
  ASSERT_EQ(destroyed.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(folder.Read("A00.NOT"), "at the end");
}

TEST(LatestFileWriter, EachFailureIsToldOnceWithTheLastSuccess) {
  Folder folder;
  LatestFileWriter writer(WriteWaiting::ForEachWrite);
  // Waiting for each write: the file is there when Replace returns.
  writer.Replace(folder.path(), "A00.NOT", "kept");
  EXPECT_EQ(folder.Read("A00.NOT"), "kept");
  writer.Replace(folder.path() + "/missing", "A00.NOT", "lost");
  fs::create_directory(folder.dir / "B00.NOT");  // a folder where the file should be
  writer.Replace(folder.path(), "B00.NOT", "lost too");
  FileWriteOutcome done = writer.TakeOutcome();
  ASSERT_EQ(done.failures.size(), 2u);
  EXPECT_EQ(done.failures[0].name, "A00.NOT");
  EXPECT_EQ(done.failures[0].folder, folder.path() + "/missing");
  EXPECT_EQ(done.failures[0].error, kDosPathNotFound);
  EXPECT_EQ(done.failures[1].name, "B00.NOT");
  EXPECT_EQ(done.failures[1].error, kDosAccessDenied);
  EXPECT_EQ(done.written, "kept");
  EXPECT_EQ(folder.Read("A00.NOT"), "kept");
  // Taken: told once.
  done = writer.TakeOutcome();
  EXPECT_TRUE(done.failures.empty());
  EXPECT_FALSE(done.written.has_value());
}

TEST(LatestFileWriter, EachFileCanBeAskedForItsOwnOutcome) {
  Folder folder;
  LatestFileWriter writer(WriteWaiting::ForEachWrite);
  fs::create_directory(folder.dir / "A00.JRN");  // the file beside cannot be written
  writer.Replace(folder.path(), "A00.NOT", "record 1");
  writer.Replace(folder.path(), "A00.JRN", "journal");
  writer.Replace(folder.path(), "A00.NOT", "record 2");
  writer.Replace(folder.path(), "B00.NOT", "other");
  FileWriteOutcome results = writer.TakeOutcome("A00.NOT");
  EXPECT_TRUE(results.failures.empty()) << "the journal's failure is not the record's";
  EXPECT_EQ(results.written, "record 2");
  FileWriteOutcome journal = writer.TakeOutcome("A00.JRN");
  ASSERT_EQ(journal.failures.size(), 1u);
  EXPECT_EQ(journal.failures[0].error, kDosAccessDenied);
  EXPECT_FALSE(journal.written.has_value());
  // What was not asked for stays, and is taken once.
  EXPECT_FALSE(writer.TakeOutcome("A00.NOT").written.has_value());
  EXPECT_EQ(writer.TakeOutcome().written, "other");
  EXPECT_FALSE(writer.TakeOutcome("B00.NOT").written.has_value());
}

TEST(LatestFileWriter, TheThreadNeverTakesTheStopSignals) {
  Folder folder;
  LatestFileWriter writer(WriteWaiting::ForEachWrite);
  bool termBlocked = false, intBlocked = false;
  writer.WriteWith([&](const std::string&, std::string_view, std::string_view) {
    sigset_t mask;
    pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    termBlocked = sigismember(&mask, SIGTERM) == 1;
    intBlocked = sigismember(&mask, SIGINT) == 1;
    return kDosOk;
  });
  writer.Replace(folder.path(), "A00.NOT", "x");
  EXPECT_TRUE(termBlocked);
  EXPECT_TRUE(intBlocked);
  // The calling thread's mask is as it was.
  sigset_t mine;
  pthread_sigmask(SIG_SETMASK, nullptr, &mine);
  EXPECT_EQ(sigismember(&mine, SIGTERM), 0);
}

// The two ways a program ends at once, an error and a stop signal: what it asked the platform's
// writer to write, in the background on a slow disk, is on the disk first.
TEST(LatestFileWriterDeathTest, EndingAtOnceWaitsForTheWritesAskedBefore) {
  Folder folder;
  const auto askThenEnd = [&folder](const std::string& contents, bool bySignal) {
    HeadlessBackend backend({}, "");
    Platform platform(backend);
    platform.fileWriter.SetWaiting(WriteWaiting::InBackground);
    platform.fileWriter.WriteWith(
        [](const std::string& where, std::string_view name, std::string_view bytes) {
          std::this_thread::sleep_for(200ms);
          return ReplaceFileAtomically(where, name, bytes);
        });
    platform.fileWriter.Replace(folder.path(), "A00.NOT", contents);
    if (bySignal) platform.StopForSignal(SIGTERM);
    EndWithError(platform, "X.PLV", "read error", kDosReadFault);
  };
  EXPECT_EXIT(askThenEnd("before the error", false), testing::ExitedWithCode(kDosReadFault),
              "X.PLV: read error");
  EXPECT_EQ(folder.Read("A00.NOT"), "before the error");
  EXPECT_EXIT(askThenEnd("before the signal", true), testing::ExitedWithCode(128 + SIGTERM), "");
  EXPECT_EQ(folder.Read("A00.NOT"), "before the signal");
}

}  // namespace
}  // namespace zr
