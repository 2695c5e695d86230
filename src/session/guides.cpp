// The guide windows, their pages and paging, the quick reference, the level window, the
// "A propos" box and the quit confirmation.
#include "session/guides.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/cp850.h"
#include "platform/graphics.h"
#include "platform/system_memory.h"
#include "scoring/level_rules.h"
#include "session/guide_texts.h"
#include "toolkit/input.h"
#include "toolkit/key_codes.h"
#include "toolkit/message_box.h"
#include "toolkit/question_box.h"
#include "toolkit/widgets.h"
#include "workscreen/work_ui.h"

namespace zr {

namespace {

struct Point {
  int16_t x, y;
};

// A guide window of one size: where its page is drawn and where a click counts as inside.
struct WindowLayout {
  int16_t width, height;
  Rect inside;      // a button down outside closes the guide
  Rect background;  // filled in colour 3 by every page
  Point title;      // the page title
  Point label;      // the page label n/N
};

// Every place and colour of the guide screens.
constexpr struct {
  WindowLayout large{400, 300, {122, 122, 519, 389}, {142, 132, 499, 369}, {146, 145}, {474, 365}};
  WindowLayout level{400, 150, {122, 197, 519, 304}, {142, 207, 499, 294}, {148, 220}, {472, 292}};
  WindowLayout quick{220, 320, {212, 112, 429, 399}, {232, 122, 409, 379}, {236, 135}, {0, 0}};
  int16_t shiftedLabelX = 476;  // label of mouse pages 4 to 8
  int16_t firstShiftedMousePage = 4;
  uint8_t titleColour = 9, pageColour = 3, headingColour = 1, textColour = 15;
  int16_t frameLeft = 20, frameTop = 40, frameRight = 20, frameBottom = 20;  // the inner frame
  // Key pictures: shadow colour, then the key top one pixel up and to the left.
  uint8_t keyShadow = 8, keyTop = 0;
  int16_t arrowGlyphStep = 8;  // between the glyphs of the Backspace and Enter pictures
  // Demonstration taquets: viewport origins, taquet positions and the red cross.
  uint8_t taquetColour = 7, crossColour = 12;
  Point keyboardTopTaquet{350, 98}, keyboardLeftTaquet{450, 107};
  Point keyboardCross{479, 147};
  Point mouseTopTaquet{210, 115}, mouseLeftTaquet{330, 124};
  Point mouseCross{391, 217};
  int16_t taquetX = 80, taquetY = 40, crossArm = 6;
  // Tool buttons of the mouse guide, one under the other.
  std::array<Point, 4> buttons{{{150, 166}, {150, 216}, {150, 266}, {150, 316}}};
  // The menu bar picture.
  Rect menuPanel{150, 166, 470, 181};  // DrawRaisedPanel(x1, y1, x2 - x1, y2 - y1)
  std::array<int16_t, 3> menuTitleX{155, 216, 296};
  int16_t menuTitleY = 167, menuTitleW = 80, menuTitleH = 13;
  uint8_t menuBack = 7, menuText = 8, menuHot = 8;
  // Quick reference: the "<" of "<  Défaire" lengthened into an arrow.
  std::array<Point, 2> undoArrow{{{236, 260}, {240, 260}}};
  int16_t notationX = 146;
  // The two boxes.
  Point boxCentre{320, 240};
  uint8_t aboutColour = 14, quitColour = 4;
} kGuide;

constexpr std::array<ToolButton, 4> kUndoButtons = {ToolButton::UndoLast, ToolButton::UndoChoice,
                                                    ToolButton::UndoAll, ToolButton::CleanDraft};
constexpr std::array<ToolButton, 4> kOtherButtons = {
    ToolButton::ProjectionLines, ToolButton::Perspective, ToolButton::Pause, ToolButton::Check};
constexpr char kCorner = static_cast<char>(217);
constexpr std::array<char, 4> kArrowGlyphs = {'<', '-', '-',
                                              kCorner};  // Enter; Backspace without the corner

// An open guide window and the screen it covers.
struct GuideWindow {
  BoxGeometry box;             // the window's frame, its inner frame as the text panel
  std::vector<uint8_t> saved;  // the covered screen
};

GuideWindow OpenGuideWindow(WorkUi& ui, const WindowLayout& w, std::string_view title) {
  GuideWindow window;
  BoxGeometry& b = window.box;
  b.width = w.width;
  b.height = w.height;
  b.left = b.savedLeft = (kScreenWidth - w.width) / 2;
  b.top = (kScreenHeight - w.height) / 2;
  b.savedRight = b.left + w.width;
  b.panelX = b.left + kGuide.frameLeft;
  b.panelY = b.top + kGuide.frameTop;
  b.panelWidth = w.width - kGuide.frameLeft - kGuide.frameRight;
  b.panelHeight = w.height - kGuide.frameTop - kGuide.frameBottom;
  MouseSetShape(ui, ui.toolkit.shapes.arrow, CursorMode::Normal);
  MouseShow(ui, false);
  window.saved = OpenBox(ui, b, title, kGuide.titleColour);
  MouseShow(ui, true);
  return window;
}

void CloseGuideWindow(WorkUi& ui, GuideWindow& window) {
  MouseShow(ui, false);
  CloseBox(ui, window.box, window.saved);
  MouseShow(ui, true);
}

void UseTextFont(Graphics& g) {
  g.SetTextStyle(Font::Default8x8, TextDirection::Horizontal, 1);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Bottom);
}

void Text(Graphics& g, int x, int y, int colour, std::string_view text) {
  g.SetColor(colour);
  g.OutTextXY(x, y, text);
}

void DrawGuideText(Graphics& g, const GuideText& t) {
  std::string text;
  if (t.lead == Lead::IndentedBullet) text = "  ";
  if (t.lead != Lead::None) text += std::string(1, kBullet) + " ";
  text += t.text.view();
  Text(g, t.x, t.y, t.colour, text);
}

// The page's background and title; the pointer is hidden meanwhile.
void BeginPage(WorkUi& ui, const WindowLayout& w) {
  Graphics& g = ui.g;
  MouseShow(ui, false);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  g.SetLineStyle(LineStyle::Solid);
  g.SetWriteMode(WriteMode::Copy);
  g.SetFillStyle(FillStyle::Solid, kGuide.pageColour);
  g.Bar(w.background.x1, w.background.y1, w.background.x2, w.background.y2);
  UseTextFont(g);
}

void DrawLabelText(Graphics& g, Point at, int page, int count) {
  UseTextFont(g);
  Text(g, at.x, at.y, kGuide.textColour, std::to_string(page) + "/" + std::to_string(count));
}

// Draws `segments` (x1, y1, x2, y2 from the centre) twice: the shadow, then the key top.
template <std::size_t N>
void DrawKeyLines(Graphics& g, int cx, int cy, const std::array<std::array<int8_t, 4>, N>& s) {
  for (int pass = 0; pass < 2; ++pass) {
    const int shift = pass == 0 ? 0 : -1;
    g.SetColor(pass == 0 ? kGuide.keyShadow : kGuide.keyTop);
    for (const auto& l : s)
      g.Line(cx + l[0] + shift, cy + l[1] + shift, cx + l[2] + shift, cy + l[3] + shift);
  }
}

// The cross of four arrows around the centre.
constexpr std::array<std::array<int8_t, 4>, 12> kArrowCross = {{
    {-16, 0, -4, 0},
    {4, 0, 16, 0},
    {0, -2, 0, 10},
    {0, -6, 0, -18},
    {-16, 0, -12, -3},
    {-16, 0, -12, 3},
    {16, 0, 10, -3},
    {16, 0, 10, 3},
    {0, 10, -3, 6},
    {0, 10, 3, 6},
    {0, -18, -3, -14},
    {0, -18, 3, -14},
}};

// A vertical double arrow, three short bars on each half: Page Up above, Page Down below.
constexpr std::array<std::array<int8_t, 4>, 11> kPageArrows = {{
    {0, -18, 0, 10},
    {0, -18, -3, -14},
    {0, -18, 3, -14},
    {0, 10, -3, 6},
    {0, 10, 3, 6},
    {-3, -10, 3, -10},
    {-3, -7, 3, -7},
    {-3, -4, 3, -4},
    {-3, 0, 3, 0},
    {-3, 3, 3, 3},
    {-3, 6 - 3, 3, 6 - 3},
}};

void DrawKeyGlyphs(Graphics& g, int x, int y, int size, std::string_view glyphs) {
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, size);
  g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Bottom);
  Text(g, x, y, kGuide.keyShadow, glyphs);
  Text(g, x - 1, y - 1, kGuide.keyTop, glyphs);
}

