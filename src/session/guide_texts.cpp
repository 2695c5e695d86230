// The texts of the guide pages, the level pages and the quick reference, with their places.
#include "session/guide_texts.h"

#include <cassert>

#include "scoring/level_rules.h"

namespace zr {

namespace {

// Keyboard guide: x = text column; names in colour 4, descriptions in colour 15 below them.
// Mouse and method guides: headings in colour 1, text in colour 15.
constexpr GuideText kKeyboard1[] = {
    {146, 145, 1, Lead::None, G("TOUCHES CLAVIER")},
    {186, 175, 4, Lead::None, G("Backspace")},
    {186, 185, 15, Lead::None, G("Annule la dernière opération. Toutes")},
    {186, 195, 15, Lead::None, G("les opérations peuvent être annulées")},
    {186, 205, 15, Lead::None, G("en sens inverse de leur création.")},
    {186, 225, 4, Lead::None, G("Stop (pause)")},
    {186, 235, 15, Lead::None, G("L'écran de travail est éteint et la")},
    {186, 245, 15, Lead::None, G("mesure du temps est arrêtée.")},
    {186, 255, 15, Lead::None, G("Une touche pour reprendre le travail.")},
    {186, 275, 4, Lead::None, G("Perspective")},
    {186, 285, 15, Lead::None, G("Enfoncer la touche P pour obtenir")},
    {186, 295, 15, Lead::None, G("6 vues différentes.")},
    {186, 305, 15, Lead::None, G("Une touche pour reprendre le travail.")},
    {186, 325, 4, Lead::None, G("Contrôle")},
    {186, 335, 15, Lead::None, G("Vérifie l'exactitude du travail.")},
    {186, 345, 15, Lead::None, G("A utiliser lorsque le dessin est")},
    {186, 355, 15, Lead::None, G("complet.")},
};
// Pictures pair with the paragraphs of kKeyboard1 by height alone. Nothing in the data links a key
// to its text, so a paragraph that moves must take its key with it: Backspace stands at 185 beside
// the lines from 175 to 205, S at 236 beside 225 to 255, P at 286 beside 275 to 305, J at 336
// beside 325 to 355.
constexpr KeyPicture kKeyboard1Keys[] = {
    {KeyArt::Backspace, 150, 185, 9, G("")},
    {KeyArt::Glyphs, 158, 236, 9, G("S")},
    {KeyArt::Glyphs, 158, 286, 9, G("P")},
    {KeyArt::Glyphs, 160, 336, 9, G("J")},
};

constexpr GuideText kKeyboard2[] = {
    {146, 145, 1, Lead::None, G("TOUCHES CLAVIER")},
    {186, 175, 4, Lead::None, G("Mise au net")},
    {186, 185, 15, Lead::None, G("Permet de visionner le dessin avec")},
    {186, 195, 15, Lead::None, G("les différentes épaisseurs de traits")},
    {186, 225, 4, Lead::None, G("Lignes de traçage")},
    {186, 235, 15, Lead::None, G("Active ou supprime les lignes de")},
    {186, 245, 15, Lead::None, G("correspondance entre les vues.")},
    {186, 275, 4, Lead::None, G("remise à Zéro")},
    {186, 285, 15, Lead::None, G("Annule l'ensemble du travail sur le")},
    {186, 295, 15, Lead::None, G("problème en cours. Une confirmation")},
    {186, 305, 15, Lead::None, G("est demandée.")},
};
constexpr KeyPicture kKeyboard2Keys[] = {
    {KeyArt::Glyphs, 156, 186, 9, G("M")},
    {KeyArt::Glyphs, 158, 236, 9, G("L")},
    {KeyArt::Glyphs, 158, 286, 9, G("Z")},
};

// The text column is 194 instead of 186. The pages with arrow and Enter or CTRL pictures, this
// one, kKeyboard4 and kKeyboard7, share it, so a topic added here belongs in the same column.
constexpr GuideText kKeyboard3[] = {
    {146, 145, 1, Lead::None, G("MENUS DEROULANTS")},
    {194, 175, 4, Lead::None, G("ALT")},
    {194, 185, 15, Lead::None, G("Allume la barre des menus.")},
    {194, 195, 15, Lead::None, G("Utiliser ensuite les lettres clés,")},
    {194, 205, 15, Lead::None, G("ou les flèches et la touche Entrée.")},
    {194, 225, 4, Lead::None, G("Flèches")},
    {194, 235, 15, Lead::None, G("Pour se déplacer dans les menus.")},
    {194, 245, 15, Lead::None, G("déroulants.")},
    {194, 275, 4, Lead::None, G("Entrée")},
    {194, 285, 15, Lead::None, G("Valide la commande en surbrillance")},
    {194, 325, 4, Lead::None, G("Echapp.")},
    {194, 335, 15, Lead::None, G("Eteint les menus déroulants.")},
};
// ESC is the key of the topic the text calls "Echapp.". Arrows and Enter are chosen by their
// KeyArt value and have an empty label, while the Glyphs keys carry their characters in the label.
constexpr KeyPicture kKeyboard3Keys[] = {
    {KeyArt::Glyphs, 148, 184, 7, G("ALT")},
    {KeyArt::Arrows, 162, 232, 0, G("")},
    {KeyArt::Enter, 148, 285, 9, G("")},
    {KeyArt::Glyphs, 148, 334, 7, G("ESC")},
};

// Four topics start 40 apart, from 175 to 295. The line at 345, further left at 166, belongs to
// none of them: it tells how to go back to work, so it has no picture in kKeyboard4Keys.
constexpr GuideText kKeyboard4[] = {
    {146, 145, 1, Lead::None, G("TAQUETS / CROIX de POSITIONNEMENT")},
    {194, 175, 4, Lead::None, G("vue de Face")},
    {194, 185, 15, Lead::None, G("Allume les taquets de la vue de face.")},
    {194, 215, 4, Lead::None, G("Autres vues")},
    {194, 225, 15, Lead::None, G("Allume les taquets des autres vues.")},
    {194, 255, 4, Lead::None, G("Flèches")},
    {194, 265, 15, Lead::None, G("Déplacent les taquets allumés")},
    {194, 295, 4, Lead::None, G("CTRL + Flèches")},
    {194, 305, 15, Lead::None, G("Touche CTRL + Flèches pour")},
    {194, 315, 15, Lead::None, G("accélèrer les déplacements.")},
    {166, 345, 4, Lead::None, G("Autre touche pour reprendre le travail.")},
};
// The CTRL picture at 304 serves the topic "CTRL + Flèches"; the arrows are given once, at 262,
// for the topic above it.
constexpr KeyPicture kKeyboard4Keys[] = {
    {KeyArt::Glyphs, 158, 186, 9, G("F")},
    {KeyArt::Glyphs, 158, 226, 9, G("A")},
    {KeyArt::Arrows, 162, 262, 0, G("")},
    {KeyArt::Glyphs, 148, 304, 6, G("CTRL")},
};

// Running text without key pictures, hence the empty key list in kKeyboardPages. Colour 4 marks
// the opening sentence here, not a key's name. Lead::Bullet sits on the first line of an item
// only: the continuation at 260 uses Lead::None and brings its own two blanks.
constexpr GuideText kKeyboard5[] = {
    {146, 145, 1, Lead::None, G("DEPLACEMENTS ACCELERES")},
    {160, 170, 4, Lead::None, G("Les déplacements clavier peuvent être")},
    {160, 180, 4, Lead::None, G("accélérés avec la commande CTRL+flèches")},
    {160, 200, 15, Lead::None, G("En cours de fonctionnement")},
    {160, 210, 15, Lead::None, G("l'accélération par CTRL peut être")},
    {160, 220, 15, Lead::None, G("modifiée :")},
    {160, 240, 15, Lead::Bullet, G("touche F pour sélectionner les taquets")},
    {160, 250, 15, Lead::Bullet, G("touche + ou - pour modifier le taux")},
    {160, 260, 15, Lead::None, G("  d'accélération.")},
    {160, 290, 15, Lead::None, G("Un son variable indique l'évolution de")},
    {160, 300, 15, Lead::None, G("l'accélération.")},
    {160, 320, 15, Lead::None, G("Un son monotone indique que les limites")},
    {160, 330, 15, Lead::None, G("sont atteintes.")},
};

// Two headings in colour 1 split the page, at 145 and 270. The condition "Niveau >= 4" is plain
// text, repeated in kMouse7, and does not follow a change of the level rules: both strings have to
// be edited by hand.
constexpr GuideText kKeyboard6[] = {
    {146, 145, 1, Lead::None, G("PREPARATION PLACEMENT")},
    {186, 170, 4, Lead::None, G("Rotation    (Niveau >= 4)")},
    {186, 180, 15, Lead::None, G("Rotation d'¼ de tour de l'entité")},
    {186, 190, 15, Lead::None, G("sélectionnée.")},
    {186, 220, 4, Lead::None, G("Coller (placer)")},
    {186, 230, 15, Lead::None, G("Choisir la vue cible à l'aide")},
    {186, 240, 15, Lead::None, G("des numéros proposés à l'écran.")},
    {186, 250, 15, Lead::None, G("pour coller l'entité sélectionnée.")},
    {146, 270, 1, Lead::None, G("DIVERS")},
    {186, 295, 4, Lead::None, G("Quitter")},
    {186, 305, 15, Lead::None, G("Abandonner le programme.")},
    {186, 315, 15, Lead::None, G("Une confirmation sera demandée.")},
    {186, 345, 4, Lead::None, G("Clavier")},
    {186, 355, 15, Lead::None, G("Rappel rapide des commandes.")},
};
// F1 belongs to "Clavier", the other letters to the topics they begin. R and C are also named in
// kMethod2, kMethod3 and kQuickKeys, so a change of key touches those texts as well.
constexpr KeyPicture kKeyboard6Keys[] = {
    {KeyArt::Glyphs, 158, 181, 9, G("R")},
    {KeyArt::Glyphs, 158, 231, 9, G("C")},
    {KeyArt::Glyphs, 157, 306, 9, G("Q")},
    {KeyArt::Glyphs, 152, 354, 7, G("F1")},
};

// The lines at 345 and 355 have no name in colour 4 above them. Their key is told only by the
// picture "espace" in kKeyboard7Keys; without it the paragraph would have no subject.
constexpr GuideText kKeyboard7[] = {
    {146, 145, 1, Lead::None, G("SELECTION D'ENTITE")},
    {194, 165, 4, Lead::None, G("Flèches")},
    {194, 175, 15, Lead::None, G("Utiliser les flèches pour choisir")},
    {194, 185, 15, Lead::None, G("parmi les entités proposées dans")},
    {194, 195, 15, Lead::None, G("la grille.")},
    {194, 225, 4, Lead::None, G("Entrée")},
    {194, 235, 15, Lead::None, G("Sur la case SUITE, affiche d'autres")},
    {194, 245, 15, Lead::None, G("entités.    (niveau >= 6)")},
    {194, 275, 4, Lead::None, G("PgUp , PgDn")},
    {194, 285, 15, Lead::None, G("Equivalents à la case SUITE")},
    {194, 295, 15, Lead::None, G("            (niveau >= 6)")},
    {194, 345, 15, Lead::None, G("Supprime provisoirement la croix dans")},
    {194, 355, 15, Lead::None, G("la zone préparation")},
};
constexpr KeyPicture kKeyboard7Keys[] = {
    {KeyArt::Arrows, 162, 182, 0, G("")},
    {KeyArt::Enter, 148, 235, 9, G("")},
    {KeyArt::PageKeys, 162, 284, 0, G("")},
    {KeyArt::Glyphs, 144, 351, 6, G("espace")},
};

// These commands belong to the correction at the end of an exercise. S means Solution here
// although the first page gives it to Stop: the two entries describe different moments and are not
// duplicates.
constexpr GuideText kKeyboard8[] = {
    {146, 145, 1, Lead::None, G("CORRIGE. FIN D'EXERCICE.")},
    {186, 175, 4, Lead::None, G("Votre proposition")},
    {186, 185, 15, Lead::None, G("Affichage du dessin que vous avez")},
    {186, 195, 15, Lead::None, G("élaboré.")},
    {186, 225, 4, Lead::None, G("Solution")},
    {186, 235, 15, Lead::None, G("Affichage de la bonne solution.")},
    {186, 275, 4, Lead::None, G("Différences")},
    {186, 285, 15, Lead::None, G("Votre dessin : en rouge les traits")},
    {186, 295, 15, Lead::None, G("manquants, en bleu les traits en trop.")},
    {186, 325, 4, Lead::None, G("Nouvel exercice")},
    {186, 335, 15, Lead::None, G("Continuer avec un autre exercice.")},
};
constexpr KeyPicture kKeyboard8Keys[] = {
    {KeyArt::Glyphs, 158, 186, 9, G("V")},
    {KeyArt::Glyphs, 158, 236, 9, G("S")},
    {KeyArt::Glyphs, 158, 286, 9, G("D")},
    {KeyArt::Glyphs, 157, 336, 9, G("N")},
};

// Body lines share column 146 with the headings and get their indent from two blanks inside the
// string, so trimming the strings would pull the text flush with the headings. kMouse4 indents
// through column 156 instead.
constexpr GuideText kMouse1[] = {
    {146, 145, 1, Lead::None, G("SOURIS BOUTON DROIT")},
    {146, 175, 15, Lead::None, G("  Il est utilisé pour tourner d'¼ de tour")},
    {146, 185, 15, Lead::None, G("  l'entité située dans la case de")},
    {146, 195, 15, Lead::None, G("  préparation.")},
    {146, 235, 1, Lead::None, G("SOURIS BOUTON GAUCHE")},
    {146, 265, 15, Lead::None, G("  Il est utilisé dans tous les autres cas")},
    {146, 275, 15, Lead::None, G("  pour sélectionner ou déplacer des objets,")},
    {146, 285, 15, Lead::None, G("  ou pour consulter les menus déroulants.")},
    {146, 305, 15, Lead::None, G("  Le curseur de souris change de forme")},
    {146, 315, 15, Lead::None, G("  selon la situation.")},
};

// Paragraphs start at 175, 225, 275 and 325. The first two say what a button does without naming
// it, so they depend on the art that kMousePages selects for this page, PageArt::UndoButtons.
// Check that art before changing their order.
constexpr GuideText kMouse2[] = {
    {146, 145, 1, Lead::None, G("BOUTONS ECRAN")},
    {186, 175, 15, Lead::None, G("Annule la dernière opération.")},
    {186, 185, 15, Lead::None, G("Toutes les opérations peuvent être")},
    {186, 195, 15, Lead::None, G("annulées en sens inverse de leur")},
    {186, 205, 15, Lead::None, G("création.")},
    {186, 225, 15, Lead::None, G("Annule une opération antérieure.")},
    {186, 235, 15, Lead::None, G("Cliquer sur l'entité à ramener.")},
    {186, 245, 15, Lead::None, G("Allumée en rouge, elle est ramenée")},
    {186, 255, 15, Lead::None, G("par un second clic ou par Entrée.")},
    {186, 275, 15, Lead::None, G("Remise à Zéro.")},
    {186, 285, 15, Lead::None, G("Annule l'ensemble du travail sur le")},
    {186, 295, 15, Lead::None, G("problème en cours. Une confirmation")},
    {186, 305, 15, Lead::None, G("est demandée.")},
    {186, 325, 15, Lead::None, G("Mise au net.")},
    {186, 335, 15, Lead::None, G("Permet de visionner le dessin avec")},
    {186, 345, 15, Lead::None, G("les différentes épaisseurs de traits")},
};

// Same four starting heights as kMouse2, here with PageArt::OtherButtons. Pause and perspective
// end with a click in this text, where kKeyboard1 speaks of a key.
constexpr GuideText kMouse3[] = {
    {146, 145, 1, Lead::None, G("BOUTONS ECRAN")},
    {186, 175, 15, Lead::None, G("Lignes de traçage.")},
    {186, 185, 15, Lead::None, G("Active ou supprime les droites de")},
    {186, 195, 15, Lead::None, G("correspondance entre les vues.")},
    {186, 225, 15, Lead::None, G("Affiche la perspective de la pièce.")},
    {186, 235, 15, Lead::None, G("Cliquer sur la fenêtre pour obtenir")},
    {186, 245, 15, Lead::None, G("6 vues différentes, cliquer en dehors")},
    {186, 255, 15, Lead::None, G("de la fenêtre pour revenir au travail.")},
    {186, 275, 15, Lead::None, G("Pause.")},
    {186, 285, 15, Lead::None, G("L'écran de travail est éteint et la")},
    {186, 295, 15, Lead::None, G("mesure du temps est arrêtée.")},
    {186, 305, 15, Lead::None, G("Cliquer pour reprendre le travail.")},
    {186, 325, 15, Lead::None, G("Contrôle l'exactitude du travail.")},
    {186, 335, 15, Lead::None, G("A utiliser lorsque le dessin est")},
    {186, 345, 15, Lead::None, G("complet.")},
};

// The words "ces zones" point at something drawn on the page, which is why its row in kMousePages
// must keep PageArt::MenuBar. No text lies between the heading at 145 and the line at 215.
constexpr GuideText kMouse4[] = {
    {146, 145, 1, Lead::None, G("MENUS DEROULANTS")},
    {156, 215, 15, Lead::None, G("Cliquer sur une de ces zones")},
    {156, 225, 15, Lead::None, G("pour dérouler le menu correspondant.")},
    {156, 255, 15, Lead::None, G("Cliquer ensuite sur la commande")},
    {156, 265, 15, Lead::None, G("souhaitée.")},
    {156, 295, 15, Lead::None, G("Cliquer en dehors du menu déroulant")},
    {156, 305, 15, Lead::None, G("pour reprendre la séance de travail.")},
};

// The steps carry " -" inside the string with Lead::None, unlike kKeyboard5, which uses
// Lead::Bullet. The continuation at 255 opens with two blanks, as many characters as " -", to line
// up with the step above it.
constexpr GuideText kMouse5[] = {
    {146, 145, 1, Lead::None, G("TAQUETS")},
    {156, 205, 15, Lead::None, G("Les 4 taquets permettent de déplacer")},
    {156, 215, 15, Lead::None, G("les croix de positionnement.")},
    {156, 245, 15, Lead::None, G(" -Cliquer sur un taquet et maintenir")},
    {156, 255, 15, Lead::None, G("  enfoncé le bouton de la souris.")},
    {156, 275, 15, Lead::None, G(" -Déplacer alors la souris.")},
    {156, 295, 15, Lead::None, G(" -Relâcher le bouton à l'endroit souhaité.")},
    {156, 325, 15, Lead::None, G("La méthode clavier permet au besoin plus")},
    {156, 335, 15, Lead::None, G("de précision (consulter le guide clavier).")},
};

// Keys are named in the text itself, since the mouse pages have no key pictures. The lines from
// 305 cover the cases of a key pressed during a drag: horizontal, vertical, and any other key,
// which brings back free movement.
constexpr GuideText kMouse6[] = {
    {146, 145, 1, Lead::None, G("CROIX de POSITIONNEMENT")},
    {156, 175, 15, Lead::None, G("On peut également saisir et déplacer")},
    {156, 185, 15, Lead::None, G("directement les croix à l'aide")},
    {156, 195, 15, Lead::None, G("de la souris (cependant cette méthode")},
    {156, 205, 15, Lead::None, G("est plus difficile à maîtriser.)")},
    {156, 235, 15, Lead::None, G("Durant la saisie (bouton gauche enfoncé)")},
    {156, 245, 15, Lead::None, G("la touche TABULATION permet d'imposer des")},
    {156, 255, 15, Lead::None, G("déplacements horizontaux ou verticaux.")},
    {156, 275, 15, Lead::None, G("Ces directions peuvent également être")},
    {156, 285, 15, Lead::None, G("imposées à l'aide des touches :")},
    {156, 305, 15, Lead::None, G("  H ou flèches horizontales")},
    {156, 315, 15, Lead::None, G("  V ou flèches verticales")},
    {156, 335, 15, Lead::None, G("  Toute autre touche ramène aux")},
    {156, 345, 15, Lead::None, G("  déplacements quelconques.")},
};

// Three headings fit because the body starts 15 below each: 145 and 160, 240 and 255, 305 and 320.
// The method pages leave 20.
constexpr GuideText kMouse7[] = {
    {146, 145, 1, Lead::None, G("SELECTION D'UNE ENTITE")},
    {156, 160, 15, Lead::None, G("Cliquer dans l'une des cases de la")},
    {156, 170, 15, Lead::None, G("grille située en bas à droite de l'écran.")},
    {156, 190, 15, Lead::None, G("L'entité correspondante est alors dessinée")},
    {156, 200, 15, Lead::None, G("à l'echelle 1 dans la case de préparation,")},
    {156, 210, 15, Lead::None, G("en haut à droite de l'écran.")},
    {146, 240, 1, Lead::None, G("ROTATION D'UNE ENTITE    (Niveau >= 4)")},
    {156, 255, 15, Lead::None, G("Cliquer, avec le bouton DROIT, dans la")},
    {156, 265, 15, Lead::None, G("case de préparation pour obtenir une")},
    {156, 275, 15, Lead::None, G("rotation de ¼ de tour.")},
    {146, 305, 1, Lead::None, G("PLACER UNE ENTITE")},
    {156, 320, 15, Lead::None, G("Cliquer avec le bouton GAUCHE dans la case")},
    {156, 330, 15, Lead::None, G("de préparation, puis glisser en maintenant")},
    {156, 340, 15, Lead::None, G("le bouton vers la vue qui reçoit l'entité.")},
};

// A second way of placing, independent of the cross. The last two lines tell how it ends: the left
// button confirms and the right one cancels, so the right button has another meaning here than the
// rotation described in kMouse1 and kMouse7.
constexpr GuideText kMouse8[] = {
    {146, 145, 1, Lead::None, G("PLACEMENT SPECIAL")},
    {156, 175, 15, Lead::None, G("On peut également positionner l'objet")},
    {156, 185, 15, Lead::None, G("indépendamment de la croix. Pour cela :")},
    {156, 215, 15, Lead::None, G("Appuyer sur la touche CTRL en agrippant")},
    {156, 225, 15, Lead::None, G("l'objet, puis le glisser vers la position")},
    {156, 235, 15, Lead::None, G("choisie. On peut modifier la position")},
    {156, 245, 15, Lead::None, G("autant de fois que nécessaire en appuyant")},
    {156, 255, 15, Lead::None, G("à nouveau sur CTRL.")},
    {156, 285, 15, Lead::None, G("Utiliser au besoin les flèches pour imposer")},
    {156, 295, 15, Lead::None, G("un déplacement horizontal ou vertical.")},
    {156, 315, 15, Lead::None, G("Bouton GAUCHE pour valider la position.")},
    {156, 325, 15, Lead::None, G("Bouton DROIT pour annuler l'opération.")},
};

// Each of the four steps opens with Lead::IndentedBullet and a string without blanks; the lines
// that continue it use Lead::None and four blanks. Giving a continuation line a bullet would turn
// it into a step of its own.
constexpr GuideText kMethod1[] = {
    {146, 145, 1, Lead::None, G("BUT:")},
    {146, 165, 15, Lead::None, G("    Terminer le dessin incomplet")},
    {146, 175, 15, Lead::None, G("    de la pièce représentée en 3 vues.")},
    {146, 205, 1, Lead::None, G("METHODE:")},
    {146, 225, 15, Lead::IndentedBullet, G("Sélectionner une entité parmi celles")},
    {146, 235, 15, Lead::None, G("    proposées à échelle réduite.")},
    {146, 255, 15, Lead::IndentedBullet, G("Si nécessaire, orienter correctement")},
    {146, 265, 15, Lead::None, G("    cette entité.")},
    {146, 285, 15, Lead::IndentedBullet, G("Positionner le point de réception.")},
    {146, 295, 15, Lead::None, G("    (il y a 3 points de réception possibles")},
    {146, 305, 15, Lead::None, G("    représentés par 3 croix rouges.)")},
    {146, 325, 15, Lead::IndentedBullet, G("Coller l'entité sélectionnée")},
    {146, 335, 15, Lead::None, G("    à l'endroit choisi.")},
};

// Expands the first two steps of kMethod1. Both ways of turning, the right button and the key R,
// have to agree with kMouse7 and kKeyboard6. The cross in the last lines is the one on the entity,
// not the reception crosses of kMethod3.
constexpr GuideText kMethod2[] = {
    {146, 145, 1, Lead::None, G("SELECTION D'UNE ENTITE")},
    {146, 165, 15, Lead::None, G("  Dans la partie en bas à droite de l'écran")},
    {146, 175, 15, Lead::None, G("  sélectionner une des entités proposées à")},
    {146, 185, 15, Lead::None, G("  échelle réduite.")},
    {146, 205, 15, Lead::None, G("  L'entité apparaît à l'echelle 1 dans la")},
    {146, 215, 15, Lead::None, G("  case en haut à droite de l'écran.")},
    {146, 245, 1, Lead::None, G("ORIENTATION D'UNE ENTITE")},
    {146, 265, 15, Lead::None, G("  Si nécessaire, orienter correctement")},
    {146, 275, 15, Lead::None, G("  cette entité.")},
    {146, 295, 15, Lead::None, G("  Pour faire tourner l'entité sélectionnée,")},
    {146, 305, 15, Lead::None, G("  utiliser le bouton DROIT de la souris, ou")},
    {146, 315, 15, Lead::None, G("  la touche R du clavier.")},
    {146, 335, 15, Lead::None, G("  Le point d'accrochage est représenté par")},
    {146, 345, 15, Lead::None, G("  une croix rouge.")},
};

// Expands the last two steps of kMethod1. The 4 taquets also appear in kMouse5, and one cross per
// view agrees with the three crosses of kMethod1, so these numbers change together or not at all.
constexpr GuideText kMethod3[] = {
    {146, 145, 1, Lead::None, G("POSITIONNER LE POINT DE RECEPTION")},
    {146, 165, 15, Lead::None, G("  A l'aide de la souris ou du clavier,")},
    {146, 175, 15, Lead::None, G("  faire glisser les 4 taquets placés autour")},
    {146, 185, 15, Lead::None, G("  du dessin en 3 vues.")},
    {146, 205, 15, Lead::None, G("  Les croix rouges de réception (1 par vue)")},
    {146, 215, 15, Lead::None, G("  peuvent ainsi être déplacées, mais restent")},
    {146, 225, 15, Lead::None, G("  toujours en correspondance")},
    {146, 255, 1, Lead::None, G("PLACER UNE ENTITE")},
    {146, 275, 15, Lead::None, G("  A la souris, cliquer sur l'entité, puis")},
    {146, 285, 15, Lead::None, G("  faire glisser sur la vue de destination.")},
    {146, 305, 15, Lead::None, G("  Au clavier, utiliser la touche C (coller)")},
    {146, 315, 15, Lead::None, G("  puis désigner la vue cible")},
};

// The second try announced here is what ExerciseResult tells apart as ExactSecondTry and
// FailedTwice. The key Z also appears in kKeyboard2Keys and kQuickKeys.
constexpr GuideText kMethod4[] = {
    {146, 145, 1, Lead::None, G("CONTROLE")},
    {146, 165, 15, Lead::None, G("  Lorsque toutes les vues sont complétées,")},
    {146, 175, 15, Lead::None, G("  le programme contrôle l'exactitude.")},
    {146, 185, 15, Lead::None, G("  En cas d'erreur, un deuxième essai est")},
    {146, 195, 15, Lead::None, G("  proposé.")},
    {146, 225, 1, Lead::None, G("MODIFICATIONS")},
    {146, 245, 15, Lead::None, G("  Il est possible de faire marche arrière")},
    {146, 255, 15, Lead::None, G("  pour toutes les opérations de collage.")},
    {146, 265, 15, Lead::None, G("  La touche Z (remise à Zéro) détruit tout")},
    {146, 275, 15, Lead::None, G("  le travail, après confirmation.")},
    {146, 305, 1, Lead::None, G("PRECISION")},
    {146, 325, 15, Lead::None, G("  Les premiers niveaux pardonneront une")},
    {146, 335, 15, Lead::None, G("  légère imprécision.")},
    {146, 345, 15, Lead::None, G("  L'usage du clavier permet plus de rigueur.")},
};

// The level counts are typed into the text: 5 levels plus 2 outside the grade make the 7 entries
// of kLevelTexts. Heights 275 and 285, between the line at 265 and the heading at 305, are left
// free for kMethod5Scored.
constexpr GuideText kMethod5[] = {
    {146, 145, 1, Lead::None, G("NIVEAUX")},
    {146, 165, 15, Lead::None, G("  Il y a 5 niveaux de difficulté.")},
    {146, 175, 15, Lead::None, G("  Le niveau évolue automatiquement selon")},
    {146, 185, 15, Lead::None, G("  les échecs et les réussites.")},
    {146, 195, 15, Lead::None, G("  Il faut 2 réussites successives pour")},
    {146, 205, 15, Lead::None, G("  passer au niveau supérieur.")},
    {146, 215, 15, Lead::None, G("  2 niveaux supplémentaires (6 et 7, hors")},
    {146, 225, 15, Lead::None, G("  notation) sont réservés aux meilleurs !")},
    {146, 245, 1, Lead::None, G("PERSPECTIVE")},
    {146, 265, 15, Lead::None, G("  6 perspectives de l'objet sont visibles.")},
    {146, 305, 1, Lead::None, G("PAUSE")},
    {146, 325, 15, Lead::None, G("  La pause interrompt la mesure du temps.")},
    {146, 335, 15, Lead::None, G("  L'affichage du guide également.")},
};
// Held apart from kMethod5 and attached as the last member of its row in kMethodPages. The heights
// continue the perspective paragraph after its line at 265; moving either text means checking the
// other for overlap.
constexpr GuideText kMethod5Scored[] = {
    {146, 275, 15, Lead::None, G("  A partir du niveau 3, l'usage de la")},
    {146, 285, 15, Lead::None, G("  perspective interviendra dans la note.")},
};

// Lines, info-bulles and form names are the three display switches that configuration.cpp stores
// as the last three characters of its line. A change to those switches concerns this page too.
constexpr GuideText kMethod6[] = {
    {146, 145, 1, Lead::None, G("DIVERS")},
    {146, 165, 15, Lead::None, G("  Les lignes de correspondances peuvent être")},
    {146, 175, 15, Lead::None, G("  affichées en permanence.")},
    {146, 195, 15, Lead::None, G("  La mise au net permet de montrer les")},
    {146, 205, 15, Lead::None, G("  épaisseurs de traits.")},
    {146, 225, 15, Lead::None, G("  Les info-bulles indiquent la fonction des")},
    {146, 235, 15, Lead::None, G("  diverses régions de l'écran. Elles peuvent")},
    {146, 245, 15, Lead::None, G("  être désactivées dans le menu.")},
    {146, 265, 15, Lead::None, G("  Les noms des formes proposées peuvent être")},
    {146, 275, 15, Lead::None, G("  supprimés dans le menu.")},
    {146, 295, 15, Lead::None, G("  Le logiciel peut être lancé avec une")},
    {146, 305, 15, Lead::None, G("  configuration spécifique (Voir notice).")},
    {146, 335, 15, Lead::None, G("  LISEZ le guide concernant l'usage de la")},
    {146, 345, 15, Lead::None, G("  souris et du clavier.")},
};

constexpr GuideText kLevel1[] = {
    {185, 240, 15, Lead::None, G("La vue de face est incomplète.")},
    {185, 260, 15, Lead::None, G("Il faut replacer toutes les entités")},
    {185, 270, 15, Lead::None, G("proposées.")},
};

constexpr GuideText kLevel2[] = {
    {185, 240, 15, Lead::None, G("Une des vues est manquante.")},
    {185, 260, 15, Lead::None, G("Il faut la reconstruire à l'aide")},
    {185, 270, 15, Lead::None, G("des entités proposées.")},
};

// The first text to warn that some of the entities offered are useless; level 5 repeats the
// warning and level 7 says the opposite.
constexpr GuideText kLevel3[] = {
    {185, 240, 15, Lead::None, G("Certaines vues sont incomplètes.")},
    {185, 250, 15, Lead::None, G("Il faut les reconstituer à l'aide")},
    {185, 260, 15, Lead::None, G("des entités proposées.")},
    {185, 280, 15, Lead::None, G("Attention, certaines sont inutiles.")},
};

// Turning is first mentioned here, in step with the "Niveau >= 4" of kKeyboard6 and kMouse7.
// Moving that threshold concerns this text too.
constexpr GuideText kLevel4[] = {
    {185, 240, 15, Lead::None, G("Certaines vues sont incomplètes et")},
    {185, 250, 15, Lead::None, G("doivent être reconstituées")},
    {185, 270, 15, Lead::None, G("Il peut être nécessaire de tourner")},
    {185, 280, 15, Lead::None, G("les entités avant de les placer.")},
};

constexpr GuideText kLevel5[] = {
    {185, 240, 15, Lead::None, G("Certaines vues sont incomplètes.")},
    {185, 250, 15, Lead::None, G("Il peut être nécessaire de tourner")},
    {185, 260, 15, Lead::None, G("les entités avant de les placer.")},
    {185, 280, 15, Lead::None, G("Attention, certaines sont inutiles.")},
};

// The first of the two levels that kMethod5 places outside the grade, and the one from which
// kKeyboard7 offers more entities through the box SUITE.
constexpr GuideText kLevel6[] = {
    {185, 240, 15, Lead::None, G("Une vue entière est à construire.")},
    {185, 260, 15, Lead::None, G("Les entités proposées sont réduites")},
    {185, 270, 15, Lead::None, G("à des traits uniques.")},
};

// The longest level text, five lines from 240 to 280 without a gap. None of the level texts goes
// below 280, so a sixth line would leave the area they share. The dashes are part of the strings.
constexpr GuideText kLevel7[] = {
    {185, 240, 15, Lead::None, G("Toutes les difficultés sont réunies :")},
    {185, 250, 15, Lead::None, G("- toutes les vues incomplètes")},
    {185, 260, 15, Lead::None, G("- rotations nécessaires")},
    {185, 270, 15, Lead::None, G("- entités simplifiées.")},
    {185, 280, 15, Lead::None, G("Heureusement, toutes sont utiles !")},
};

// The key is written in the string, so no pictures go with this list. The fourteen lines are 18
// apart, from 135 to 369 (135 + 13 x 18); a command inserted in the middle shifts those after it
// by 18.
constexpr GuideText kQuickKeys[] = {
    {236, 135, 15, Lead::None, G("F  taquet vue Face")},
    {236, 153, 15, Lead::None, G("A  taquet Autres vues")},
    {236, 171, 15, Lead::None, G("C  Coller (placer)")},
    {236, 189, 15, Lead::None, G("R  Rotation")},
    {236, 207, 15, Lead::None, G("S  Stop  (pause)")},
    {236, 225, 15, Lead::None, G("J  Contrôles")},
    {236, 243, 15, Lead::None, G("P  Perspective")},
    {236, 261, 15, Lead::None, G("<  Défaire")},
    {236, 279, 15, Lead::None, G("Z  remise à Zéro")},
    {236, 297, 15, Lead::None, G("L  Lignes de traçage")},
    {236, 315, 15, Lead::None, G("M  Mise au net")},
    {236, 333, 15, Lead::None, G("D  Différences")},
    {236, 351, 15, Lead::None, G("Q  Quitter")},
    {236, 369, 15, Lead::None, G("ALT  menus déroulants")},
};

// The order of the rows is the order of the pages. Empty braces stand for nothing to show, as for
// the keys of kKeyboard5. A key array has no effect until a row names it, so a new page needs its
// texts and its keys entered together.
constexpr GuidePage kKeyboardPages[] = {
    {kKeyboard1, kKeyboard1Keys, PageArt::None, {}},
    {kKeyboard2, kKeyboard2Keys, PageArt::None, {}},
    {kKeyboard3, kKeyboard3Keys, PageArt::None, {}},
    {kKeyboard4, kKeyboard4Keys, PageArt::KeyboardTaquets, {}},
    {kKeyboard5, {}, PageArt::None, {}},
    {kKeyboard6, kKeyboard6Keys, PageArt::None, {}},
    {kKeyboard7, kKeyboard7Keys, PageArt::None, {}},
    {kKeyboard8, kKeyboard8Keys, PageArt::None, {}},
};

// Only kMouse2 to kMouse5 select art of their own. Their texts were laid out for it, so a text
// array and its PageArt value have to move together when rows change places.
constexpr GuidePage kMousePages[] = {
    {kMouse1, {}, PageArt::None, {}},         {kMouse2, {}, PageArt::UndoButtons, {}},
    {kMouse3, {}, PageArt::OtherButtons, {}}, {kMouse4, {}, PageArt::MenuBar, {}},
    {kMouse5, {}, PageArt::MouseTaquets, {}}, {kMouse6, {}, PageArt::None, {}},
    {kMouse7, {}, PageArt::None, {}},         {kMouse8, {}, PageArt::None, {}},
};

// The order matters to the reader, since the second and third pages expand the steps listed on the
// first. The row of kMethod5 is the only one in the three guides that fills the last member.
constexpr GuidePage kMethodPages[] = {
    {kMethod1, {}, PageArt::None, {}},
    {kMethod2, {}, PageArt::None, {}},
    {kMethod3, {}, PageArt::None, {}},
    {kMethod4, {}, PageArt::None, {}},
    {kMethod5, {}, PageArt::None, kMethod5Scored},
    {kMethod6, {}, PageArt::None, {}},
};

// Index 0 is level 1. Spans let arrays of three to five lines sit in one table and carry their own
// lengths, so a line added to a level needs no count changed.
constexpr std::span<const GuideText> kLevelTexts[] = {
    kLevel1, kLevel2, kLevel3, kLevel4, kLevel5, kLevel6, kLevel7,
};

}  // namespace

// The span takes its length from the table, so a caller that goes by its size follows an added
// row. The table has static storage, and the view stays valid for the whole run.
std::span<const GuidePage> KeyboardGuidePages() {
  return kKeyboardPages;
}

std::span<const GuidePage> MouseGuidePages() {
  return kMousePages;
}

// Six pages against eight in the other two guides: a page index valid there can lie past the end
// here.
std::span<const GuidePage> MethodGuidePages() {
  return kMethodPages;
}

// Picks the text by position: level 3 reads index 2, which is kLevel3. The result is a view of
// static data, so the caller has nothing to free.
std::span<const GuideText> LevelPageTexts(int level) {
  // A level outside the range is a mistake of the caller. The record's arrivalLevel and maxLevel
  // can be 8 once level 7 is mastered, so they cannot be passed here unchecked.
  assert(level >= 1 && level <= kLevelCount && "levels are 1..7");
  // With NDEBUG the assertion vanishes and this test takes over. Without it, level 0 would become
  // -1 and, converted to std::size_t, a huge index; instead the caller gets an empty span.
  if (level < 1 || level > kLevelCount) return {};
  // The table has seven entries, so raising kLevelCount needs a new entry there, or the highest
  // level would read past the end.
  return kLevelTexts[static_cast<std::size_t>(level - 1)];
}

std::span<const GuideText> QuickKeyTexts() {
  return kQuickKeys;
}

}  // namespace zr
