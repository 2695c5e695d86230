// The list of results files: the diminishing-gap sort, the capacity, the pages and what every key
// does to the selection.
#include "viewer/results_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/cp850.h"
#include "toolkit/key_codes.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

std::vector<FolderEntry> EntriesOf(const std::vector<std::string>& names) {
  std::vector<FolderEntry> entries;
  // The two other fields stay 0, since the sorting tests compare names alone.
  for (const std::string& n : names) entries.push_back({n, 0, 0});
  return entries;
}

std::vector<std::string> NamesOf(const std::vector<FolderEntry>& entries) {
  std::vector<std::string> names;
  for (const FolderEntry& e : entries) names.push_back(e.name);
  return names;
}

TEST(SortByName, ByteOrderWithAPrefixFirst) {
  struct Case {
    std::vector<std::string> in, out;
  } cases[] = {
      {{}, {}},
      {{"B.NOT"}, {"B.NOT"}},
      // Capitals before small letters, digits before both, a point before a digit.
      {{"b.NOT", "B.NOT", "A0.NOT", "A.NOT"}, {"A.NOT", "A0.NOT", "B.NOT", "b.NOT"}},
      // A shorter name that is a prefix of a longer one comes first.
      {{"ABCD", "ABC", "AB", "ABCDE"}, {"AB", "ABC", "ABCD", "ABCDE"}},
      // Bytes above 127 (an accented letter of code page 850) after every ASCII letter.
      {{"\x82T.NOT", "ZZ.NOT", "z.NOT"}, {"ZZ.NOT", "z.NOT", "\x82T.NOT"}},
      {{"DUPONT01.NOT", "DUPONT00.NOT", "DUPONT00.NOT"},
       {"DUPONT00.NOT", "DUPONT00.NOT", "DUPONT01.NOT"}},
  };
  for (const Case& c : cases) {
    std::vector<FolderEntry> entries = EntriesOf(c.in);
    SortByName(entries);
    EXPECT_EQ(NamesOf(entries), c.out);
  }
}

TEST(SortByName, AgreesWithStdSortOnRandomTables) {
  // The seed is fixed and the standard defines what mt19937 yields, so each run sorts the same
  // names and a failure can be repeated. The draws use % because the standard distributions may
  // differ between libraries.
  std::mt19937 random(20260105);
  // 189 and 190 lie on either side of a full page, and 1000 is the capacity of the list.
  for (int count : {2, 3, 7, 64, 189, 190, 999, 1000}) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      std::string name;
      const int length = 1 + static_cast<int>(random() % 6);
      // A small alphabet, so that equal names and prefixes are frequent.
      for (int k = 0; k < length; ++k) name += "AB\x82z."[random() % 5];
      names.push_back(name);
    }
    std::vector<FolderEntry> entries = EntriesOf(names);
    SortByName(entries);
    // std::string compares its characters as unsigned bytes, so \x82 falls after z here too. Equal
    // names look the same in the result, so it does not matter that neither order is required to
    // be stable.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(NamesOf(entries), names) << count << " names";
  }
}

// Gives each test a folder of its own: the process number and the test's name in its path keep
// tests running at the same time apart.
class ListFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zr-list-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run may have left under the same name, as stray files would
    // change the counts; a missing folder is no error here.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Makes one-byte files, enough for tests that look at names and counts. The number is padded to
  // four digits so that byte order is also number order up to P9999.
  void MakeNumbered(int count) {
    for (int i = 0; i < count; ++i) {
      // Sixteen bytes hold P, up to ten digits, the extension and the final zero, so no count that
      // is not negative is cut short.
      char name[16];
      std::snprintf(name, sizeof name, "P%04d.NOT", i);
      // The unnamed stream closes at the end of the statement, so the file is complete before a
      // test lists the folder.
      std::ofstream(dir_ / name) << "x";
    }
  }
  fs::path dir_;
};

TEST_F(ListFolder, AThousandAreListedAndTheThousandAndFirstIgnored) {
  MakeNumbered(1000);
  ResultsList list;
  LoadResultsList(list, dir_.string());
  EXPECT_EQ(list.Count(), 1000);
  std::ofstream(dir_ / "P1000.NOT") << "x";
  // A selection other than the first, so that a reload that reset it would show.
  list.selected = 7;
  LoadResultsList(list, dir_.string());
  EXPECT_EQ(list.Count(), 1000);
  EXPECT_EQ(list.Entry(1).name, "P0000.NOT");
  EXPECT_EQ(list.Entry(1000).name, "P0999.NOT");
  EXPECT_EQ(list.selected, 7) << "loading keeps the selection";
}

// Six names are in the folder and three are listed: P0000.NOT, P0001.NOT and small.not, whose
// extension counts in small letters too.
TEST_F(ListFolder, OnlyResultsFilesThatAreRegularFiles) {
  MakeNumbered(2);
  std::ofstream(dir_ / "other.txt") << "x";
  std::ofstream(dir_ / "small.not") << "x";
  fs::create_directory(dir_ / "X.NOT");
  // The link leads to a regular results file that is itself listed, so a check that followed links
  // would list it twice.
  fs::create_symlink(dir_ / "P0000.NOT", dir_ / "Y.NOT");
  ResultsList list;
  LoadResultsList(list, dir_.string());
  // Stops the test on a wrong count, because the next line reads the third entry.
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.Entry(3).name, "small.not");
}