void DrawKeyPicture(Graphics& g, const KeyPicture& k) {
  switch (k.art) {
    case KeyArt::Glyphs:
      DrawKeyGlyphs(g, k.x, k.y, k.size, k.text.view());
      break;
    case KeyArt::Arrows:
      DrawKeyLines(g, k.x, k.y, kArrowCross);
      break;
    case KeyArt::PageKeys:
      DrawKeyLines(g, k.x, k.y, kPageArrows);
      break;
    case KeyArt::Backspace:
    case KeyArt::Enter:
      // The glyphs overlap so that the dashes make one stem behind the arrow head.
      for (std::size_t i = 0; i < kArrowGlyphs.size(); ++i)
        if (k.art == KeyArt::Enter || kArrowGlyphs[i] != kCorner)
          DrawKeyGlyphs(g, k.x + kGuide.arrowGlyphStep * static_cast<int>(i), k.y, k.size,
                        std::string_view(&kArrowGlyphs[i], 1));
      break;
  }
  UseTextFont(g);
}

void DrawRedCross(Graphics& g, Point c) {
  const int a = kGuide.crossArm;
  g.SetColor(kGuide.crossColour);
  g.Line(c.x - a, c.y, c.x + a, c.y);
  g.Line(c.x, c.y + a, c.x, c.y - a);
}

