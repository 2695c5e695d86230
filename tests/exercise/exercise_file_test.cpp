// Reading rules of the exercise file: fields, line ends, section bounds, limits and file errors.
#include "exercise/exercise_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../platform/bounded_run.h"
#include "exercise/isometric_sets.h"
#include "test_support.h"

namespace zr {
namespace {

using test::ExerciseFixtures;
using test::FileText;
using test::Stroke;

// A field must be exactly four characters: "252" and "02520" give 0 although they hold only
// digits. Blanks may stand only in front, and a sign must touch its first digit, so "  -5" is -5
// but "-  5" is 0.
TEST(FieldValue, ReadsRightAlignedSignedNumbersAndGivesZeroForAnythingElse) {
  struct Case {
    const char* field;
    int value;
  } cases[] = {
      {"  12", 12}, {" -37", -37},  {"0252", 252},  {"  -5", -5}, {" +40", 40}, {"-030", -30},
      {"+001", 1},  {"9999", 9999}, {"-999", -999}, {"   0", 0},  {"12  ", 0},  {"-  5", 0},
      {"    ", 0},  {"  - ", 0},    {"1 2 ", 0},    {"1.25", 0},  {" 1-2", 0},  {"--12", 0},
      {"$1F0", 0},  {"252", 0},     {"02520", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldValue(c.field), c.value) << '"' << c.field << '"';
}

// The reading rules on small texts; the program and the tools read through this one reader.
TEST(ReadViewSection, TextsGiveTheirFieldsAndStrokes) {
  // Read from F, this gives 252, -5, 10, then " 2" and "52" joined over the line break to 252,
  // then six zeros: ten fields, one stroke. The O right after the last zero closes the section and
  // opens its own, which holds the single field 251.
  const std::string glued = "F\r\n 252  -5  10 2\r\n52   0   0   0   0   0   0O\r\n 251";
  struct Case {
    const char* what;
    std::string text;
    char letter;
    bool found;
    // Counts fields begun, so one cut short by the end of the text is included even though it
    // reads 0.
    int fieldCount;
    std::vector<Entity> strokes;  // slots 1.., the rest empty
  } cases[] = {
      {"a number split by a line break reads whole",
       "F\r\n02\r\n52 -10  2\n0   0   0   0   0   0   1   1\r\n",
       'F',
       true,
       10,
       {Stroke({252, -10, 20, 0, 0, 0, 0, 0, 1, 1})}},
      {"line ends inside a number, the section ends at the next letter",
       glued,
       'F',
       true,
       10,
       {Stroke({252, -5, 10, 252, 0, 0, 0, 0, 0, 0})}},
      {"a lone field is a stroke of its kind, the rest 0",
       glued,
       'O',
       true,
       1,
       {Stroke({251, 0, 0, 0, 0, 0, 0, 0, 0, 0})}},
      {"a field cut by the end of the file reads 0",
       "F 252  10  2",
       'F',
       true,
       3,
       {Stroke({252, 10, 0, 0, 0, 0, 0, 0, 0, 0})}},
      {"a group cut by the end of the file reads 0",
       "F 252 -10   0  10   0   0 -10   0  1",
       'F',
       true,
       9,
       {Stroke({252, -10, 0, 10, 0, 0, -10, 0, 0, 0})}},
      {"a letter directly after the section letter: an empty section",
       "FO 252  10  20",
       'F',
       true,
       0,
       {}},
      {"the section after it is read",
       "FO 252  10  20",
       'O',
       true,
       3,
       {Stroke({252, 10, 20, 0, 0, 0, 0, 0, 0, 0})}},
      {"':' follows '9' in code order and ends the section",
       "F 252  10:  20",
       'F',
       true,
       2,
       {Stroke({252, 10, 0, 0, 0, 0, 0, 0, 0, 0})}},
      {"a byte of the upper half ends the section",
       "F 252\x82  10",
       'F',
       true,
       1,
       {Stroke({252, 0, 0, 0, 0, 0, 0, 0, 0, 0})}},
      {"a section letter alone", "F", 'F', true, 0, {}},
      {"an empty text", "", 'F', false, 0, {}},
  };
  for (const Case& c : cases) {
    View view;
    // A stale stroke in a slot that no case fills: it would survive if the parser wrote only the
    // slots it reads.
    view.slot(5).kind() = 252;  // zeroed first
    SectionExtent extent = ParseViewSection(c.text, c.letter, view);
    EXPECT_EQ(extent.found, c.found) << c.what;
    EXPECT_EQ(extent.fieldCount, c.fieldCount) << c.what;
    // Whole views are compared, so a stroke written to a wrong slot or left over in a later one
    // fails as well.
    View expected;
    for (std::size_t i = 0; i < c.strokes.size(); ++i)
      expected.slot(static_cast<int>(i) + 1) = c.strokes[i];
    EXPECT_EQ(view, expected) << c.what;
  }
}

// Both texts go through the same parser and are compared with each other, so the expected numbers
// need not be repeated here.
TEST(ReadViewSection, LineBreaksInsideNumbersChangeNothing) {
  // FSPLIT holds the numbers of FBLOC with a line break every few characters, "0252" broken
  // after "02" first.
  std::string clean = FileText(ExerciseFixtures() / "FBLOC.PLV");
  std::string split = FileText(ExerciseFixtures() / "FSPLIT.PLV");
  // Makes sure the fixture really breaks a number after the section letter; without such a break
  // the comparison below would prove nothing.
  ASSERT_NE(split.find("F02\r\n52"), std::string::npos);
  for (char letter : std::string("FOGUDA")) {
    View a, b;
    SectionExtent ea = ParseViewSection(clean, letter, a);
    SectionExtent eb = ParseViewSection(split, letter, b);
    EXPECT_EQ(a, b) << "section " << letter;
    // Line breaks must not count as characters of a field, or the split text would give more
    // fields than the clean one.
    EXPECT_EQ(ea.fieldCount, eb.fieldCount) << "section " << letter;
    // Two empty views would also be equal, so each section must hold at least one stroke.
    EXPECT_GT(test::StrokeCount(a), 0) << "section " << letter;
  }
  std::array<PerspectiveSet, 2> pa, pb;
  ParsePerspectiveSections(clean, pa);
  ParsePerspectiveSections(split, pb);
  EXPECT_EQ(pa, pb);
}

TEST(ReadViewSection, SignsAndBlanksInsideFields) {
  View view;
  ParseViewSection(FileText(ExerciseFixtures() / "FSIGNS.PLV"), 'F', view);
  // "-030", " +40", "+001" read as numbers; "12  " and "-  5" and "    " read 0.
  EXPECT_EQ(view.slot(1), Stroke({252, -40, -30, 40, -30, 0, -40, -30, 1, 1}));
  EXPECT_EQ(view.slot(2), Stroke({248, 0, 0, 10, 0, 0, 0, 0, 2, 4}));
  EXPECT_EQ(view.slot(3), Stroke({250, -5, -20, -5, 20, 0, -5, 20, 3, 4}));
  // The section has three strokes; a misread field width would spill into this slot.
  EXPECT_TRUE(view.slot(4).empty());
}

TEST(ReadViewSection, SectionEndsAtTheNextLetterEvenWithoutALineBreak) {
  // FADJAC holds the sections of FBLOC glued together, and an empty P directly followed by Q.
  std::string clean = FileText(ExerciseFixtures() / "FBLOC.PLV");
  std::string glued = FileText(ExerciseFixtures() / "FADJAC.PLV");
  // With no line feed in the whole text, only the next letter can end a section.
  ASSERT_EQ(glued.find('\n'), std::string::npos);
  for (char letter : std::string("FOGUDA")) {
    View a, b;
    ParseViewSection(clean, letter, a);
    SectionExtent extent = ParseViewSection(glued, letter, b);
    EXPECT_EQ(a, b) << "section " << letter;
    // Ten fields a stroke: a larger count would mean that the reader ran on into the next section.
    EXPECT_EQ(extent.fieldCount, 10 * test::StrokeCount(a)) << "section " << letter;
  }
  std::array<PerspectiveSet, 2> pa, pb;
  ParsePerspectiveSections(clean, pa);
  std::array<SectionExtent, 2> extents = ParsePerspectiveSections(glued, pb);
  EXPECT_TRUE(extents[0].found);
  EXPECT_EQ(extents[0].fieldCount, 0) << "the empty P section must not read Q's numbers";
  // An empty section is found, yet leaves its set empty, unlike a missing one, for which found is
  // false.
  EXPECT_EQ(pb[0], PerspectiveSet{});
  EXPECT_EQ(pb[1], pa[1]);
}

// The upper limit itself: 150 strokes of ten fields are 1500 fields. A view filled to its last
// slot is not yet an overflow.
TEST(ReadViewSection, ExactlyOneHundredFiftyEntitiesFillEverySlot) {
  std::string text = FileText(ExerciseFixtures() / "F150.PLV");
  View view;
  SectionExtent extent = ParseViewSection(text, 'F', view);
  EXPECT_EQ(extent.fieldCount, 1500);
  EXPECT_FALSE(extent.overflowed);
  EXPECT_EQ(test::StrokeCount(view), 150);
  EXPECT_EQ(view.slot(150), Stroke({250, 94, 78, 80, 78, 0, 60, 78, 75, 29}));
}

TEST(ReadViewSection, EntitiesBeyondOneHundredFiftyAreIgnored) {
  std::string text = FileText(ExerciseFixtures() / "F150.PLV");
  View view;
  SectionExtent extent = ParseViewSection(text, 'G', view);
  // The count runs on past the last slot: 160 strokes give 1600 fields, of which the first 1500
  // are stored. Slot 150 below must therefore still hold stroke 150, not a later one.
  EXPECT_EQ(extent.fieldCount, 1600);
  EXPECT_TRUE(extent.overflowed);
  EXPECT_EQ(test::StrokeCount(view), 150);
  EXPECT_EQ(view.slot(150), Stroke({250, 94, 79, 80, 79, 0, 60, 79, 75, 29}));
  // The section after it is read as usual.
  ParseViewSection(text, 'U', view);
  EXPECT_EQ(test::StrokeCount(view), 4);
}

TEST(ReadViewSection, MissingSectionGivesEmptyViewAndEmptyPerspectiveSet) {
  std::string text = FileText(ExerciseFixtures() / "FMISSING.PLV");
  View view;
  // Stale on purpose: a missing section must clear the view, not leave the previous contents
  // standing.
  view.slot(3).kind() = 252;
  SectionExtent extent = ParseViewSection(text, 'U', view);
  EXPECT_FALSE(extent.found);
  EXPECT_EQ(view, View{});
  std::array<PerspectiveSet, 2> sets;
  std::array<SectionExtent, 2> extents = ParsePerspectiveSections(text, sets);
  EXPECT_TRUE(extents[0].found);
  EXPECT_FALSE(extents[1].found);
  // P is present in this file, so the lack of Q must not cost the set that was read.
  EXPECT_GT(PerspectiveItemCount(sets[0]), 0);
  EXPECT_EQ(sets[1], PerspectiveSet{});
}

TEST(ReadPerspectiveSections, HundredItemsAtMostAndSetTwoTurnedOnce) {
  std::string text = "P";
  // Each item is four fields of four characters. The padding shrinks as k gains digits, so that 7,
  // 42 and 110 each fill four places; 110 items make 440 fields, ten items more than a set keeps.
  for (int k = 1; k <= 110; ++k)
    text += "  10" +
            std::string(k < 10    ? "   "
                        : k < 100 ? "  "
                                  : " ") +
            std::to_string(k) + "  11  40";
  text += "Q  10   0  11  40";
  std::array<PerspectiveSet, 2> sets;
  std::array<SectionExtent, 2> extents = ParsePerspectiveSections(text, sets);
  EXPECT_EQ(extents[0].fieldCount, 440);
  EXPECT_TRUE(extents[0].overflowed);
  // Item 100 is the last one kept, and its values are as written in the text: set 1 is not turned.
  EXPECT_EQ(sets[0].item(100), (PerspectiveItem{{10, 100, 11, 40}}));
  EXPECT_EQ(PerspectiveItemCount(sets[0]), 100);
  // Set 2 was turned by 120 degrees after reading: (10, 0) -> (-5, 9), (11, 40) -> (-40, -10).
  EXPECT_EQ(sets[1].item(1), (PerspectiveItem{{-5, 9, -40, -10}}));
}

// Gives each test a fresh folder with one small readable file, from which the tests make their
// error cases. The folder name depends only on the process id, so tests within one process rely on
// running one after another.
class ReadFileErrors : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        std::filesystem::temp_directory_path() / ("zr_read_errors_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    // The unnamed stream closes at the end of the statement, so the text is on disk before a test
    // reads it.
    std::ofstream(dir_ / "plain.PLV") << "F 252";
  }
  // Also works after a test has taken all permissions from plain.PLV, since deleting a file needs
  // write access to its folder, not to the file.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

// The numbers are those of DOS: 2 file not found, 3 path not found, 5 access denied. Both readers
// must give the same one for the same path.
TEST_F(ReadFileErrors, EachReaderGivesTheDosErrorNumber) {
  struct Case {
    std::filesystem::path path;
    int dosError;
  } cases[] = {
      {dir_ / "absent.PLV", 2},
      {dir_ / "plain.PLV" / "inside.PLV", 3},  // a file used as a folder
      {dir_, 5},  // a folder, like anything that is not a regular file, is refused
  };
  for (const Case& c : cases) {
    View view;
    // A reader that fails before parsing must still hand back an empty view, so that no earlier
    // drawing is taken for the file's contents.
    view.slot(1).kind() = 252;
    EXPECT_EQ(ReadViewSection(c.path, 'F', view).dosError, c.dosError) << c.path;
    EXPECT_EQ(view, View{});
    std::array<PerspectiveSet, 2> sets;
    EXPECT_EQ(ReadPerspectiveSections(c.path, sets).dosError, c.dosError) << c.path;
  }
  View view;
  // The counterpart to the failures: the same folder and reader succeed on a regular file, so the
  // errors above come from the paths themselves.
  EXPECT_TRUE(ReadViewSection(dir_ / "plain.PLV", 'F', view).ok());
  EXPECT_EQ(view.slot(1).kind(), 252);
}

TEST_F(ReadFileErrors, UnreadableFileIsAccessDenied) {
  // The folder is opened to other users first, so that the unprivileged reader can reach the file
  // and is refused by the file's own permissions.
  std::filesystem::permissions(dir_, std::filesystem::perms(0755));
  std::filesystem::permissions(dir_ / "plain.PLV", std::filesystem::perms::none);
  // As an ordinary user, since permissions do not stop the superuser.
  EXPECT_EQ(test::RunUnprivileged([this] {
              View view;
              return ReadViewSection(dir_ / "plain.PLV", 'F', view).dosError;
            }),
            5);
}

TEST_F(ReadFileErrors, EndOfFileMarkEndsTheText) {
  // Binary mode writes the mark byte unchanged. The blank after \x1A matters: a hex escape takes
  // in every hex digit that follows it, so a digit there would change the byte.
  std::ofstream(dir_ / "marked.PLV", std::ios::binary) << "F 252  10\x1A  20  30";
  View view;
  ASSERT_TRUE(ReadViewSection(dir_ / "marked.PLV", 'F', view).ok());
  // The 20 and 30 behind the mark must not appear: only the kind and one coordinate are read, the
  // rest stays 0.
  EXPECT_EQ(view.slot(1), Stroke({252, 10, 0, 0, 0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace zr
