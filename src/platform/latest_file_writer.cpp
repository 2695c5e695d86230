// The background writer: a queue of one job per file, written by one thread.
#include "platform/latest_file_writer.h"

#include "platform/files.h"
#include "platform/stop_signals.h"

namespace zr {

// Replaces files through a queue that the program fills and one thread empties, with mutex_
// guarding the queue and the recorded results. Replace adds or updates a job and signals wake_;
// Run takes the oldest job, writes it, records the result and signals idle_, on which Flush waits.
// TakeOutcome collects what has been recorded so far. The destructor sets ending_ under the lock,
// so the thread cannot miss it between its test and its wait, and joins only a thread that was
// started. In a build without threads, Replace writes and records by itself.
LatestFileWriter::~LatestFileWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A build without threads (the browser's) writes each file in Replace itself: its storage is
// memory, the write takes no time.
void LatestFileWriter::StartThread() {}

void LatestFileWriter::Replace(std::string folder, std::string name, std::string contents) {
  ++writesMade_;
  const int error =
      write_ ? write_(folder, name, contents) : ReplaceFileAtomically(folder, name, contents);
  if (error == kDosOk) {
    std::erase_if(written_, [&](const auto& w) { return w.first == name; });
    written_.emplace_back(std::move(name), std::move(contents));
  } else {
    failures_.push_back({std::move(folder), std::move(name), error});
  }
}
#else
void LatestFileWriter::StartThread() {
  thread_ = ThreadWithoutStopSignals([this] { Run(); });
}

void LatestFileWriter::Replace(std::string folder, std::string name, std::string contents) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!thread_.joinable()) StartThread();
    bool queued = false;
    for (Job& job : queue_) {
      if (job.folder == folder && job.name == name) {
        // The job keeps its place in the queue. A job that Run has already taken is not found
        // here, so newer contents for that file become a second job, written after it.
        job.contents = std::move(contents);
        queued = true;
        break;
      }
    }
    if (!queued) queue_.push_back(Job{std::move(folder), std::move(name), std::move(contents)});
  }
  wake_.notify_one();
  // Flush locks mutex_ itself, so it runs only after the block above has released it.
  if (waiting_ == WriteWaiting::ForEachWrite) Flush();
}

#endif

void LatestFileWriter::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

FileWriteOutcome LatestFileWriter::TakeOutcome() {
  std::lock_guard<std::mutex> lock(mutex_);
  FileWriteOutcome taken;
  taken.failures = std::move(failures_);
  failures_.clear();
  // Only the newest success is handed over; the clearing below also drops the earlier successes of
  // other files.
  if (!written_.empty()) taken.written = std::move(written_.back().second);
  written_.clear();
  return taken;
}

FileWriteOutcome LatestFileWriter::TakeOutcome(std::string_view name) {
  std::lock_guard<std::mutex> lock(mutex_);
  FileWriteOutcome taken;
  std::erase_if(failures_, [&](FileWriteOutcome::Failure& f) {
    if (f.name != name) return false;
    taken.failures.push_back(std::move(f));
    return true;
  });
  std::erase_if(written_, [&](std::pair<std::string, std::string>& w) {
    if (w.first != name) return false;
    taken.written = std::move(w.second);
    return true;
  });
  return taken;
}

int LatestFileWriter::WritesMade() {
  std::lock_guard<std::mutex> lock(mutex_);
  return writesMade_;
}

void LatestFileWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return !queue_.empty() || ending_; });
    if (queue_.empty()) return;  // ending, nothing left to write
    Job job = std::move(queue_.front());
    queue_.erase(queue_.begin());
    // Set under the same lock that took the job off the queue; otherwise Flush could see an empty
    // queue and return before the write is done.
    busy_ = true;
    ++writesMade_;
    // The slow part, a write with its syncs, runs unlocked: a newer rewrite queues meanwhile.
    lock.unlock();
    const int error = write_ ? write_(job.folder, job.name, job.contents)
                             : ReplaceFileAtomically(job.folder, job.name, job.contents);
    lock.lock();
    if (error == kDosOk) {
      // Removing the older success of this name keeps one entry per name, with the newest success
      // at the back, where TakeOutcome looks.
      std::erase_if(written_, [&](const auto& w) { return w.first == job.name; });
      written_.emplace_back(std::move(job.name), std::move(job.contents));
    } else {
      failures_.push_back({std::move(job.folder), std::move(job.name), error});
    }
    busy_ = false;
    idle_.notify_all();
  }
}

}  // namespace zr