// Two demonstration taquets drawn with their viewport origins moved; the exercise's taquet
// backgrounds are left alone.
void DrawDemoTaquets(WorkUi& ui, Point top, Point left, Point cross) {
  Graphics& g = ui.g;
  SpriteState& sprites = ui.work.sprites;
  const bool saving = sprites.saveTaquetBackground;
  sprites.saveTaquetBackground = false;
  g.SetViewPort(top.x, top.y, g.GetMaxX(), g.GetMaxY(), Clip::On);
  DrawTopTaquet(ui, kGuide.taquetX, 1, kGuide.taquetColour);
  g.SetViewPort(left.x, left.y, g.GetMaxX(), g.GetMaxY(), Clip::On);
  // NOTE: which left taquet is drawn does not matter here: its background is not captured.
  DrawLeftTaquet(ui, kGuide.taquetY, 2, kGuide.taquetColour);
  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  sprites.saveTaquetBackground = saving;
  DrawRedCross(g, cross);
}

// Tool buttons drawn at the guide's places from copies of their records.
void DrawDemoButtons(WorkUi& ui, const std::array<ToolButton, 4>& buttons) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    IconButton b = ui.work.toolButtons[static_cast<std::size_t>(buttons[i])];
    b.x = static_cast<uint16_t>(kGuide.buttons[i].x);
    b.y = static_cast<uint16_t>(kGuide.buttons[i].y);
    DrawIconButton(ui, b, ButtonState::Raised);
  }
}

