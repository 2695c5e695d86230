// RELEVO, the teacher's viewer of results files: the long options of the platform, or the class
// export with --csv or the workbook with --xlsx, then the viewer on the current folder, or on a
// class folder on a WebDAV server with --dav.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#ifdef ZR_HAVE_CURL
#include "platform/curl_transport.h"
#endif
#if defined(ZR_HAVE_CURL) || defined(__EMSCRIPTEN__)
#include "viewer/dav_class_folder.h"
#endif

#include "platform/dav_store.h"
#include "platform/open_backend.h"
#include "platform/options.h"
#include "platform/stop_signals.h"
#include "viewer/class_export.h"
#include "viewer/class_workbook.h"
#include "viewer/relevo.h"
#include "viewer/relevo_loop.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string csv, xlsx, dav, error;
  if (!zr::TakeCsvOption(args, csv, error) || !zr::TakeXlsxOption(args, xlsx, error) ||
      !zr::TakeDavOption(args, dav, error)) {
    std::fprintf(stderr, "relevo: %s\n", error.c_str());
    return 2;
  }
  std::vector<const char*> rest = {argv[0]};
  for (const std::string& a : args) rest.push_back(a.c_str());
  zr::LaunchOptions options = zr::ParseLaunchOptions(static_cast<int>(rest.size()), rest.data());
  if (options.error.empty() && !options.rest.empty())
    options.error = "unexpected argument " + options.rest.front();
  if (!options.error.empty()) {
    std::fprintf(stderr, "relevo: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) {
    std::printf(
        "relevo [options]\n%s  --csv FILE      write the class export to FILE (- for "
        "standard output) and stop\n"
        "  --xlsx FILE     write the class workbook to FILE (- for standard output) and stop\n"
        "  --dav URL       work on the class folder at URL on a WebDAV server (user and\n"
        "                  password from ZR_DAV_USER and ZR_DAV_PASSWORD, or asked)\n",
        zr::LongOptionsHelp().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("relevo 0.1\n");
    return 0;
  }
  // A class folder on a server is copied into a private folder the viewer and exports read.
  std::string folder;
#if defined(ZR_HAVE_CURL) || defined(__EMSCRIPTEN__)
  std::unique_ptr<zr::HttpTransport> http;
  std::optional<zr::DavStore> store;
  std::optional<zr::DavClassFolder> copy;
  if (!dav.empty()) {
#ifdef ZR_HAVE_CURL
    http = zr::DavTransportFromUser();
#else
    http = zr::OpenBackendTransport();  // the page's, with the credentials its form took
#endif
    store.emplace(dav, *http);
    copy.emplace(*store);
    const int fetched = copy->Fetch();
    if (copy->Folder().empty() || (fetched != zr::kDosOk && fetched != zr::kDosInvalidData))
      return fetched == zr::kDosOk ? zr::kDosPathNotFound : fetched;
    folder = copy->Folder();
  }
#else
  if (!dav.empty()) {
    std::fprintf(stderr, "relevo: --dav is not in this build (no HTTP client)\n");
    return 2;
  }
#endif
  if (!csv.empty() || !xlsx.empty()) {
    // Both may be asked at once: a write error of either is the status, else the unreadable files.
    const int table = csv.empty() ? 0 : zr::RunClassExport(folder, csv);
    const int book = xlsx.empty() ? 0 : zr::RunClassWorkbook(folder, xlsx);
    return table > 1 ? table : book > 1 ? book : std::max(table, book);
  }
  zr::OpenedBackend opened = zr::TryOpenBackend(options, "RELEVO", "relevo");
  if (!opened.backend) return opened.status;
  // After the window opened: SIGTERM and SIGINT are the program's from here.
  zr::InstallStopSignals();
  zr::Platform platform(*opened.backend, std::move(opened.extras));
  auto relevo = std::make_unique<zr::Relevo>(platform, folder);
#if defined(ZR_HAVE_CURL) || defined(__EMSCRIPTEN__)
  if (copy) relevo->deleteFile = [&copy](const std::string& name) { return copy->Delete(name); };
#endif
  const int status = zr::RunRelevo(*relevo);
  // A recording that could not be written whole makes the run fail too.
  const int finished = platform.Finish();
  return status != 0 ? status : finished;
}
