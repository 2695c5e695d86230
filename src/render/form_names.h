// The names of the forms (machining features and drawing conventions) and the label that shows
// the selected card's form above the preparation box.
#pragma once
#include <string_view>

#include "exercise/records.h"
#include "workscreen/work_ui.h"

namespace zr {

inline constexpr int kFormNameCount = 52;
inline constexpr int kUndefinedForm = 51;  // "indéfini", also shown for a code outside 1..52

// The name of form code 1..52 in code page 850; any other code gives "indéfini".
std::string_view FormName(int code);

// Width in pixels of the label of a name: 6.2 pixels a character, rounded.
int FormLabelWidth(std::string_view name);

// Draws the label of group g's form, centred on x 533 in the band above the preparation box,
// when formNamesOn, giving back the painter state. The fill style is left solid in colour 0 when
// the label is off.
void ShowFormName(WorkUi& ui, const ProposedList& proposed, bool formNamesOn, int group);

}  // namespace zr
