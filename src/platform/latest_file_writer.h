// A writer of files in the background: one thread replaces files atomically while the program goes
// on, always with the latest contents asked for; a rewrite still waiting when a newer one comes
// is dropped for it.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace zr {

// When Replace returns.
enum class WriteWaiting : uint8_t {
  InBackground,  // at once: the thread writes meanwhile
  ForEachWrite,  // once the file is written (a run on a virtual clock: every outcome comes at a
                 // fixed point of the program, the same at every run)
};

// What became of the writes since the last TakeOutcome.
struct FileWriteOutcome {
  struct Failure {
    std::string folder, name;  // the file as Replace was given it
    int error = 0;             // DOS error number
  };
  std::vector<Failure> failures;       // each write that failed, in order
  std::optional<std::string> written;  // the contents of the last write that succeeded, if any
};

// The program's one writer thread, and the only place that knows it runs: the rest of the program
// calls Replace, Flush and TakeOutcome from its one thread. The thread is started at the first
// Replace; it never takes SIGTERM or SIGINT, so the stop signals go on reaching the program's
// polls. Destroying the writer flushes it.
class LatestFileWriter {
 public:
  explicit LatestFileWriter(WriteWaiting waiting = WriteWaiting::InBackground)
      : waiting_(waiting) {}
  ~LatestFileWriter();
  LatestFileWriter(const LatestFileWriter&) = delete;
  LatestFileWriter& operator=(const LatestFileWriter&) = delete;

  void SetWaiting(WriteWaiting waiting) { waiting_ = waiting; }

  // How a file is written: ReplaceFileAtomically unless a test says otherwise, before the first
  // Replace. Called on the writer's thread.
  using WriteFunction = std::function<int(const std::string& folder, std::string_view name,
                                          std::string_view contents)>;
  void WriteWith(WriteFunction write) { write_ = std::move(write); }

  // Queues `contents` to replace the file `name` of `folder` as ReplaceFileAtomically does (the
  // old file or the new one, never a part). A rewrite of the same file still queued takes the
  // new contents instead: only the latest is written.
  void Replace(std::string folder, std::string name, std::string contents);

  // Waits until every write queued is done.
  void Flush();

  // The failures and the last success since the last call, without waiting.
  FileWriteOutcome TakeOutcome();
  // The same for the file `name` alone (of any folder); the other files' outcomes stay to be
  // taken, so files written side by side never see each other's outcomes.
  FileWriteOutcome TakeOutcome(std::string_view name);

  // How many writes were made (begun) since the start, for tests of the coalescing.
  int WritesMade();

 private:
  struct Job {
    std::string folder, name, contents;
  };
  void Run();
  void StartThread();  // with the lock held

  WriteWaiting waiting_;
  WriteFunction write_;  // empty: ReplaceFileAtomically
  std::mutex mutex_;
  std::condition_variable wake_;  // a job was queued, or the writer ends
  std::condition_variable idle_;  // a job was done
  std::vector<Job> queue_;        // jobs waiting, one per file, oldest first
  bool busy_ = false;             // the thread is writing a job taken off the queue
  bool ending_ = false;           // the destructor asks the thread to end once the queue is empty
  int writesMade_ = 0;            // jobs taken off the queue
  std::vector<FileWriteOutcome::Failure> failures_;  // see TakeOutcome, in order
  // (name, contents) of each file's last success since it was taken, the latest last.
  std::vector<std::pair<std::string, std::string>> written_;
  std::thread thread_;  // not joinable until the first Replace
};

}  // namespace zr
