// The help pages of the launch options, one table per page.
#include "shell/launch_help.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/console.h"
#include "platform/cp850.h"

namespace zr {

namespace {

// A line of a text screen, converted to code page 850 when the program is built; a line longer
// than the 80 columns fails the build.
using ConsoleText = Cp850Line<80>;
// N is deduced from the literal, its closing zero included. Being consteval, the function can only
// run during compilation, so the tables below hold finished text and nothing is converted when a
// page is shown.
template <std::size_t N>
consteval ConsoleText T(const char (&utf8)[N]) {
  return CpLine<80>(utf8);
}

constexpr ConsoleText kPage1[] = {
    T("ZERUROZOD est configuré par défaut pour le fonctionnement suivant :"),
    T(""),
    T("   - au début d'une session, le niveau de difficulté peut être "),
    T("     modifié par simple choix à la souris ;"),
    T(""),
    T("   - la notation est réglée pour une rigueur moyenne."),
    T(""),
    T(""),
    T(""),
    T("ZERUROZOD peut également être paramétré par vos soins "),
    T("de la manière suivante :"),
};

constexpr ConsoleText kPage2[] = {
    T("Si vous lancez le logiciel avec la commande PLANOVIA F"),
    T(""),
    T("   seul le niveau FACILE sera accessible."),
    T(""),
    T(""),
    T(""),
    T("De même : "),
    T(""),
    T("   PLANOVIA M   impose le niveau MOYEN"),
    T(""),
    T("   PLANOVIA D   impose le niveau DIFFICILE"),
};

// With 23 lines from row 1 this page fills rows 1 to 23, leaving just row 24 for the "SUITE"
// prompt. One more line would be overwritten by it.
constexpr ConsoleText kPage3[] = {
    T("PLANOVIA #  "),
    T(""),
    T("donne accès à un menu spécial de configuration."),
    T(""),
    T("Vous pourrez dans ce menu : "),
    T(""),
    T("  1- sélectionner la difficulté de manière constante : "),
    T("          Facile, Moyen ou Difficile"),
    T("  2- modifier la rigueur de notation (en + ou -)"),
    T("  3- régler un temps limite d'utilisation"),
    T("  4- indiquer un nombre maximum d'exercices"),
    T("  5- désactiver les lignes de correspondance"),
    T("  6- désactiver les info-bulles"),
    T("  7- désactiver l'affichage du nom des formes."),
    T(""),
    T("Ces renseignements seront enregistrés dans un fichier, et réutilisés "),
    T("à chaque lancement ultérieur de ZERUROZOD."),
    T(""),
    T("(Les paramètres de lancement éventuels F M D mentionnés précédemment "),
    T("demeureront cependant prioritaires.)"),
    T(""),
    T("Il sera toujours possible de modifier ce fichier de configuration ou de "),
    T("revenir à la configuration d'origine."),
};

constexpr ConsoleText kPage4[] = {
    T("PLANOVIA 0  "),
    T(""),
    T(""),
    T("Cette commande permet de lancer Zerurozod en ignorant le fichier de paramétrage"),
    T("si celui-ci existe."),
};

// Its 21 lines from row 4 end on row 24, the row of the "SUITE" prompt. The page therefore has
// `more` false in kPages and waits for its key without a prompt.
constexpr ConsoleText kPage5[] = {
    T("Remarque complémentaire :"),
    T(""),
    T(""),
    T("Les résultats du passage d'un élève sont enregistrés sur le disque"),
    T("dans un fichier de nom unique."),
    T(""),
    T("Si plusieurs élèves portent le même nom (ou si le même élève passe"),
    T("plusieurs fois), les fichiers créés porteront une terminaison 01,02,03, etc."),
    T(""),
    T("De même, si pour une raison quelconque (involontaire ou non), "),
    T("l'ordinateur s'arrête brutalement,"),
    T("l'élève qui recommence une séance aura 2 fichiers créés à son nom."),
    T(""),
    T(""),
    T(""),
    T("Rappel : "),
    T(""),
    T("L'utilitaire RELEVO permet de relire les résultats des élèves."),
    T(""),
    T("Il vous appartient d'effacer régulièrement du disque ces fichiers résultats"),
    T("(extension .NOT)."),
};

// The 17 lines from row 4 end on row 20, which keeps row 24 free for the closing phrase.
constexpr ConsoleText kPage6[] = {
    T("Le logiciel va s'arrêter après cet écran d'aide."),
    T(""),
    T(""),
    T("Vous pouvez le relancer avec l'une des commandes suivantes :"),
    T(""),
    T(""),
    T("PLANOVIA F     niveau Facile"),
    T("PLANOVIA M     niveau Moyen"),
    T("PLANOVIA D     niveau Difficile"),
    T("PLANOVIA #     réglage configuration"),
    T("PLANOVIA 0     ignorer configuration"),
    T("PLANOVIA ?     ce guide"),
    T(""),
    T("PLANOVIA       sans paramètre"),
    T(""),
    T("  Pour cette dernière commande (sans paramètre),"),
    T("  le fichier de configuration, s'il existe, est alors pris en compte."),
};

// Positions count from 1, as ConsoleGotoXY takes them. The span only refers to a table, so that
// table must outlive the page; the ones here are constants of the whole program.
struct HelpPage {
  int column, row;                     // where the first line stands
  std::span<const ConsoleText> lines;  // an empty text is an empty line
  bool more;                           // "SUITE" at the bottom: another page follows
};

// The order here is the order shown. When a page is added or lengthened, its row plus its number
// of lines must stay at 24 or less if something is written at the bottom: page 1 has 6 + 11 = 17.
constexpr HelpPage kPages[] = {
    {1, 6, kPage1, true}, {1, 4, kPage2, true},  {1, 1, kPage3, true},
    {1, 4, kPage4, true}, {1, 4, kPage5, false}, {1, 4, kPage6, false},
};

}  // namespace

// Each turn of the loop draws one page on a clear screen, waits for a key and clears again, so a
// page needs no knowledge of the one before it.
bool ShowLaunchHelp(ConsoleDevice& c) {
  bool first = true;
  for (const HelpPage& page : kPages) {
    // The heading goes on the first page alone; page 3 starts its own text on row 1 and would
    // collide with it.
    if (first) {
      ConsoleGotoXY(c, 32, 1);
      ConsoleWrite(c, Cp("PERSONNALISATION"));
    }
    first = false;
    ConsoleGotoXY(c, page.column, page.row);
    for (const ConsoleText& line : page.lines) ConsoleWriteLine(c, line.view());
    if (page.more) {
      ConsoleGotoXY(c, 45, 24);
      ConsoleWrite(c, "SUITE  ---->  enfoncez une touche");
    }
    // The last page is recognised by its address, which works because the loop takes a reference
    // into kPages; a copy would never match. A page appended to the table takes over the closing
    // phrase.
    if (&page == &kPages[std::size(kPages) - 1]) {
      ConsoleGotoXY(c, 45, 24);
      ConsoleWrite(c, Cp("C'est à vous !"));
    }
    int key = ConsoleReadKey(c);
    // A special key such as an arrow arrives as 0 followed by a second code. Both are read here as
    // one key press, and an end of input in place of the second code is still noticed below.
    if (key == 0) key = ConsoleReadKey(c);
    // Keys typed ahead are dropped so that a key held down does not skip the following pages.
    ConsoleDiscardKeys(c);
    ConsoleClear(c);
    // Tested after the clearing, so the screen is left empty in this case too. It applies to the
    // last page as well: input that ends there also gives false.
    if (key < 0) return false;
  }
  return true;
}

}  // namespace zr
