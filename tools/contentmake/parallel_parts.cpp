// The authoring runs of the exercises, a few processes at a time.
#include "contentmake/parallel_parts.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>

// Keeps a pool of child processes: the main loop starts parts while a slot is free, otherwise reap
// waits for one child to end. `running` ties a process to its part's index and `failed` is kept by
// index, so the result follows the given order whichever child ends first.
extern char** environ;

namespace zr::tools {

std::vector<std::string> MakeParts(int jobs, const std::string& plvmake, const std::string& outDir,
                                   const std::vector<std::string>& parts) {
  // With 0 jobs the loop could start nothing and would never end.
  jobs = std::max(1, jobs);
  std::vector<bool> failed(parts.size(), false);
  std::map<pid_t, std::size_t> running;  // process → index of its part
  std::size_t next = 0;
  auto reap = [&] {
    int status = 0;
    pid_t pid = 0;
    while ((pid = waitpid(-1, &status, 0)) < 0 && errno == EINTR) {
    }
    auto it = running.find(pid);
    // waitpid(-1) takes any child of this process; one not started here is passed over.
    if (it == running.end()) return;
    // A run ended by a signal counts as failed too.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed[it->second] = true;
    running.erase(it);
  };
  while (next < parts.size() || !running.empty()) {
    if (next < parts.size() && static_cast<int>(running.size()) < jobs) {
      const std::string& part = parts[next];
      const std::string out =
          (std::filesystem::path(outDir) / (std::filesystem::path(part).stem().string() + ".PLV"))
              .string();
      std::vector<char*> argv = {const_cast<char*>(plvmake.c_str()),
                                 const_cast<char*>(part.c_str()), const_cast<char*>(out.c_str()),
                                 nullptr};
      pid_t pid = 0;
      // posix_spawn returns the error number itself, 0 for success, and does not search PATH.
      if (posix_spawn(&pid, plvmake.c_str(), nullptr, nullptr, argv.data(), environ) == 0)
        running[pid] = next;
      else
        failed[next] = true;
      ++next;
      continue;
    }
    reap();
  }
  std::vector<std::string> bad;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (failed[i]) bad.push_back(parts[i]);
  return bad;
}

}  // namespace zr::tools