// Entries count from 1, pages from 0. A page has 7 columns of 27 entries, 189 in all; columns are
// 10 apart and rows 2 apart. For entry 1000, 999 / 189 gives page 5 with 54 left over; 54 / 27
// gives the third column, at 21, and nothing remains, so row 1.
TEST(EntryCells, PagesColumnsAndRows) {
  struct Case {
    int e, page, col, row;
  } cases[] = {
      {1, 0, 1, 1},     {2, 0, 1, 3},   {27, 0, 1, 53},   {28, 0, 11, 1}, {55, 0, 21, 1},
      {189, 0, 61, 53}, {190, 1, 1, 1}, {378, 1, 61, 53}, {379, 2, 1, 1}, {1000, 5, 21, 1},
  };
  for (const Case& c : cases) {
    const EntryCell cell = CellOfEntry(c.e);
    EXPECT_EQ(cell.page, c.page) << "entry " << c.e;
    EXPECT_EQ(cell.col, c.col) << "entry " << c.e;
    EXPECT_EQ(cell.row, c.row) << "entry " << c.e;
  }
  EXPECT_EQ(FirstOfPage(189), 1);
  EXPECT_EQ(FirstOfPage(190), 190);
  // Five full pages come before it: 5 * 189 + 1 = 946.
  EXPECT_EQ(FirstOfPage(1000), 946);
}

// The cut may take the file's number with it, as in BERNARDINE00. In the last case É takes two
// bytes in UTF-8, so a cut at eight bytes would split the second É.
TEST(ListedName, WithoutItsExtensionAndAtMostEightCharacters) {
  EXPECT_EQ(ListedName("DUPONT00.NOT"), "DUPONT00");
  EXPECT_EQ(ListedName("A.NOT"), "A");
  EXPECT_EQ(ListedName("BERNARDINE00.NOT"), "BERNARDI");
  EXPECT_EQ(ListedName(".NOT"), "");
  // A UTF-8 name on the disk: drawn in the screen's code page, cut by characters.
  EXPECT_EQ(ListedName("\xc3\x89LODIE\xc3\x89\xc3\x89\xc3\x89.NOT"), std::string(Cp("ÉLODIEÉÉ")));
}

// `s` is the selection before the key and `a` the one after. Left and Right move by a column of
// 27, the page keys by 189: Right from 80 would reach 107 and stops at 100, the count. Home and
// End stay within the page, so from 200 of 300 they give 190 and 300. Other keys change nothing.
TEST(TakeListKey, MovesClampedToTheList) {
  struct Case {
    int key, s, count, a;
  } cases[] = {
      {kKeyDown, 1, 5, 2},        {kKeyDown, 5, 5, 5},      {kKeyUp, 1, 5, 1},
      {kKeyUp, 3, 5, 2},          {kKeyRight, 1, 100, 28},  {kKeyRight, 80, 100, 100},
      {kKeyLeft, 28, 100, 1},     {kKeyPgDn, 1, 189, 189},  {kKeyPgDn, 1, 190, 190},
      {kKeyPgDn, 190, 190, 190},  {kKeyPgUp, 190, 190, 1},  {kKeyPgUp, 100, 190, 1},
      {kKeyHome, 200, 300, 190},  {kKeyHome, 5, 300, 1},    {kKeyEnd, 5, 300, 189},
      {kKeyEnd, 200, 300, 300},   {kKeyEnd, 190, 190, 190}, {kKeyCtrlHome, 250, 300, 1},
      {kKeyCtrlEnd, 2, 300, 300}, {'x', 4, 5, 4},           {kKeyF2, 4, 5, 4},
  };
  for (const Case& c : cases) {
    const KeyStep step = TakeListKey(c.key, c.s, c.count);
    EXPECT_EQ(step.selection, c.a) << "key " << c.key << " from " << c.s << " of " << c.count;
    EXPECT_EQ(step.action, ListAction::None) << "key " << c.key;
  }
  // Left on any entry of the first column selects the first.
  for (int s = 1; s <= 27; ++s) EXPECT_EQ(TakeListKey(kKeyLeft, s, 190).selection, 1) << s;
}

TEST(TakeListKey, Actions) {
  struct Case {
    int key;
    ListAction action;
  } cases[] = {
      {kKeyEnter, ListAction::Report}, {kKeyDel, ListAction::Delete}, {kKeyF1, ListAction::Guide},
      {'?', ListAction::Guide},        {kKeyEsc, ListAction::Quit},   {'Q', ListAction::Quit},
      {'q', ListAction::Quit},         {kKeyAltF4, ListAction::Quit}, {'H', ListAction::History},
      {'h', ListAction::History},      {'S', ListAction::Summary},    {'s', ListAction::Summary},
  };
  for (const Case& c : cases) {
    // Entry 3 of 5 has neighbours on both sides, so a move either way would be seen.
    const KeyStep step = TakeListKey(c.key, 3, 5);
    EXPECT_EQ(step.action, c.action) << "key " << c.key;
    EXPECT_EQ(step.selection, 3) << "key " << c.key;
  }
}

}  // namespace
}  // namespace zr
