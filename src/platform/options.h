// The long options every program takes before its own launch parameter.
#pragma once
#include <string>
#include <vector>

namespace zr {

struct LaunchOptions {
  std::string script;             // --script FILE: run headless on this script
  std::string shots;              // --shots DIR: where the script's shots go
  std::string record;             // --record FILE: a window session's input written as a script
  int scale = 0;                  // --scale N: window pixels per screen pixel (0 = fit)
  bool scaleFit = false;          // --scale fit: the picture as large as the window allows
  bool fullscreen = false;        // --fullscreen
  bool help = false;              // --help
  bool version = false;           // --version
  std::vector<std::string> rest;  // what follows: the program's own parameters
  std::string error;              // a bad option, said in a sentence
};

LaunchOptions ParseLaunchOptions(int argc, const char* const* argv);

// The usage text of the long options, for --help.
std::string LongOptionsHelp();

}  // namespace zr
