// A WebDAV server for a test: Debian's apache2 with mod_dav_fs, in a private folder, on a free
// loopback port, started and stopped by the test itself.
#pragma once
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace zr::test {

// Runs Apache as a child process out of a temporary folder holding its configuration, locks, logs
// and the served collection. Start chooses a port, writes the configuration, forks and polls until
// a connection succeeds; Url has a usable port only from then on. Stop ends the process but keeps
// the folder and the port, so Restart serves the same files at the same address. The destructor
// stops the process before deleting the folder.
inline constexpr const char* kApache = "/usr/sbin/apache2";
inline constexpr const char* kApacheModules = "/usr/lib/apache2/modules";

inline bool ApacheInstalled() {
  return std::filesystem::exists(kApache) &&
         std::filesystem::exists(std::string(kApacheModules) + "/mod_dav_fs.so");
}

class DavServer {
 public:
  // The collection "classe/" served from a fresh folder named after `tag`.
  explicit DavServer(const std::string& tag) {
    // The process id keeps test programs running side by side apart; the tag separates the tests
    // within one program.
    root_ =
        std::filesystem::temp_directory_path() / ("zr-dav-" + std::to_string(getpid()) + "-" + tag);
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "served" / "classe");
    std::filesystem::create_directories(root_ / "locks");
  }
  ~DavServer() {
    Stop();
    std::filesystem::remove_all(root_);
  }

  // Starts the server (on the port it had, after a Stop); false when it does not answer.
  bool Start() {
    for (int attempt = 0; attempt < 5; ++attempt) {
      // Later attempts take a new port, since another process can grab one between FreePort
      // closing its socket and Apache listening. After Restart there is only one attempt, so
      // clients holding the old URL can still reach the server.
      if (port_ == 0 || attempt > 0) port_ = FreePort();
      WriteConfig();
      pid_ = fork();
      if (pid_ == 0) {
        // Running in the foreground keeps Apache from detaching, so pid_ remains the process that
        // Stop signals and waits for.
        execl(kApache, kApache, "-f", (root_ / "httpd.conf").c_str(), "-DFOREGROUND",
              static_cast<char*>(nullptr));
        // _exit leaves the forked copy without running the test program's exit handlers or
        // flushing its buffers a second time.
        _exit(127);
      }
      if (WaitAnswering()) return true;
      Stop();
      if (restarted_) break;  // the same port is wanted
    }
    return false;
  }
  bool Restart() {
    restarted_ = true;
    return Start();
  }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/classe/"; }
  std::filesystem::path Folder() const { return root_ / "served" / "classe"; }

 private:
  static int FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    // The zeroed address asks for port 0, so the kernel picks a free port, which getsockname then
    // reads back.
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
  }
  void WriteConfig() const {
    const std::string m = kApacheModules;
    std::ofstream c(root_ / "httpd.conf");
    // One server process has 40 threads, enough for the 30 simultaneous clients of the results
    // test; two processes of 40 make up the limit of 80.
    c << "ServerRoot \"" << root_.string() << "\"\nServerName 127.0.0.1\n"
      << "Listen 127.0.0.1:" << port_ << "\nPidFile " << (root_ / "httpd.pid").string()
      << "\nErrorLog " << (root_ / "error.log").string() << "\n"
      << "LoadModule mpm_event_module " << m << "/mod_mpm_event.so\n"
      << "LoadModule authz_core_module " << m << "/mod_authz_core.so\n"
      << "LoadModule dav_module " << m << "/mod_dav.so\n"
      << "LoadModule dav_fs_module " << m << "/mod_dav_fs.so\n"
      << "DAVLockDB " << (root_ / "locks" / "db").string() << "\n"
      << "StartServers 1\nThreadsPerChild 40\nMaxRequestWorkers 80\nServerLimit 2\n"
      << "DocumentRoot \"" << (root_ / "served").string() << "\"\n"
      << "<Directory \"" << (root_ / "served").string() << "\">\n  Dav On\n"
      << "  Require all granted\n</Directory>\n";
  }
  bool WaitAnswering() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      // The child is checked before connecting, so an Apache that has exited is noticed at once.
      // Clearing pid_ after reaping it keeps Stop from signalling a process id that is no longer
      // ours.
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      const int s = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      a.sin_port = htons(static_cast<uint16_t>(port_));
      const bool up = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
      close(s);
      if (up) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  std::filesystem::path root_;
  int port_ = 0;
  pid_t pid_ = -1;
  bool restarted_ = false;
};

}  // namespace zr::test
