// The title sequence: the picture decoded under a uniform light grey, a ramp of greys that brings
// it up darkest at index 0, the credits typed on its right half, three tones, a timed wait and
// the ramp that takes it down.
#include "title/title_picture.h"

#include <array>
#include <string_view>

#include "platform/cp850.h"
#include "platform/graphics.h"
#include "title/colour_table.h"
#include "title/fades.h"
#include "title/pcx.h"
#include "toolkit/input.h"
#include "toolkit/ui.h"

namespace zr {

namespace {

constexpr int kCoverGrey = 60;   // the uniform grey the picture is decoded under
constexpr int kRampStep = 4;     // the grey drops by this much at every ramp step
constexpr int kRampStepMs = 30;  // pause after every ramp step
constexpr int kWhite = 15;       // the frame colour of the flood fill, white in the sequence

// Where the picture leaves its right half plain for the credits.
constexpr int kCreditsX = 360, kCreditsY = 96, kCreditsLineHeight = 16;
constexpr int kTypingMs = 15;       // per character
constexpr int kHeadingColour = 15;  // white
constexpr int kTextColour = 12;     // the grey 52 of the sequence's ramp

struct CreditsLine {
  std::string_view text;  // code page 850
  int colour;             // index
};

// One line of credits; an empty text leaves a blank line.
constexpr CreditsLine Line(std::string_view text, int colour = kTextColour) {
  return {text, colour};
}

constexpr auto kLine1 = Cp("Lecture et complétion");
constexpr auto kLine5 = Cp("Sept niveaux, une note sur 20,");
constexpr auto kLine6 = Cp("un second essai, la correction.");
constexpr auto kLine8 = Cp("Conception et réalisation :");
constexpr std::array<CreditsLine, 13> kCredits = {{
    Line("PLANOVIA", kHeadingColour),
    Line(kLine1.view()),
    Line("de dessins techniques"),
    Line(""),
    Line("Trois vues, des fragments,"),
    Line(kLine5.view()),
    Line(kLine6.view()),
    Line(""),
    Line(kLine8.view()),
    Line("ZERUROZOD", kHeadingColour),
    Line(""),
    Line(""),
    Line("Au revoir !", kHeadingColour),
}};

// The register of logical colour j.
std::size_t RegisterOf(int j) {
  return kColourTable[static_cast<std::size_t>(j)].colourRegister;
}

// The colours first..last of the table take the grey a in colourBuffer, which is sent.
void RampStep(Ui& ui, TitleState& title, int first, int last, int a) {
  const auto level = static_cast<uint8_t>(a);
  for (int j = first; j <= last; ++j) title.colourBuffer[RegisterOf(j)] = Rgb6{level, level, level};
  SendColourBuffer(ui, title);
  ui.platform.Delay(kRampStepMs);
}

// Index k ends as the grey 4 + 4k (k up to 14), darkest at 0; index 15 keeps its register.
void RampIn(Ui& ui, TitleState& title) {
  int a = kCoverGrey;
  for (int n = 14; n >= 0; --n, a -= kRampStep) RampStep(ui, title, 0, n, a);
}

// Every index ends as the grey 4.
void RampOut(Ui& ui, TitleState& title) {
  int a = kCoverGrey;
  for (int n = 15; n >= 1; --n, a -= kRampStep) RampStep(ui, title, n, 15, a);
}

void TypeCredits(Ui& ui) {
  Graphics& g = ui.g;
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
  int y = kCreditsY;
  for (const CreditsLine& line : kCredits) {
    g.SetColor(line.colour);
    int x = kCreditsX;
    for (char c : line.text) {
      const std::string_view letter(&c, 1);
      g.OutTextXY(x, y, letter);
      x += g.TextWidth(letter);
      if (c != ' ') ui.platform.Delay(kTypingMs);
    }
    y += kCreditsLineHeight;
  }
}

void Signal(Ui& ui) {
  constexpr std::array<std::array<int, 2>, 3> kTones = {{{500, 40}, {600, 40}, {800, 100}}};
  constexpr int kSilenceMs = 15;
  for (std::size_t i = 0; i < kTones.size(); ++i) {
    ui.platform.Sound(kTones[i][0]);
    ui.platform.Delay(kTones[i][1]);
    ui.platform.NoSound();
    if (i + 1 < kTones.size()) ui.platform.Delay(kSilenceMs);
  }
}

}  // namespace

void ShowTitlePicture(Ui& ui, TitleState& title, const std::string& folder) {
  Graphics& g = ui.g;
  PainterSave keep(g);
  const bool pointerShown = ui.toolkit.mouse.visible;
  MouseShow(ui, false);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);

  // NOTE: straight into the registers, not colourBuffer: the ramps start from colourBuffer's
  // white for index 15.
  for (int j = 0; j < 16; ++j)
    g.SetRGBPalette(static_cast<int>(RegisterOf(j)), kCoverGrey, kCoverGrey, kCoverGrey);
  LoadPcx(g, folder, kTitlePictureName);  // without a picture the screen keeps what it had
  g.SetFillStyle(FillStyle::Solid, kWhite);
  g.FloodFill(1, g.GetMaxY(), kWhite);

  RampIn(ui, title);
  ui.platform.Delay(100);
  TypeCredits(ui);
  ui.platform.Delay(700);
  Signal(ui);
  ui.platform.Delay(1000);
  TimedWait(ui, title);
  RampOut(ui, title);

  MouseShow(ui, pointerShown);
}

}  // namespace zr
