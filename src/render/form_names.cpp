// The table of form names and the name label above the preparation box.
#include "render/form_names.h"

#include <array>
#include <cmath>

#include "platform/cp850.h"
#include "toolkit/input.h"

namespace zr {
namespace {

// The 52 names, one a line, exactly as the pupil reads them (the blanks of 28 and 52 included).
constexpr auto kNameText =
    Cp("plan(s)\n"
       "cylindre\n"
       "plan incliné\n"
       "perçage débouchant\n"
       "perçage borgne\n"
       "perçage + taraudage débouchant\n"
       "perçage + taraudage borgne\n"
       "perçage\n"
       "taraudage\n"
       "filetage\n"
       "trou\n"
       "entaille\n"
       "épaulement\n"
       "axe\n"
       "alésage\n"
       "lamage\n"
       "fraisure ou fraisurage\n"
       "chambrage\n"
       "chanfrein\n"
       "arrondi / congé\n"
       "gorge\n"
       "saignée\n"
       "sillon\n"
       "rainure\n"
       "rainure de clavette\n"
       "fente\n"
       "encoche\n"
       " vé \n"
       "mortaise\n"
       "tenon\n"
       "trou oblong\n"
       "lumière\n"
       "évidement\n"
       "dégagement\n"
       "bossage\n"
       "collet\n"
       "collerette\n"
       "dent\n"
       "téton\n"
       "nervure\n"
       "plat sur cylindre /méplat\n"
       "embase\n"
       "semelle\n"
       "goutte de suif\n"
       "queue d'aronde\n"
       "bride\n"
       "indication de coupe\n"
       "indication de 1/2 vue\n"
       "hachures\n"
       "moletage\n"
       "indéfini\n"
       "  \n");

// Index 0 unused, so that code n is entry n.
constexpr std::array<std::string_view, kFormNameCount + 1> SplitNames() {
  std::array<std::string_view, kFormNameCount + 1> names{};
  const std::string_view text = kNameText.view();
  std::size_t start = 0;
  for (int code = 1; code <= kFormNameCount; ++code) {
    // Each name runs up to its newline and the next starts one past it: "plan(s)" takes positions
    // 0 to 6, end is 7 and code 2 starts at 8. The views point into kNameText, not at copies.
    const std::size_t end = text.find('\n', start);
    names[static_cast<std::size_t>(code)] = text.substr(start, end - start);
    start = end + 1;
  }
  return names;
}

constexpr auto kNames = SplitNames();
// The last entry is the two blanks, so a line added or dropped above puts something else at 52 and
// stops the build. Two other names swapped would still pass.
static_assert(kNames[kFormNameCount] == "  ", "the table must hold exactly 52 names");

constexpr int kLabelCentreX = 533;
constexpr int kLabelTop = 50;

}  // namespace

std::string_view FormName(int code) {
  // Codes such as 0 or 53 become 51 before the lookup, so the unused entry 0 is never handed out.
  if (code < 1 || code > kFormNameCount) code = kUndefinedForm;
  return kNames[static_cast<std::size_t>(code)];
}

int FormLabelWidth(std::string_view name) {
  // Code page 850 has one byte a character, so size() counts characters, accents included:
  // "perçage" has 7 and gives 43.4, rounded to 43.
  return static_cast<int>(std::lround(static_cast<double>(name.size()) * 6.2));
}

void ShowFormName(WorkUi& ui, const ProposedList& proposed, bool formNamesOn, int group) {
  // The group's first row supplies the form. For a group found in no row, r stays at the last row
  // and that row's form is used.
  int r = kProposedRows;
  for (int i = 1; i <= kProposedRows; ++i)
    if (proposed.row(i).group() == group) {
      r = i;
      break;
    }
  const std::string_view name = FormName(proposed.row(r).form());

  Graphics& g = ui.g;
  MouseShow(ui, false);
  PainterSave save(g);
  g.SetLineStyle(LineStyle::Solid);
  g.SetFillStyle(FillStyle::Solid, 0);
  if (!formNamesOn) {
    // NOTE: with the names off nothing is drawn, but the solid fill in colour 0 stays.
    save.Keep(PainterPart::Fill);
    return;
  }

  const int w = FormLabelWidth(name);
  // For a width of 43, x0 is 533 - 21 = 512 and the right edge 555; the text centre below, x0 + w
  // / 2, comes back to 533 for any width.
  const int x0 = kLabelCentreX - w / 2;
  g.SetFillStyle(FillStyle::Solid, 1);
  // The fill covers only the inside, rows 51 to 60, leaving rows 50 and 61 to the frame's lines.
  g.Bar(x0 + 1, kLabelTop + 1, x0 + w - 1, kLabelTop + 10);
  // The frame leaves its corners open, like a rounded tag.
  g.SetColor(15);
  g.Line(x0 + 1, kLabelTop, x0 + w - 1, kLabelTop);
  g.Line(x0, kLabelTop + 1, x0, kLabelTop + 10);
  g.Line(x0 + 1, kLabelTop + 11, x0 + w - 1, kLabelTop + 11);
  g.Line(x0 + w, kLabelTop + 1, x0 + w, kLabelTop + 10);
  g.SetTextStyle(Font::Small, TextDirection::Horizontal, 4);
  g.SetTextJustify(HorizontalJustify::Centre, VerticalJustify::Centre);
  g.SetColor(10);
  g.OutTextXY(x0 + w / 2, kLabelTop + 4, name);
}

}  // namespace zr
