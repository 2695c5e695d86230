// RELEVO's own small aggregate: the platform services with the toolkit over them, the folder it
// works on and the list of results files.
#pragma once
#include <functional>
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
  // How a listed file is deleted when the folder is a copy of one elsewhere (a DOS error number);
  // empty: in the folder itself.
  std::function<int(const std::string& name)> deleteFile;
};

}  // namespace zr
