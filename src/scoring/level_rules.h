// What each of the seven levels allows and asks: one row a level, read by the puzzle, the working
// screen, the pointer and tooltips, the grade and the session loop.
#pragma once
#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

namespace zr {

inline constexpr int kLevelCount = 7;

// How many of the s groups of the picked views the puzzle takes away:
// all of them, or s / baseDivisor + random(rangeTimes * (s / rangeDivisor)) + 1.
struct GroupShare {
  bool all = true;       // every group, with no random draw
  int baseDivisor = 1;   // the share always taken
  int rangeTimes = 0;    // with rangeDivisor, the span of the random part
  int rangeDivisor = 1;  // 1 for a whole s, 2 for halves, 4 for quarters
};

// The view-pick patterns (1..7) of a level, one for each value of a draw r = 1..count; the
// higher levels list the patterns of two or three views more often.
struct ViewPickChoices {
  int count = 1;                       // one pattern: nothing is drawn
  std::array<uint8_t, 20> patterns{};  // [0..count-1]
};

struct LevelRules {
  bool cardsTurn;             // the pupil may turn a card (pointer shape and tooltip say so)
  bool groupsTurned;          // the puzzle hands the groups out turned at random
  bool decoys;                // decoy shapes join the proposed entities
  bool simplified;            // every stroke its own card, with no form name (puzzle levels)
  bool formNamesAllowed;      // the form names may be shown
  bool scored;                // the grade counts: quitting asks first, each exercise is written
  bool perspectivePenalised;  // opening the perspective costs a penalty
  int precisionTolerance;     // pixels a placement may be off and still be found
  GroupShare groupsTaken;     // groups the puzzle takes away from the drawing
  ViewPickChoices viewPicks;  // views the puzzle takes them from
};

namespace level_rules_detail {
inline constexpr GroupShare kAll{};
constexpr GroupShare Part(int baseDivisor, int rangeTimes, int rangeDivisor) {
  return GroupShare{false, baseDivisor, rangeTimes, rangeDivisor};
}
inline constexpr ViewPickChoices kFrontOnly{1, {1}};
inline constexpr ViewPickChoices kOneView{3, {1, 2, 4}};  // front, view 2 or view 3
inline constexpr ViewPickChoices kAllViews{1, {7}};
// Every pattern once, then more of those with two or three views as the level rises.
inline constexpr ViewPickChoices kLevel3Picks{12, {1, 2, 3, 4, 5, 6, 7, 6, 5, 3, 7, 7}};
inline constexpr ViewPickChoices kLevel4Picks{16, {1, 2, 3, 4, 5, 6, 7, 6, 6, 5, 5, 3, 3, 7, 7, 7}};
inline constexpr ViewPickChoices kLevel5Picks{
    20, {1, 2, 3, 4, 5, 6, 7, 6, 6, 6, 5, 5, 5, 3, 3, 3, 7, 7, 7, 7}};
}  // namespace level_rules_detail

// [1..7]; row 0 is unused so that the numbering stays the levels'.
inline constexpr std::array<LevelRules, kLevelCount + 1> kLevelRules = [] {
  using namespace level_rules_detail;
  std::array<LevelRules, kLevelCount + 1> t{};
  // clang-format off
  //      turn   turned decoys simple names  scored persp tol groups taken   view picks
  t[1] = {false, false, false, false, true,  true,  false, 2, Part(4, 1, 2), kFrontOnly};
  t[2] = {false, false, false, false, true,  true,  false, 2, kAll,          kOneView};
  t[3] = {false, false, true,  false, true,  true,  true,  1, Part(4, 1, 2), kLevel3Picks};
  t[4] = {true,  true,  false, false, true,  true,  true,  1, Part(2, 1, 2), kLevel4Picks};
  t[5] = {true,  true,  true,  false, true,  true,  true,  1, kAll,          kLevel5Picks};
  t[6] = {true,  false, false, true,  false, false, false, 1, kAll,          kOneView};
  t[7] = {true,  true,  false, true,  false, false, false, 1, Part(4, 3, 4), kAllViews};
  // clang-format on
  return t;
}();

// The rules of `level`; a level outside 1..7 takes the nearest one.
constexpr const LevelRules& RulesOfLevel(int level) {
  assert(level >= 1 && level <= kLevelCount && "levels are 1..7");
  return kLevelRules[static_cast<std::size_t>(std::clamp(level, 1, kLevelCount))];
}

}  // namespace zr
