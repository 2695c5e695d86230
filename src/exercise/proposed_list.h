// Operations on the proposed list: tidying it and turning its rows by quarter turns.
#pragma once
#include "exercise/records.h"

namespace zr {

// Puts horizontal and vertical segments of the list in canonical form (oblique ones are left as
// they are) and moves empty rows to the end, the others keeping their order.
void NormaliseProposedEntities(ProposedList& list);

// Turns one stroke anticlockwise about the view origin by q quarter turns (q = 4 is a full turn).
// Angles stay in 0..359; a circle turns through its centre only.
void RotateQuarterTurns(ProposedEntity& row, int q);

// The same for row `r` (1..150) of the list.
void RotateProposedEntity(ProposedList& list, int r, int q);

}  // namespace zr
