// RELEVO, the teacher's viewer of results files: the long options of the platform, or the class
// export with --csv or the workbook with --xlsx, then the viewer on the current folder.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/open_backend.h"
#include "platform/options.h"
#include "platform/stop_signals.h"
#include "viewer/class_export.h"
#include "viewer/class_workbook.h"
#include "viewer/relevo.h"
#include "viewer/relevo_loop.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string csv, xlsx, error;
  if (!zr::TakeCsvOption(args, csv, error) || !zr::TakeXlsxOption(args, xlsx, error)) {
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
        "  --xlsx FILE     write the class workbook to FILE (- for standard output) and stop\n",
        zr::LongOptionsHelp().c_str());
    return 0;
  }
  if (options.version) {
    std::printf("relevo 0.1\n");
    return 0;
  }
  if (!csv.empty() || !xlsx.empty()) {
    // Both may be asked at once: a write error of either is the status, else the unreadable files.
    const int table = csv.empty() ? 0 : zr::RunClassExport("", csv);
    const int book = xlsx.empty() ? 0 : zr::RunClassWorkbook("", xlsx);
    return table > 1 ? table : book > 1 ? book : std::max(table, book);
  }
  zr::OpenedBackend opened = zr::TryOpenBackend(options, "RELEVO", "relevo");
  if (!opened.backend) return opened.status;
  // After the window opened: SIGTERM and SIGINT are the program's from here.
  zr::InstallStopSignals();
  zr::Platform platform(*opened.backend, std::move(opened.extras));
  auto relevo = std::make_unique<zr::Relevo>(platform);
  const int status = zr::RunRelevo(*relevo);
  // A recording that could not be written whole makes the run fail too.
  const int finished = platform.Finish();
  return status != 0 ? status : finished;
}
