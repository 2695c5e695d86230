// The texts of the viewer's boxes and the report box painted over on closing.
#include "viewer/viewer_boxes.h"

#include <vector>

#include "platform/cp850.h"
#include "platform/files.h"
#include "toolkit/input.h"
#include "toolkit/message_box.h"
#include "toolkit/paint.h"
#include "toolkit/rect.h"
#include "toolkit/ui.h"
#include "toolkit/widgets.h"

namespace zr {

namespace {

// Puts `text` on lines from `first` on, 60 characters a line, so that a long file name is shown
// whole; the number of the line after the last one used.
int PutWrapped(MessageLines& lines, int first, const std::string& text) {
  const std::size_t width = static_cast<std::size_t>(kMessageLineLength);
  int k = first;
  for (std::size_t at = 0; k < kMessageLineCount; at += width, ++k) {
    lines[k] = text.substr(at, width);
    if (at + width >= text.size()) return k + 1;
  }
  return k;
}

// Why a file could not be read or deleted, for the teacher.
std::string Reason(int dosError) {
  switch (dosError) {
    case kDosFileNotFound:
    case kDosPathNotFound:
    case kDosSharingViolation:  // rewritten on the server since it was listed
      return Cp("elle n'est plus celle de la liste (absente ou remplacée).");
    case kDosAccessDenied:
      return Cp("accès refusé.");
    case kDosInvalidData:
      return Cp("son contenu n'est pas celui d'une fiche de notes.");
    default:
      return Cp("erreur de lecture ou d'écriture du disque.");
  }
}

}  // namespace

MessageLines NoFileLines() {
  MessageLines l;
  l[2] = Cp("Pas de fichier-note élève dans ce répertoire");
  l[4] = Cp("Les fichiers élèves ont l'extension .NOT");
  l[5] = " ";
  return l;
}

MessageLines HintLines() {
  MessageLines l;
  l[2] = "Utilisez F1 pour obtenir le guide.";
  l[3] = " ";
  return l;
}

MessageLines CountWarningLines(int count) {
  MessageLines l;
  l[2] = std::to_string(count) + std::string(Cp(" fiches-élèves sont stockées dans le disque !"));
  l[4] = Cp("Vous pouvez aller jusqu'à 1000,");
  l[6] = "mais il serait judicieux d'en supprimer quelques unes.";
  l[7] = " ";
  return l;
}

MessageLines GuideLines() {
  MessageLines l;
  l[2] = Cp("Pour sélectionner une fiche de notes, utilisez :");
  // The arrows of the 8 × 8 font: left, right, down, up.
  l[4] = std::string("\x1b \x1a \x19 \x18") + std::string(Cp(", Début, Fin"));
  l[5] = Cp("CTRL-Début, CTRL-Fin, PagePréc. et  PageSuiv.");
  // The return-key symbol: a triangle and two box-drawing strokes.
  l[7] = std::string("\x11\xc4\xd9") + "   pour voir le contenu d'une fiche.";
  l[9] = "SUPPR pour effacer une fiche.";
  l[11] = "ECHAPP ou Q pour quitter le programme.";
  l[12] = " ";
  return l;
}

MessageLines DeleteQuestionLines(std::string_view name) {
  MessageLines l;
  const int next = PutWrapped(l, 2, "Supprimer la fiche : " + std::string(name));
  l[next] = " ";
  return l;
}

MessageLines DeleteFailedLines(std::string_view name, int dosError) {
  MessageLines l;
  int k = PutWrapped(l, 2, "La fiche " + std::string(name));
  l[k++] = Cp("n'a pas pu être supprimée :");
  l[k++] = Reason(dosError);
  if (k <= kMessageLineCount) l[k] = " ";
  return l;
}

MessageLines UnreadableLines(std::string_view name, int dosError) {
  MessageLines l;
  int k = PutWrapped(l, 2, "Le fichier " + std::string(name));
  l[k++] = Cp("ne peut pas être lu comme une fiche de notes :");
  l[k++] = Reason(dosError);
  if (k <= kMessageLineCount) l[k] = " ";
  return l;
}

std::string NoFileTitle() {
  return "Fiches absentes";
}
std::string GuideTitle() {
  return "Guide";
}
std::string CountTitle() {
  return "Nombre de Fiches";
}
std::string DeleteFailedTitle() {
  return "Suppression impossible";
}
std::string UnreadableTitle() {
  return "Fiche illisible";
}

std::string ReportTitle(std::string_view name, const MessageLines& lines) {
  std::string title = std::string(Cp("Résultats de ")) + std::string(name);
  // The title band spans the box less its close mark and edges.
  const BoxGeometry box = BoxGeometryOf(lines, BoxKind::Message, 320, 240);
  const std::size_t fits = static_cast<std::size_t>((box.width - 32) / 8);
  if (title.size() > fits) title.resize(fits);
  return title;
}

void ShowPaintedOverBox(Ui& ui, int cx, int cy, std::string_view title, int colour,
                        const MessageLines& lines, MessageAlign align) {
  Graphics& g = ui.g;
  const FillSettings fill = g.GetFillSettings();
  const TextSettings text = g.GetTextSettings();
  MouseShow(ui, false);
  FlushKeyboard(ui);
  const BoxGeometry box = BoxGeometryOf(lines, BoxKind::Message, cx, cy);
  // NOTE: what lies under the box is not kept: closing paints the box's rectangle over and the
  // caller draws the list again.
  std::vector<uint8_t> unused = OpenBox(ui, box, title, colour);
  unused = std::vector<uint8_t>();
  WriteBoxLines(ui, box, lines, colour, align);

  RunOkButton(ui, box, PointerWhileHeld::Hidden);

  g.SetViewPort(0, 0, g.GetMaxX(), g.GetMaxY(), Clip::On);
  ColourBar(g, 0, box.left, box.top, box.left + box.width, box.top + box.height);
  g.SetFillStyle(fill);
  g.SetTextSettings(text);
}

}  // namespace zr
