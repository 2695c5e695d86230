// The standard streams of a Windows program of the window subsystem, which starts without a
// console: put on the console of the program that started it, or on one of its own when a text
// screen must show. Streams redirected to a file or a pipe stay where they go. Windows only.
#pragma once

namespace zr {

// Before main: when a stream goes nowhere and the starting program (cmd.exe) has a console, the
// streams that go nowhere are put on that console.
void AttachParentConsole();

// Whether a standard stream goes nowhere (a start from the Start menu).
bool ConsoleNeeded();

// A text screen is about to show: when a stream goes nowhere and there is no console yet, the
// program opens its own (a window beside its own) and puts those streams on it. False when a
// stream still goes nowhere.
bool OpenConsoleIfNeeded();

// The text screens are done and the window comes: a console the program opened for them closes
// (a window left beside the program's, whose closing would end it), its streams going nowhere
// again until another text screen. A console of the starting program stays.
void CloseOwnConsole();

}  // namespace zr
