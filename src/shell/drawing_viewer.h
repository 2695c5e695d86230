// The text-mode questions of option @: which drawing, in which orientation and arrangement.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace zr {

struct DrawingChoice {
  std::string fileName;          // at most 8 of A–Z 0–9, then ".PLV"
  uint8_t orientationIndex = 0;  // 0..23
  uint8_t arrangement = 1;       // 1..4
};

// The answer to the name question as a file name: upper case, only A–Z and 0–9 kept, at most
// eight of them, ".PLV" appended.
std::string DrawingFileName(std::string_view answer);
// The file name with its closing number on two digits when it ends in one digit after a letter
// ("F1.PLV" gives "F01.PLV", as the shipped files are numbered); the name unchanged otherwise, or
// when the padded name would pass eight characters.
std::string TwoDigitDrawingName(std::string_view fileName);

// The orientation of an answer: its number value when 0..23, else 0.
uint8_t OrientationAnswer(std::string_view answer);
// The arrangement of an answer: its number value when 1..4, else 1.
uint8_t ArrangementAnswer(std::string_view answer);

// Asks for the drawing until its file exists in `folder` (saying so when it does not), then for
// the orientation and the arrangement; an empty answer takes the value shown in brackets. False
// when the console's input ended.
bool DrawingViewer(ConsoleDevice& console, const std::string& folder, DrawingChoice& choice);

}  // namespace zr