void DrawMenuBarPicture(WorkUi& ui) {
  const Rect& p = kGuide.menuPanel;
  DrawRaisedPanel(ui, p.x1, p.y1, p.x2 - p.x1, p.y2 - p.y1);
  constexpr std::array<std::string_view, 3> kTitles = {"Info", "Config", "Guide"};
  for (std::size_t i = 0; i < kTitles.size(); ++i)
    DrawTextStrip(ui, kGuide.menuTitleX[i], kGuide.menuTitleY, kGuide.menuTitleW, kGuide.menuTitleH,
                  kTitles[i], kGuide.menuBack, kGuide.menuText, kGuide.menuHot, 1);
}

void DrawPageArt(WorkUi& ui, PageArt art) {
  switch (art) {
    case PageArt::None:
      break;
    case PageArt::KeyboardTaquets:
      DrawDemoTaquets(ui, kGuide.keyboardTopTaquet, kGuide.keyboardLeftTaquet,
                      kGuide.keyboardCross);
      break;
    case PageArt::MouseTaquets:
      DrawDemoTaquets(ui, kGuide.mouseTopTaquet, kGuide.mouseLeftTaquet, kGuide.mouseCross);
      break;
    case PageArt::UndoButtons:
      DrawDemoButtons(ui, kUndoButtons);
      break;
    case PageArt::OtherButtons:
      DrawDemoButtons(ui, kOtherButtons);
      break;
    case PageArt::MenuBar:
      DrawMenuBarPicture(ui);
      break;
  }
  UseTextFont(ui.g);
}

std::span<const GuidePage> FixedPages(Guide guide) {
  switch (guide) {
    case Guide::Keyboard:
      return KeyboardGuidePages();
    case Guide::Mouse:
      return MouseGuidePages();
    case Guide::Method:
      return MethodGuidePages();
    case Guide::Levels:
      break;
  }
  return {};
}

// Page `page` (from 1) of a guide of the 400 × 300 window.
void DrawGuidePage(WorkUi& ui, Guide guide, int page, const GuideSettings& settings) {
  Graphics& g = ui.g;
  const WindowLayout& w = kGuide.large;
  const int count = GuidePageCount(guide, settings.rigour);
  BeginPage(ui, w);
  const std::span<const GuidePage> pages = FixedPages(guide);
  if (page <= static_cast<int>(pages.size())) {
    const GuidePage& p = pages[static_cast<std::size_t>(page - 1)];
    for (const GuideText& t : p.texts) DrawGuideText(g, t);
    if (settings.rigour != 0)
      for (const GuideText& t : p.scoredTexts) DrawGuideText(g, t);
    for (const KeyPicture& k : p.keys) DrawKeyPicture(g, k);
    DrawPageArt(ui, p.art);
  } else {
    // The notation page of the method guide.
    Text(g, w.title.x, w.title.y, kGuide.headingColour, "NOTATION");
    for (const NotationLine& line : NotationLines(settings.coefficients))
      Text(g, kGuide.notationX, line.y, kGuide.textColour, line.text);
  }
  Point label = w.label;
  if (guide == Guide::Mouse && page >= kGuide.firstShiftedMousePage) label.x = kGuide.shiftedLabelX;
  DrawLabelText(g, label, page, count);
}

// " point" below 2, " points" from 2.
std::string Points(double value) {
  return value < 2 ? " point" : " points";
}

}  // namespace

int GuidePageCount(Guide guide, int rigour) {
  switch (guide) {
    case Guide::Keyboard:
      return static_cast<int>(KeyboardGuidePages().size());
    case Guide::Mouse:
      return static_cast<int>(MouseGuidePages().size());
    case Guide::Method:
      return static_cast<int>(MethodGuidePages().size()) + (rigour != 0 ? 1 : 0);
    case Guide::Levels:
      break;
  }
  return kLevelCount;
}

