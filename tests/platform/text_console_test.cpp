// The text console as an 80 × 25 screen: cursor moves, clears, colours and code page 850 text,
// seen through the headless backend's screen and the terminal's plain output.
#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

#include "platform/console.h"
#include "platform/cp850.h"
#include "platform/headless/headless_backend.h"
#include "platform/terminal_console.h"

namespace zr {
namespace {

TEST(TextConsole, PositionsClearsAndAccentsLandWhereAnEightyColumnScreenShowsThem) {
  HeadlessBackend backend{{}, ""};
  ConsoleDevice& c = backend.Console();
  ConsoleOpen(c);
  ConsoleWriteLine(c, "first");
  // Column and row count from 1 here, while the screen's cells count from 0: column 32 of row 1 is
  // cells[0][31]. "first" takes 5 columns, so 26 blanks stand before the next text.
  ConsoleGotoXY(c, 32, 1);
  ConsoleWrite(c, Cp("PERSONNALISÉ"));
  ConsoleGotoXY(c, 1, 6);
  ConsoleWriteLine(c, Cp("durée prévue à 5 min"));
  ConsoleWriteLine(c, "");
  ConsoleWrite(c, "next");
  // The reference stays bound to the live screen, so the checks after ConsoleClear see the cleared
  // cells without fetching it again.
  const TextScreen& s = backend.ConsoleScreen();
  EXPECT_EQ(s.Row(0), "first                          PERSONNALISÉ");
  EXPECT_EQ(s.Row(5), "durée prévue à 5 min");
  EXPECT_EQ(s.Row(6), "");
  EXPECT_EQ(s.Row(7), "next");
  EXPECT_EQ(s.cells[0][31], 'P');
  ConsoleClear(c);
  for (int r = 0; r < kTextRows; ++r) EXPECT_EQ(s.Row(r), "") << r;
  EXPECT_EQ(s.row, 0);
  EXPECT_EQ(s.column, 0);
}

TEST(TextConsole, LightGreyOnBlackAndOtherColours) {
  HeadlessBackend backend{{}, ""};
  ConsoleDevice& c = backend.Console();
  ConsoleOpen(c);
  ConsoleWrite(c, "a");
  ConsoleTextColour(c, 14);
  ConsoleTextBackground(c, 1);
  ConsoleWrite(c, "b");
  ConsoleResetColours(c);
  ConsoleWrite(c, "c");
  const TextScreen& s = backend.ConsoleScreen();
  EXPECT_EQ(s.ColourAt(0, 0), 0x07);
  // The background is in the high four bits and the text colour in the low four: 1 * 16 + 14 =
  // 0x1E. ColourAt takes the column first, then the row, the other way round from cells.
  EXPECT_EQ(s.ColourAt(1, 0), 0x1E) << "yellow on blue";
  EXPECT_EQ(s.ColourAt(2, 0), 0x07);
  EXPECT_EQ(s.ColourAt(40, 12), 0x07) << "the cleared screen is black";
}

TEST(TextConsole, SavedPositionTakesAnAnswerBackToTheSamePlace) {
  HeadlessBackend backend{{}, ""};
  ConsoleDevice& c = backend.Console();
  ConsoleOpen(c);
  ConsoleWrite(c, "Choice : ");
  ConsoleSaveCursor(c);
  ConsoleWriteLine(c, "XYZ");
  ConsoleRestoreCursor(c);
  // The restored cursor stands on the X of "XYZ". Without this clear, writing "M" over it would
  // leave "MYZ" on the row.
  ConsoleClearToEndOfLine(c);
  ConsoleWriteLine(c, "M");
  EXPECT_EQ(backend.ConsoleScreen().Row(0), "Choice : M");
  EXPECT_EQ(backend.ConsoleScreen().row, 1);
}

TEST(TextConsole, LongLinesWrapAndTheBottomLineScrolls) {
  HeadlessBackend backend{{}, ""};
  ConsoleDevice& c = backend.Console();
  ConsoleOpen(c);
  ConsoleWrite(c, std::string(80, 'x') + "y");
  EXPECT_EQ(backend.ConsoleScreen().Row(1), "y");
  ConsoleGotoXY(c, 1, 25);
  // The line feed on row 25 moves every row up by one: the 80 x's leave the screen, "y" goes from
  // row 1 to row 0 and "last" from row 24 to row 23, counted from 0.
  ConsoleWrite(c, "last\nnew");
  EXPECT_EQ(backend.ConsoleScreen().Row(0), "y") << "scrolled up by one";
  EXPECT_EQ(backend.ConsoleScreen().Row(23), "last");
  EXPECT_EQ(backend.ConsoleScreen().Row(24), "new");
}

TEST(TextConsole, ScriptedLinesAreEchoedOnTheScreen) {
  ScriptParse script = ParseScript("line f 1\nkey m\n");
  ASSERT_TRUE(script.error.empty());
  HeadlessBackend backend{script.steps, ""};
  ConsoleDevice& c = backend.Console();
  ConsoleWrite(c, "name : ");
  std::string line;
  ASSERT_TRUE(ConsoleReadLine(c, line));
  EXPECT_EQ(line, "f 1");
  EXPECT_EQ(backend.ConsoleScreen().Row(0), "name : f 1");
  EXPECT_EQ(backend.ConsoleScreen().row, 1);
  // Asking only looks: the key is still there for ConsoleReadKey below.
  EXPECT_TRUE(ConsoleKeyPressed(c));
  ConsoleDiscardKeys(c);
  EXPECT_EQ(ConsoleReadKey(c), 'm') << "a scripted key is never typed ahead";
}

TEST(TextConsole, TerminalOutputToAFileCarriesNoEscapes) {
  // Asked before the capture, which points descriptor 1 at a temporary file and would hide a
  // terminal.
  if (isatty(STDOUT_FILENO)) GTEST_SKIP() << "the output is a terminal";
  TerminalConsole terminal;
  testing::internal::CaptureStdout();
  ConsoleOpen(terminal);
  ConsoleGotoXY(terminal, 3, 4);
  ConsoleWriteLine(terminal, "texte");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
  EXPECT_NE(out.find("texte\n"), std::string::npos) << out;
}

// The terminal's character set is the user's locale: UTF-8 as it is, accents dropped otherwise.
TEST(TextConsole, TerminalShowsAccentsOnlyOnAUtf8Terminal) {
  const char* before = std::getenv("LC_ALL");
  // A copy is kept because setenv may invalidate the pointer from getenv; afterwards that pointer
  // only tells whether the variable was set.
  const std::string saved = before ? before : "";
  const auto output = [](const char* locale) {
    setenv("LC_ALL", locale, 1);
    TerminalConsole terminal;
    testing::internal::CaptureStdout();
    ConsoleWrite(terminal, Cp("Série élève à Noël"));
    return testing::internal::GetCapturedStdout();
  };
  EXPECT_EQ(output("C"), "Serie eleve a Noel");
  // This only probes whether the system has the locale. The process goes back to "C" at once, so
  // the console has to find UTF-8 through LC_ALL.
  if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(output("C.UTF-8"), "Série élève à Noël");
  }
  if (before)
    setenv("LC_ALL", saved.c_str(), 1);
  else
    unsetenv("LC_ALL");
}

// The keys of a terminal come as bytes: a movement key as an escape sequence (0, then its scan
// code), Enter as a line feed, Backspace as DEL, an accented letter as UTF-8 (its code page 850
// byte), a lone Esc as itself.
TEST(TextConsole, TerminalKeysComeFromTheirBytes) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const int savedStdin = dup(STDIN_FILENO);
  ASSERT_GE(savedStdin, 0);
  ASSERT_EQ(dup2(fds[0], STDIN_FILENO), STDIN_FILENO);
  // The escape \xa9 ends before the x, which is no hexadecimal digit; a letter from a to f there
  // would be read as part of it.
  const std::string_view bytes = "\x1b[A\x1b[F\n\x7f\xc3\xa9x\x1b";
  ASSERT_EQ(write(fds[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  // With the write end closed, end of file follows the last byte, and ReadKey gives it as -1. It
  // also means that nothing can follow the final Esc.
  close(fds[1]);
  {
    TerminalConsole terminal;
    EXPECT_TRUE(terminal.KeyPressed());
    // The 12 bytes become 9 values and then the end: each three-byte movement sequence takes two
    // calls, 0 and then the scan code, while the two bytes of é give the single value 0x82.
    const int want[] = {0, 0x48, 0, 0x4F, 0x0D, 0x08, 0x82, 'x', 0x1B, -1};
    for (int key : want) EXPECT_EQ(terminal.ReadKey(), key);
  }
  // The console's block has ended by now, so it never sees the restored standard input.
  dup2(savedStdin, STDIN_FILENO);
  close(savedStdin);
  close(fds[0]);
}

}  // namespace
}  // namespace zr
