// The menus' texts, codes and geometry, and the hit test over them.
#include "workscreen/menu_table.h"

#include "platform/cp850.h"

namespace zr {

namespace {

// Kept as a named constant because the table below stores only a view of it.
constexpr auto kDifficulty = Cp("Difficulté");

constexpr MenuEntryDef kSeparator{"~", Command::None};
constexpr MenuEntryDef kNoEntry{"", Command::None};

// Menus 1..3, entries 1..6; [x][0] and [0] unused.
constexpr std::array<std::array<MenuEntryDef, kMenuEntryMax + 1>, kMenuCount + 1> kEntries = {{
    {},
    {{kNoEntry,
      {"Temps", Command::SessionTime},
      kSeparator,
      {kDifficulty.view(), Command::Difficulty},
      {"A propos", Command::About},
      kSeparator,
      {"Quitter", Command::Quit}}},
    {{kNoEntry,
      {" Info-bulles", Command::ToggleTooltips, true},
      {" Nom formes", Command::ToggleFormNames, true},
      kNoEntry,
      kNoEntry,
      kNoEntry,
      kNoEntry}},
    {{kNoEntry,
      {"Clavier", Command::KeyboardGuide},
      {"Souris", Command::MouseGuide},
      {"Mode d'emploi", Command::MethodGuide},
      {"Niveaux", Command::LevelsGuide},
      kNoEntry,
      kNoEntry}},
}};

bool ValidMenu(int menu) {
  return menu >= 1 && menu <= kMenuCount;
}

}  // namespace

MenuTable BuildMenuTable(bool tooltipsOn, bool formNamesOn) {
  MenuTable t;
  for (int m = 1; m <= kMenuCount; ++m) {
    Menu& menu = t.menus[static_cast<std::size_t>(m)];
    menu.title.text = std::string(kMenuTitles[static_cast<std::size_t>(m)].text);
    for (int j = 1; j <= kMenuEntryMax; ++j) {
      const MenuEntryDef& def = MenuEntry(m, j);
      MenuItem& item = menu.entries[static_cast<std::size_t>(j)];
      item.text = std::string(def.text);
      // Matches MenuLoop, whose current entry also starts at 1.
      item.highlighted = j == 1;
      if (!def.checked) continue;
      // Any checked entry other than the tooltips one follows formNamesOn, so a third setting
      // needs its own case here.
      const bool on = def.code == Command::ToggleTooltips ? tooltipsOn : formNamesOn;
      item.text.insert(item.text.begin(), on ? kCheckMark : ' ');
    }
  }
  return t;
}

int MenuEntryCount(int menu) {
  if (!ValidMenu(menu)) return 0;
  const Rect& d = kMenuTitles[static_cast<std::size_t>(menu)].dropDown;
  // The drop-down heights decide the counts: Info 80 / 13 = 6, Config 28 / 13 = 2, Guide 54 / 13 =
  // 4. A new entry in kEntries stays out of reach until its rectangle grows.
  return (d.y2 - d.y1) / kMenuEntryStep;
}

const MenuEntryDef& MenuEntry(int menu, int j) {
  if (!ValidMenu(menu) || j < 1 || j > kMenuEntryMax) return kNoEntry;
  return kEntries[static_cast<std::size_t>(menu)][static_cast<std::size_t>(j)];
}

bool IsMenuSeparator(int menu, int j) {
  return MenuEntry(menu, j).text == kSeparator.text;
}

Rect MenuEntryRect(int menu, int j) {
  if (!ValidMenu(menu)) return Rect{};
  const Rect& d = kMenuTitles[static_cast<std::size_t>(menu)].dropDown;
  // Neighbours share a border row: in Info, entry 3 covers rows 65 to 78 and entry 4 rows 78 to
  // 91.
  return Rect{d.x1, static_cast<int16_t>(d.y1 + kMenuEntryStep * (j - 1)), d.x2,
              static_cast<int16_t>(d.y1 + kMenuEntryStep * j)};
}

int MenuHitAt(int menu, int x, int y) {
  int hit = 0;
  for (int k = 1; k <= kMenuCount; ++k)
    if (kMenuTitles[static_cast<std::size_t>(k)].hit.Contains(x, y)) hit = k;
  // Tests all six slots, whether or not the drop-down is open. On a shared row the later entry
  // wins, so row 78 in Info gives entry 4, hit 7.
  if (ValidMenu(menu))
    for (int j = 1; j <= kMenuEntryMax; ++j)
      if (MenuEntryRect(menu, j).Contains(x, y)) hit = kMenuCount + j;
  const int entry = hit - kMenuCount;
  // Slots past the count are dropped here: Config row 65 matches entries 2 and 3, ends as 3, and
  // returns 0.
  if (entry >= 1 && (entry > MenuEntryCount(menu) || IsMenuSeparator(menu, entry))) return 0;
  return hit;
}

// Uses the screen regions, so row 38, which MenuHitAt still counts as a title, gives 0 here.
int MenuTitleAt(int x, int y) {
  for (int k = 1; k <= kMenuCount; ++k)
    if (kMenuTitles[static_cast<std::size_t>(k)].region.Contains(x, y)) return k;
  return 0;
}

}  // namespace zr