int NextGuidePage(int page, int input, int last) {
  switch (input) {
    case kKeyEsc:
      return 0;
    case kKeyHome:
      return 1;
    case kKeyEnd:
      return last;
    case kKeyPgUp:
    case kKeyUp:
    case kKeyLeft:
    case kKeyBackspace:
    case '-':
      return page - 1;
    default:
      return page + 1;
  }
}

int WaitPageInput(WorkUi& ui, const Rect& inside) {
  MouseShow(ui, true);
  WaitUntil(ui.platform, [&] { return KeyPressed(ui) || MouseAnyDown(ui); });
  int input = 0;
  if (MouseRightDown(ui)) input = kKeyBackspace;
  int x = 0, y = 0;
  MouseGetPos(ui, x, y);
  if (MouseAnyDown(ui) && !inside.Contains(x, y)) input = kKeyEsc;
  if (KeyPressed(ui)) input = ReadKeyCode(ui);
  FlushKeyboard(ui);
  WaitUntil(ui.platform, [&] { return !MouseAnyDown(ui); });
  return input;
}

void ShowGuide(WorkUi& ui, Guide guide, const GuideSettings& settings) {
  PainterSave painter(ui.g);
  const bool levels = guide == Guide::Levels;
  const WindowLayout& w = levels ? kGuide.level : kGuide.large;
  constexpr std::array<std::string_view, 4> kTitles = {"Guide Clavier", "Guide Souris",
                                                       "Mode d'emploi", "Niveaux"};
  GuideWindow window = OpenGuideWindow(ui, w, kTitles[static_cast<std::size_t>(guide)]);
  const int last = GuidePageCount(guide, settings.rigour);
  const int first = levels ? std::clamp(settings.currentLevel, 1, kLevelCount) : 1;
  int page = first - 1;
  for (int input = 0;;) {
    page = NextGuidePage(page, input, last);
    if (page < 1 || page > last) break;
    if (levels) {
      input = ShowLevelPage(ui, page);
    } else {
      DrawGuidePage(ui, guide, page, settings);
      input = WaitPageInput(ui, w.inside);
    }
  }
  CloseGuideWindow(ui, window);
}

int ShowLevelPage(WorkUi& ui, int level) {
  PainterSave painter(ui.g);
  Graphics& g = ui.g;
  const WindowLayout& w = kGuide.level;
  BeginPage(ui, w);
  Text(g, w.title.x, w.title.y, kGuide.headingColour, "NIVEAU " + std::to_string(level));
  for (const GuideText& t : LevelPageTexts(level)) DrawGuideText(g, t);
  DrawLabelText(g, w.label, level, kLevelCount);
  return WaitPageInput(ui, w.inside);
}

void ShowLevelWindow(WorkUi& ui, int level) {
  PainterSave painter(ui.g);
  FlushKeyboard(ui);
  GuideWindow window = OpenGuideWindow(ui, kGuide.level, "Niveau");
  ShowLevelPage(ui, level);
  MouseShow(ui, false);
  FlushKeyboard(ui);
  CloseGuideWindow(ui, window);
}

void ShowQuickKeys(WorkUi& ui) {
  PainterSave painter(ui.g);
  Graphics& g = ui.g;
  const WindowLayout& w = kGuide.quick;
  GuideWindow window = OpenGuideWindow(ui, w, "Guide rapide clavier");
  BeginPage(ui, w);
  for (const GuideText& t : QuickKeyTexts()) DrawGuideText(g, t);
  for (const Point& p : kGuide.undoArrow)
    Text(g, p.x, p.y, kGuide.textColour, std::string(1, static_cast<char>(196)));
  MouseShow(ui, true);
  WaitUntil(ui.platform, [&] { return KeyPressed(ui); });
  FlushKeyboard(ui);
  CloseGuideWindow(ui, window);
}

