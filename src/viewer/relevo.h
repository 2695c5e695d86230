// RELEVO's own small aggregate: the platform services with the toolkit over them, the folder it
// works on and the list of results files.
#pragma once
#include <string>

#include "platform/platform.h"
#include "toolkit/ui.h"
#include "viewer/results_list.h"

namespace zr {

struct Relevo {
  explicit Relevo(Platform& p, std::string folderOfFiles = "")
      : platform(p), ui(p), folder(std::move(folderOfFiles)) {}
  Platform& platform;    // services of the program
  Ui ui;                 // the toolkit over them
  std::string folder;    // the folder of the results files; "" for the current one
  ResultsList list;      // the results files and the selection
  bool leaving = false;  // the key loop ends after this step
};

}  // namespace zr
