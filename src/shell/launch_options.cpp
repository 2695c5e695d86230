// The launch option dispatched to its text-mode screens.
#include "shell/launch_options.h"

#include "platform/console.h"
#include "shell/command_line.h"
#include "shell/configuration_dialog.h"
#include "shell/drawing_viewer.h"
#include "shell/launch_help.h"

namespace zr {

// Parses the parameters first, because the switch depends on the launch option this leaves in
// `settings`. The options with text screens open the console, run them and close it again before
// returning; the returned action tells the start-up whether to go on, start the viewer or exit. An
// action left untouched means a usual start.
LaunchAction RunLaunchOption(Platform& platform, SessionSettings& settings, Exercise& exercise,
                             const std::string& folder,
                             const std::vector<std::string>& parameters) {
  ParseCommandLine(settings, parameters);
  ConsoleDevice& console = platform.Console();
  LaunchAction action;
  switch (settings.launchOption) {
    case '?':
      ConsoleOpen(console);
      action = ExitWith(ShowLaunchHelp(console) ? 0 : 1);
      ConsoleClose(console);
      break;
    case '#':
      ConsoleOpen(console);
      action = ConfigurationDialog(console, settings, folder);
      ConsoleClose(console);
      // Done whatever the dialog returned: with the option blanked, later steps that test it see
      // an ordinary start.
      settings.seriesForced = false;
      settings.launchOption = ' ';
      break;
    case '@': {
      ConsoleOpen(console);
      exercise.exerciseFileName.clear();
      DrawingChoice choice;
      const bool chosen = DrawingViewer(console, folder, choice);
      ConsoleClose(console);
      // The console is already closed here, and the exercise keeps its emptied file name.
      if (!chosen) return ExitWith(1);
      exercise.exerciseFileName = choice.fileName;
      exercise.orientationIndex = choice.orientationIndex;
      exercise.arrangement = choice.arrangement;
      // The launch option itself stays '@', which the session start tests later to skip the start
      // dialog.
      settings.orientationGiven = true;
      settings.viewerDrawing = choice.fileName;
      action.next = LaunchNext::StartViewer;
      action.drawing = choice.fileName;
      action.orientationIndex = choice.orientationIndex;
      action.arrangement = choice.arrangement;
      break;
    }
    case '0':
      // Announced by the help pages: the configuration file is left unread for this run.
      settings.configurationIgnored = true;
      break;
    default:
      break;
  }
  return action;
}

}  // namespace zr
