// The exercise loop's keys walked through the program's input: the undo keys, the grid's pages and
// the highlight over three pages, and Tab round the cross's move modes.
#include <gtest/gtest.h>

#include "../render/render_fixture.h"
#include "exercise/pupil_work.h"
#include "interaction/placing.h"
#include "interaction/run_exercise.h"
#include "interaction/taquets.h"
#include "interaction/work_steps.h"
#include "render/grid.h"
#include "work_fixture.h"

namespace zr {
namespace {

using test::Work;

// Waits for the script's next key and hands it to the loop's key handler.
void NextKey(Work& w) {
  while (!KeyPressed(w.p->ui)) {
  }
  HandleKey(*w.p);
}

// Pastes the first two cards of the grid at the front view's cross.
void PasteTwoCards(Work& w) {
  const ProposedList& list = w.p->exercise.proposedEntities;
  const ViewPoint cross = CrossInView(w.Crosses(), 1, 1);
  for (int k = 0; k < 2; ++k) {
    int group = 0;
    for (int r = 1; r <= kProposedRows && group == 0; ++r)
      if (!list.row(r).empty() && list.row(r).pastedInView() == 0) group = list.row(r).group();
    ASSERT_NE(group, 0) << "the fixture offers two cards at level 1";
    ASSERT_TRUE(PasteGroup(*w.p, group, 1, cross.u, cross.v));
  }
  ASSERT_EQ(w.p->interaction.pasteCount, 2);
}

TEST(UndoKeys, ZErasesEverythingOnceConfirmedBackspaceTakesTheLastBack) {
  struct Case {
    const char* keys;  // after the two pastes
    int pastesLeft;
  };
  const Case cases[] = {
      {"key Z\nwait 300\nkey E\n", 0},  // "Effacer"
      {"key z\nwait 300\nkey E\n", 0},  // in either case
      {"key Z\nwait 300\nkey A\n", 2},  // "Annuler"
      {"key Backspace\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Work w(std::string("wait 100\n") + c.keys);
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
    ASSERT_NO_FATAL_FAILURE(PasteTwoCards(w));
    NextKey(w);
    EXPECT_EQ(w.p->interaction.pasteCount, c.pastesLeft);
    int pastedRows = 0;
    for (const ProposedEntity& r : w.p->exercise.proposedEntities.rows)
      pastedRows += !r.empty() && r.pastedInView() != 0;
    EXPECT_EQ(pastedRows == 0, c.pastesLeft == 0);
  }
}

// Whether a grid cell wears the highlight: its frame dark on the top and left, black (15) on the
// bottom and right; the other cells have it the other way round.
bool Highlighted(const Work& w, int cell) {
  const Rect r = GridCellRect(cell);
  return w.At(r.x1 - 1, r.y1 - 1) == 0 && w.At(r.x2 + 1, r.y2 + 1) == 15;
}

TEST(GridPages, PageKeysOverThreePagesKeepTheHighlightOnACardOrSuite) {
  // 31 cards: 15 on page 0, 15 on page 1, the 31st alone in the first cell of page 2.
  struct Step {
    const char* key;
    int page, cursor;
  };
  struct Walk {
    int startCursor;
    std::vector<Step> steps;
  };
  const Walk walks[] = {
      {25,
       {{"PgUp", 2, 33},  // cell 25 is empty on the last page: the highlight goes to "Suite"
        {"PgUp", 1, 33},
        {"PgDn", 2, 33},
        {"Enter", 0, 33},  // Enter on "Suite": the next page, wrapping round
        {"Left", 0, 32},
        {"PgDn", 1, 32},
        {"PgDn", 2, 33},
        {"PgDn", 0, 33}}},
      {18, {{"PgUp", 2, 18}, {"PgUp", 1, 18}, {"PgUp", 0, 18}, {"PgDn", 1, 18}}},
  };
  for (const Walk& walk : walks) {
    std::string script = "wait 100\n";
    for (const Step& s : walk.steps) script += std::string("key ") + s.key + "\n";
    Work w(script);
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
    Planovia& p = *w.p;
    test::SetSimpleGroups(p.exercise, 31);
    const WorkSettings ws = SettingsOf(p);
    DrawGrid(p.ui, p.render, p.exercise, ws, 0);
    SelectGridCell(p.ui, p.render, p.exercise, ws, 0, walk.startCursor);
    for (const Step& s : walk.steps) {
      SCOPED_TRACE(testing::Message()
                   << "from cell " << walk.startCursor << ", " << s.key << " to page " << s.page);
      NextKey(w);
      EXPECT_EQ(p.render.gridPage, s.page);
      EXPECT_EQ(p.render.gridCursor, s.cursor);
      EXPECT_EQ(p.render.nothingSelected, s.cursor == kSuiteCell);
      for (int cell = kFirstGridCell; cell <= kSuiteCell; ++cell)
        EXPECT_EQ(Highlighted(w, cell), cell == s.cursor) << "cell " << cell;
    }
  }
}

TEST(GrabCross, TabGoesRoundTheThreeModesBackToTheFirst) {
  struct Case {
    uint8_t before, after;
    int frontX, frontY;  // after a press on the front cross, Tab, a move to (130, 140)
  };
  const Case cases[] = {
      {kCrossMoveFree, kCrossMoveVertical, 106, 140},
      {kCrossMoveVertical, kCrossMoveHorizontal, 130, 159},
      {kCrossMoveHorizontal, kCrossMoveFree, 130, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.before));
    Work w("move 106 159\npress left\nkey Tab\nwait 20\nmove 130 140\nwait 20\nrelease left\n");
    ASSERT_NO_FATAL_FAILURE(w.SetUp(1));
    w.p->moves.crossMoveMode = c.before;
    w.WaitLeftDown();
    GrabCross(*w.p);
    EXPECT_EQ(w.p->moves.crossMoveMode, c.after);
    EXPECT_EQ(w.Crosses().frontX, c.frontX);
    EXPECT_EQ(w.Crosses().frontY, c.frontY);
  }
}

}  // namespace
}  // namespace zr
