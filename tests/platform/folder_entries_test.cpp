// The listing, read and deletion of listed regular files: folders and links named like results
// files are never listed, a read reaches the regular file of the listed name, and a deletion the
// listed file or nothing.
#include "platform/folder_entries.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

class FolderEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("zr-entries-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "class");
    fs::create_directories(root_ / "elsewhere");
  }
  void TearDown() override { fs::remove_all(root_); }
  void Make(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  std::string Folder() const { return (root_ / "class").string(); }
  fs::path In(const std::string& name) const { return root_ / "class" / name; }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const FolderEntry& e : ListRegularFiles(Folder(), "*.NOT")) names.push_back(e.name);
    return names;
  }
  fs::path root_;
};

TEST_F(FolderEntriesTest, OnlyRegularFilesAreListedAndFullNamesKept) {
  Make(In("DUPONT00.NOT"), "a");
  Make(In("a-rather-long-name-of-a-pupil.not"), "b");
  Make(In("notes.txt"), "c");
  fs::create_directory(In("X.NOT"));
  Make(root_ / "elsewhere" / "TARGET.NOT", "outside");
  fs::create_symlink(root_ / "elsewhere" / "TARGET.NOT", In("LINK.NOT"));
  fs::create_symlink(In("DUPONT00.NOT"), In("INSIDE.NOT"));
  fs::create_symlink(root_ / "nowhere", In("DANGLING.NOT"));
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"DUPONT00.NOT", "a-rather-long-name-of-a-pupil.not"}));
}

TEST_F(FolderEntriesTest, AMissingFolderListsNothing) {
  EXPECT_TRUE(ListRegularFiles((root_ / "none").string(), "*.NOT").empty());
}

TEST_F(FolderEntriesTest, DeletionRemovesExactlyTheListedFile) {
  Make(In("a.NOT"), "small");
  Make(In("A.NOT"), "capital");
  const std::vector<FolderEntry> listed = ListRegularFiles(Folder(), "*.NOT");
  ASSERT_EQ(listed.size(), 2u);
  ASSERT_EQ(listed[1].name, "a.NOT");
  EXPECT_EQ(DeleteListedFile(Folder(), listed[1]), kDosOk);
  EXPECT_FALSE(fs::exists(In("a.NOT")));
  EXPECT_TRUE(fs::exists(In("A.NOT")));
  // Gone already: nothing else of a similar name is taken instead.
  EXPECT_EQ(DeleteListedFile(Folder(), listed[1]), kDosFileNotFound);
  EXPECT_TRUE(fs::exists(In("A.NOT")));
}

TEST_F(FolderEntriesTest, AFileReplacedAfterTheListingIsLeftAlone) {
  Make(In("DUPONT00.NOT"), "first");
  const FolderEntry listed = ListRegularFiles(Folder(), "*.NOT").at(0);
  // A link put in the listed file's place: neither the link nor its target goes.
  fs::remove(In("DUPONT00.NOT"));
  Make(root_ / "elsewhere" / "KEEP.NOT", "outside");
  fs::create_symlink(root_ / "elsewhere" / "KEEP.NOT", In("DUPONT00.NOT"));
  EXPECT_EQ(DeleteListedFile(Folder(), listed), kDosFileNotFound);
  EXPECT_EQ(ReadListedFile(Folder(), listed, 100).error, kDosFileNotFound);
  EXPECT_TRUE(fs::is_symlink(In("DUPONT00.NOT")));
  EXPECT_TRUE(fs::exists(root_ / "elsewhere" / "KEEP.NOT"));
  // Another regular file of the same name is not the listed one either.
  fs::remove(In("DUPONT00.NOT"));
  Make(In("DUPONT00.NOT"), "another");
  EXPECT_EQ(DeleteListedFile(Folder(), listed), kDosFileNotFound);
  EXPECT_TRUE(fs::exists(In("DUPONT00.NOT")));
  // A read, though, takes the regular file of that name as it is now: a results file rewritten
  // since the listing is read, not called unreadable.
  const EntryRead now = ReadListedFile(Folder(), listed, 100);
  EXPECT_EQ(now.error, kDosOk);
  EXPECT_EQ(now.contents, "another");
}

TEST_F(FolderEntriesTest, ReadsTheListedFileUpToALimit) {
  Make(In("DUPONT00.NOT"), "0123456789");
  const FolderEntry listed = ListRegularFiles(Folder(), "*.NOT").at(0);
  EntryRead whole = ReadListedFile(Folder(), listed, 10);
  EXPECT_EQ(whole.error, kDosOk);
  EXPECT_EQ(whole.contents, "0123456789");
  EXPECT_EQ(ReadListedFile(Folder(), listed, 9).error, kDosInvalidData);
}

TEST_F(FolderEntriesTest, NamesWithAPathAreRefused) {
  Make(root_ / "elsewhere" / "X.NOT", "outside");
  FolderEntry escaping{"../elsewhere/X.NOT", 0, 0};
  EXPECT_EQ(DeleteListedFile(Folder(), escaping), kDosInvalidName);
  EXPECT_EQ(ReadListedFile(Folder(), escaping, 100).error, kDosInvalidName);
  EXPECT_EQ(DeleteListedFile(Folder(), {"..", 0, 0}), kDosInvalidName);
  EXPECT_TRUE(fs::exists(root_ / "elsewhere" / "X.NOT"));
}

}  // namespace
}  // namespace zr
