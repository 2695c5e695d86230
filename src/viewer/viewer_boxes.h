// The boxes of RELEVO: their texts, and the report box that is painted over when it closes
// instead of putting back what lay under it.
#pragma once
#include <string>
#include <string_view>

#include "toolkit/box_frame.h"

namespace zr {

struct Ui;

MessageLines NoFileLines();
MessageLines HintLines();
MessageLines CountWarningLines(int count);
MessageLines GuideLines();
// The delete question of the file `name`, shown whole however long it is.
MessageLines DeleteQuestionLines(std::string_view name);
// The file `name` could not be deleted (a DOS error number).
MessageLines DeleteFailedLines(std::string_view name, int dosError);
// The file `name` has no report to show (a DOS error number of the read).
MessageLines UnreadableLines(std::string_view name, int dosError);

// The titles of the boxes.
std::string NoFileTitle();
std::string GuideTitle();
std::string CountTitle();
std::string DeleteFailedTitle();
std::string UnreadableTitle();
// "Résultats de " + the file name, cut to what the title band of a box of `lines` holds.
std::string ReportTitle(std::string_view name, const MessageLines& lines);

// Shows `lines` aligned as `align` says in a box of colour `colour` centred on (cx, cy) until a key
// (left waiting) or a click on "OK"; on closing, the box's rectangle is filled with colour 0 and
// the viewport is the whole screen.
void ShowPaintedOverBox(Ui& ui, int cx, int cy, std::string_view title, int colour,
                        const MessageLines& lines, MessageAlign align);

}  // namespace zr