MessageLines AboutLines(uint64_t freeKiB) {
  MessageLines lines;
  lines[1] = "ZERUROZOD";
  lines[3] = Cp("Lecture et complétion de dessins techniques");
  lines[4] = "Version 1.0 - 2026";
  lines[6] = Cp("Tous droits réservés");
  std::string figure = std::to_string(freeKiB);
  if (figure.size() < 3) figure.insert(0, 3 - figure.size(), ' ');
  lines[8] = figure + "ko libres             ";
  return lines;
}

void ShowAbout(WorkUi& ui) {
  PainterSave painter(ui.g);
  MessageBox(ui, kGuide.boxCentre.x, kGuide.boxCentre.y, "A propos", kGuide.aboutColour,
             AboutLines(AvailableMemoryKiB()), MessageAlign::Centred);
}

bool ConfirmQuit(WorkUi& ui, int currentLevel, bool endOfSession) {
  // The puzzle levels 6 and 7 are not scored: they end without a question.
  if (!RulesOfLevel(currentLevel).scored) return true;
  PainterSave painter(ui.g);
  Beep(ui);
  MessageLines lines;
  lines[2] = "Voulez-vous vraiment";
  lines[4] = "quitter le programme ?";
  lines[5] = " ";
  ButtonCaptions captions;
  captions[1] = "Oui";
  captions[2] = "Non";
  bool answer = endOfSession;
  QuestionBox(ui, kGuide.boxCentre.x, kGuide.boxCentre.y, "Abandon", kGuide.quitColour, lines,
              captions, answer);
  return answer;
}

std::string NotationNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%3.1f", value);
  std::string text = buffer;
  if (text.size() >= 3 && text[2] == '0') text.erase(1, 2);
  return text;
}

std::vector<NotationLine> NotationLines(const RigourCoefficients& c) {
  std::vector<NotationLine> lines;
  auto add = [&](int y, std::string text) { lines.push_back({y, std::move(text)}); };
  const std::string success = NotationNumber(c.successPoints);
  const std::string second = NotationNumber(c.secondTryDeduction);
  const std::string failure = NotationNumber(c.failurePenalty);
  const std::string minutes = NotationNumber(c.minutesPerExercise);
  // The points are a share of those of a session without a fault, not a running total.
  add(165, Cp("  Note = 10 + 10 x points obtenus divisés"));
  add(175, Cp("  par les points d'une séance sans faute."));
  add(185, std::string(Cp("  Chaque réussite donne ")) + success + Points(c.successPoints));
  if (c.secondTryDeduction != 0)
    add(195, std::string(Cp("  Une erreur au 1er essai retire ")) + second +
                 Points(c.secondTryDeduction));
  else
    add(195, std::string(Cp("  Une réussite au 2ème essai vaut ")) + second + " point");
  add(205,
      std::string(Cp("  Une erreur au 2ème essai retire ")) + failure + Points(c.failurePenalty));
  add(225,
      std::string(Cp("  Un temps de ")) + minutes + std::string(Cp(" min est accordé pour faire")));
  add(235, Cp("  un exercice (dix problèmes seront traités"));
  // Ten times the written value, by moving its decimal point: 1.5 gives 15, 2 gives 20.
  std::string tenTimes = minutes;
  if (tenTimes.size() > 1 && tenTimes[1] == '.')
    tenTimes.erase(1, 1);
  else if (tenTimes.size() == 1)
    tenTimes += "0";
  add(245, std::string(Cp("  en ")) + tenTimes + std::string(Cp(" min). Si ce temps est doublé,")));
  add(255, Cp("  vous ne gagnez que la moitié des points."));
  if (c.secondTryDeduction > 0) {
    add(275, Cp("  A partir du niveau 3, l'appel de la"));
    add(285, std::string(Cp("  perspective coûte ")) + second + " point.");
  }
  add(325, Cp("  Il faut 10 exercices au moins pour que la"));
  add(335, Cp("  notation ait un sens."));
  return lines;
}

}  // namespace zr
