// The fade table, the fades in and out with and without Esc, and the timed wait.
#include <gtest/gtest.h>

#include "title_fixture.h"

namespace zr::test {
namespace {

constexpr double kStepMs = 2000.0 / 60;  // two retraces

// The fade step (0..63) that the registers of the colour table show, or -1 when they match none.
int StepShown(const TitleState& title, const Registers& r) {
  for (int k = 0; k < kFadeSteps; ++k) {
    bool all = true;
    for (const ColourEntry& c : kColourTable) {
      const auto& ft = title.fadeTable;
      const auto s = static_cast<std::size_t>(k);
      all = all && r[c.colourRegister] == Rgb6{ft[c.red][s], ft[c.green][s], ft[c.blue][s]};
    }
    if (all) return k;
  }
  return -1;
}

// The fade steps presented one after the other (each step goes out as soon as it is sent).
std::vector<int> StepsShown(TitleScreen& s, std::size_t fromFrame) {
  std::vector<int> steps;
  for (std::size_t i = fromFrame; i < s.backend.frames.size(); ++i)
    steps.push_back(StepShown(s.title, s.backend.frames[i].registers));
  EXPECT_EQ(StepShown(s.title, s.RegistersNow()), steps.empty() ? -2 : steps.back())
      << "the last step was not presented";
  return steps;
}

std::vector<int> Range(int from, int to) {
  std::vector<int> r;
  for (int k = from; from <= to ? k <= to : k >= to; k += from <= to ? 1 : -1) r.push_back(k);
  return r;
}

TEST(FadeTable, RootCurveToTheNearestLevel) {
  FadeTable t{};
  BuildFadeTable(t);
  EXPECT_EQ(t[63][63], 63);
  EXPECT_EQ(t[63][0], 0);
  EXPECT_EQ(t[42][16], 21);  // 21.17
  EXPECT_EQ(t[1][15], 0);    // 0.488
  EXPECT_EQ(t[1][16], 1);    // 0.504
  EXPECT_EQ(t[21][1], 3);    // 2.65: the first step brightens most
  EXPECT_EQ(t[46][32], 33);  // 32.79
  for (int v = 0; v < kFadeLevels; ++v) {
    EXPECT_EQ(t[v][63], v) << v;
    EXPECT_EQ(t[v][0], 0) << v;
    for (int k = 1; k < kFadeSteps; ++k) EXPECT_LE(t[v][k - 1], t[v][k]) << v << " " << k;
  }
}

TEST(Fades, SetAllBlackDarkensEveryColour) {
  TitleScreen s;
  SetAllBlack(s.ui, s.title);
  for (int r = 0; r < 64; ++r) EXPECT_EQ(s.ui.g.GetColourRegister(r), Rgb6{}) << r;
  for (uint32_t shown : s.ui.g.ShownColours()) EXPECT_EQ(shown, 0u);
}

TEST(Fades, FadeInShowsSteps1To63TwoRetracesEach) {
  TitleScreen s;
  SetAllBlack(s.ui, s.title);
  const std::size_t first = s.backend.frames.size();
  const uint64_t start = s.Now();
  FadeIn(s.ui, s.title);
  std::vector<int> expected = Range(1, 63);
  expected.insert(expected.begin(), 0);  // the black screen goes out at the first retrace
  EXPECT_EQ(StepsShown(s, first), expected);
  EXPECT_NEAR(double(s.Now() - start), 63 * kStepMs, kStepMs);
  EXPECT_EQ(s.RegistersNow(), ColourRegistersOfTable());
  EXPECT_FALSE(s.title.escapeFade);
}

TEST(Fades, FadeOutShowsSteps63To0) {
  TitleScreen s;
  FadeIn(s.ui, s.title);
  const std::size_t first = s.backend.frames.size();
  const uint64_t start = s.Now();
  FadeOut(s.ui, s.title);
  EXPECT_EQ(StepsShown(s, first), Range(63, 0));
  EXPECT_NEAR(double(s.Now() - start), 64 * kStepMs, kStepMs);
  for (int r = 0; r < 64; ++r) EXPECT_EQ(s.ui.g.GetColourRegister(r), Rgb6{}) << r;
}

TEST(Fades, OtherKeysAreDroppedWithoutShorteningTheFade) {
  TitleScreen s("wait 200\nkey a\nkey Enter\n");
  SetAllBlack(s.ui, s.title);
  const std::size_t first = s.backend.frames.size();
  FadeIn(s.ui, s.title);
  EXPECT_EQ(StepsShown(s, first).size(), 64u);
  EXPECT_FALSE(s.title.escapeFade);
  EXPECT_FALSE(KeyPressed(s.ui));
}

TEST(Fades, EscInAFadeInJumpsToFullColourAndShortensEveryLaterFadeAndWait) {
  TitleScreen s("wait 300\nkey Esc\n");
  SetAllBlack(s.ui, s.title);
  std::size_t first = s.backend.frames.size();
  FadeIn(s.ui, s.title);
  ASSERT_TRUE(s.title.escapeFade);
  std::vector<int> shown = StepsShown(s, first);
  ASSERT_GE(shown.size(), 4u);
  // The steps up to the one that read the key, then straight to the last.
  EXPECT_EQ(shown.back(), 63);
  const std::vector<int> head(shown.begin(), shown.end() - 1);
  EXPECT_EQ(head, Range(0, int(head.size()) - 1));
  EXPECT_GT(head.size(), 8u);  // 300 ms went by at the full rate
  EXPECT_LT(head.size(), 16u);
  EXPECT_EQ(s.RegistersNow(), ColourRegistersOfTable());

  // A later fade-out: step 63, then the last.
  first = s.backend.frames.size();
  uint64_t start = s.Now();
  FadeOut(s.ui, s.title);
  EXPECT_EQ(StepsShown(s, first), (std::vector<int>{63, 0}));
  EXPECT_NEAR(double(s.Now() - start), 2 * kStepMs, kStepMs);

  // A later fade-in: step 1, then the last.
  first = s.backend.frames.size();
  FadeIn(s.ui, s.title);
  EXPECT_EQ(StepsShown(s, first), (std::vector<int>{1, 63}));

  start = s.Now();
  TimedWait(s.ui, s.title);
  EXPECT_NEAR(double(s.Now() - start), 1000, 20);
}

TEST(Fades, EscInAFadeOutGoesStraightToBlack) {
  TitleScreen s("wait 500\nkey Esc\n");
  const std::size_t first = s.backend.frames.size();
  FadeOut(s.ui, s.title);
  ASSERT_TRUE(s.title.escapeFade);
  std::vector<int> shown = StepsShown(s, first);
  // The table's colours as found, then 63, 62, ... down to the step that read the key, then 0.
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown.back(), 0);
  const std::vector<int> head(shown.begin() + 1, shown.end() - 1);
  EXPECT_EQ(head, Range(63, 63 - int(head.size()) + 1));
  EXPECT_GT(head.size(), 12u);  // 500 ms went by at the full rate
  EXPECT_LT(head.size(), 20u);
}

TEST(TimedWait, TwentyTenthsThenTenAfterEsc) {
  TitleScreen s;
  uint64_t start = s.Now();
  TimedWait(s.ui, s.title);
  EXPECT_NEAR(double(s.Now() - start), 2000, 40);
  s.title.escapeFade = true;
  start = s.Now();
  TimedWait(s.ui, s.title);
  EXPECT_NEAR(double(s.Now() - start), 1000, 20);
}

TEST(TimedWait, AKeyEndsItAndIsDropped) {
  struct Case {
    const char* key;
    bool setsEscape;
  };
  for (Case c : {Case{"x", false}, Case{"Esc", true}, Case{"F1", false}}) {
    TitleScreen s(std::string("wait 500\nkey ") + c.key + "\n");
    const uint64_t start = s.Now();
    TimedWait(s.ui, s.title);
    const double took = double(s.Now() - start);
    EXPECT_GT(took, 450) << c.key;
    EXPECT_LT(took, 700) << c.key;
    EXPECT_EQ(s.title.escapeFade, c.setsEscape) << c.key;
  }
}

TEST(TimedWait, KeysTypedBeforeItAreFlushedFirst) {
  TitleScreen s("key Esc\n");
  // The key arrives while the program polls, before the wait.
  for (int i = 0; i < 20; ++i) s.platform.Service(PollKind::Input);
  ASSERT_TRUE(KeyPressed(s.ui));
  const uint64_t start = s.Now();
  TimedWait(s.ui, s.title);
  EXPECT_FALSE(s.title.escapeFade);
  EXPECT_NEAR(double(s.Now() - start), 2000, 40);
}

}  // namespace
}  // namespace zr::test
