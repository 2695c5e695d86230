// The end of a session as the pupil sees it: the fade-out after the report when leaving with Q,
// the title picture really on the screen when leaving by the window box, and Esc leaving the
// closing logo out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "../title/title_fixture.h"
#include "session_fixture.h"
#include "title/pcx.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

void CopyShippedFiles(const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(ZR_DATA)) {
    const std::string name = entry.path().filename().string();
    if ((name[0] == 'F' && entry.path().extension() == ".PLV") || name == "planovia.usi" ||
        name == "Planovia.APR" || name == "planovia.pcx")
      fs::copy_file(entry.path(), to / name);
  }
}

// The fade step (0..63) the registers show, -1 for none.
int StepShown(const FadeTable& table, const test::Registers& r) {
  for (int k = 0; k < kFadeSteps; ++k) {
    bool all = true;
    for (const ColourEntry& c : kColourTable) {
      const auto s = static_cast<std::size_t>(k);
      all =
          all && r[c.colourRegister] == Rgb6{table[c.red][s], table[c.green][s], table[c.blue][s]};
    }
    if (all) return k;
  }
  return -1;
}

// Fades that went all the way down: a frame at step 1 followed by one at step 0.
int FadesToBlack(const FadeTable& table, const std::vector<test::PresentedFrame>& frames) {
  int n = 0;
  for (std::size_t i = 1; i < frames.size(); ++i)
    if (StepShown(table, frames[i - 1].registers) == 1 &&
        StepShown(table, frames[i].registers) == 0)
      ++n;
  return n;
}

struct Ending {
  int status = -1;
  int fadesToBlack = 0;
  Frame titleFrame;  // the screen as the signal of the title sequence starts
  bool titleSeen = false;
};

// A whole session that leaves at once after the level window: by Q, or by a double click on the
// window box; then the report is closed.
Ending RunAndLeave(bool byWindowBox) {
  test::ResultsFolder folder;
  CopyShippedFiles(folder.path());
  const std::string leave = byWindowBox
                                ? "click left 12 8\nwait 100\nclick left 12 8\nwait 300\nkey O\n"
                                : "key Q\nwait 300\nkey O\n";
  test::RecordingBackend backend(
      "clock 2026-03-02 10:00:00\nwait 9000\ntype Martin\nkey Enter\nwait 100\nkey Enter\n"
      "wait 500\nkey Enter\nwait 300\n" +
      leave + "wait 3000\nkey Enter\nwait 20000\n");
  Platform platform{backend};
  backend.Watch(platform.graphics);
  auto p = std::make_unique<Planovia>(platform);
  p->folder = folder.str();
  Ending e;
  backend.onPresent = [&](const Frame& frame, const test::PresentedFrame&) {
    const auto& tones = backend.Tones();
    const bool signalled =
        std::any_of(tones.begin(), tones.end(), [](const auto& t) { return t.second == 500; });
    if (signalled && !e.titleSeen) {
      e.titleFrame = frame;
      e.titleSeen = true;
    }
  };
  e.status = RunPlanovia(*p, {"F"});
  e.fadesToBlack = FadesToBlack(p->title.fadeTable, backend.frames);
  return e;
}

// Q: the logo's fade-out before the dialog, the fade-out after the report, the closing logo's.
TEST(ClosingScreens, LeavingWithQFadesTheReportOut) {
  const Ending e = RunAndLeave(false);
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.fadesToBlack, 3);
  EXPECT_FALSE(e.titleSeen) << "no title sequence";
}

// The window box: the title picture instead of the fade-out, in greys, with planovia.pcx on the
// left of the screen (its right half is left plain for the credits).
TEST(ClosingScreens, LeavingByTheWindowBoxShowsTheTitlePicture) {
  const Ending e = RunAndLeave(true);
  EXPECT_EQ(e.status, 0);
  EXPECT_EQ(e.fadesToBlack, 2) << "the start's and the closing logo's";
  ASSERT_TRUE(e.titleSeen);
  HeadlessBackend scratchBackend{{}, ""};
  Platform scratch{scratchBackend};
  scratch.graphics.InitGraph();
  ASSERT_EQ(LoadPcx(scratch.graphics, ZR_DATA, "planovia.pcx"), 0);
  const uint8_t* picture = scratch.graphics.Pixels();
  int same = 0, total = 0;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < 340; ++x, ++total) {
      const std::size_t i =
          static_cast<std::size_t>(y) * kScreenWidth + static_cast<std::size_t>(x);
      if (e.titleFrame.pixels[i] == picture[i]) ++same;
    }
  EXPECT_GT(same, total * 95 / 100) << same << " of " << total;
  int greys = 0;
  for (uint32_t c : e.titleFrame.colours)
    if (c != 0 && (c >> 16 & 0xFF) == (c >> 8 & 0xFF) && (c >> 8 & 0xFF) == (c & 0xFF)) ++greys;
  EXPECT_GE(greys, 14);
}

// EndProgram with a key waiting: Esc leaves the closing logo out, another key does not.
TEST(ClosingScreens, EscWaitingLeavesTheClosingLogoOut) {
  for (const char* key : {"Esc", "Enter"}) {
    SCOPED_TRACE(key);
    test::RecordingBackend backend(std::string("wait 1000\nkey ") + key + "\nwait 20000\n");
    Platform platform{backend};
    backend.Watch(platform.graphics);
    auto p = std::make_unique<Planovia>(platform);
    BuildFadeTable(p->title.fadeTable);
    test::ResultsFolder results;
    ASSERT_TRUE(test::StartTestSession(*p, ZR_FIXTURES "/exercise", {"F"}, 1, results));
    for (int i = 0; i < 5000 && platform.keyboard.BufferEmpty(); ++i)
      platform.Service(PollKind::Input);
    ASSERT_FALSE(platform.keyboard.BufferEmpty());
    const std::size_t before = backend.frames.size();
    const uint64_t start = backend.TicksMs();
    EndProgram(*p);
    const uint64_t took = backend.TicksMs() - start;
    const int fades = FadesToBlack(
        p->title.fadeTable,
        std::vector<test::PresentedFrame>(
            backend.frames.begin() + static_cast<std::ptrdiff_t>(before), backend.frames.end()));
    if (std::string(key) == "Esc") {
      EXPECT_LT(took, 100u);
      EXPECT_EQ(fades, 0);
    } else {
      EXPECT_GT(took, 4000u) << "fade in, two seconds, fade out";
      EXPECT_EQ(fades, 1);
    }
  }
}

}  // namespace
}  // namespace zr
