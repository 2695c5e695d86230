// The Windows file code keeps the guarantees of the Linux one: atomic replacement under readers,
// one winner among simultaneous exclusive creations, regular files only, the read bound, names
// with accents through UTF-16, listed files known by their identity.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/folder_entries.h"
#include "windows_fixture.h"

namespace zr {
namespace {

TEST(WindowsFiles, ReaderSeesTheOldFileOrTheNewNeverAPart) {
  test::WindowsFolder folder("replace");
  const std::string small(100'000, 'b'), large(300'000, 'a');
  ASSERT_EQ(ReplaceFileAtomically(folder.path(), "PUPIL01.NOT", large), kDosOk);
  std::atomic<bool> done{false};
  std::atomic<int> reads{0}, torn{0};
  std::thread reader([&] {
    while (!done) {
      const FileResult r = ReadFileBytes(folder.path(), "PUPIL01.NOT");
      if (r.error != kDosOk || (r.contents != small && r.contents != large)) ++torn;
      ++reads;
      // A reader reads the file and lets it go (RELEVO reads each file once): Windows lets no
      // one rename over a file while it is open.
      Sleep(1);
    }
  });
  for (int i = 0; i < 100; ++i)
    ASSERT_EQ(ReplaceFileAtomically(folder.path(), "PUPIL01.NOT", i % 2 ? large : small), kDosOk);
  done = true;
  reader.join();
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(torn.load(), 0);
  EXPECT_EQ(ReadFileBytes(folder.path(), "pupil01.not").contents, large);
  // No temporary is left behind.
  EXPECT_EQ(test::StoredNames(folder.path()), std::vector<std::wstring>{L"PUPIL01.NOT"});
}

TEST(WindowsFiles, OneOfSimultaneousExclusiveCreationsWins) {
  test::WindowsFolder folder("create");
  for (int round = 0; round < 20; ++round) {
    const std::string name = "RACE" + std::to_string(round) + ".NOT";
    constexpr int kWriters = 8;
    std::atomic<int> ready{0};
    std::vector<int> results(kWriters, -1);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
      writers.emplace_back([&, w] {
        ++ready;
        while (ready < kWriters) {
        }
        results[w] = CreateFileExclusively(folder.path(), name, "writer " + std::to_string(w));
      });
    }
    for (std::thread& t : writers) t.join();
    int winner = -1, wins = 0;
    for (int w = 0; w < kWriters; ++w) {
      if (results[w] == kDosOk) {
        ++wins;
        winner = w;
      } else {
        EXPECT_EQ(results[w], kDosFileExists) << name;
      }
    }
    ASSERT_EQ(wins, 1) << name;
    EXPECT_EQ(ReadFileBytes(folder.path(), name).contents, "writer " + std::to_string(winner));
  }
  // A name taken in another case of letters is taken too.
  EXPECT_EQ(CreateFileExclusively(folder.path(), "race0.not", "late"), kDosFileExists);
  EXPECT_EQ(test::StoredNames(folder.path()).size(), 20u);
}

TEST(WindowsFiles, OnlyRegularFilesWithinTheBoundAreRead) {
  test::WindowsFolder folder("regular");
  CreateDirectoryW(WideName(folder.path() + "/SUB.PLV").c_str(), nullptr);
  ASSERT_EQ(ReplaceFileAtomically(folder.path(), "FULL.PLV", std::string(kDataFileLimit, 'x')),
            kDosOk);
  ASSERT_EQ(ReplaceFileAtomically(folder.path(), "OVER.PLV", std::string(kDataFileLimit + 1, 'x')),
            kDosOk);
  const struct {
    std::string path;
    int error;
    std::size_t size;
  } kCases[] = {
      {folder.path() + "/FULL.PLV", kDosOk, kDataFileLimit},
      {folder.path() + "/OVER.PLV", kDosInvalidData, 0},
      {folder.path() + "/SUB.PLV", kDosAccessDenied, 0},
      {"NUL", kDosAccessDenied, 0},
      {folder.path() + "/MISSING.PLV", kDosFileNotFound, 0},
      {folder.path() + "/NOWHERE/MISSING.PLV", kDosPathNotFound, 0},
  };
  for (const auto& c : kCases) {
    const FileResult r = ReadFileAtPath(c.path);
    EXPECT_EQ(r.error, c.error) << c.path;
    EXPECT_EQ(r.contents.size(), c.size) << c.path;
  }
  EXPECT_EQ(FindFiles(folder.path(), "*.PLV"), (std::vector<std::string>{"FULL.PLV", "OVER.PLV"}));
}

TEST(WindowsFiles, NamesWithAccentsPassThroughUtf16) {
  // A pupil folder under "Mes documents" whose name holds accents, and a file name with one.
  test::WindowsFolder folder("Mes documents");
  const std::string pupil = folder.path() + "/Élève Zoé";
  ASSERT_TRUE(CreateDirectoryW(WideName(pupil).c_str(), nullptr));
  ASSERT_EQ(ReplaceFileAtomically(pupil, "DUPONT01.NOT", "notes"), kDosOk);
  ASSERT_EQ(CreateFileExclusively(pupil, "Reçu.txt", "reçu"), kDosOk);
  EXPECT_EQ(test::StoredNames(pupil),
            (std::vector<std::wstring>{L"DUPONT01.NOT", L"Re\u00e7u.txt"}));
  EXPECT_EQ(ReadFileBytes(pupil, "dupont01.not").contents, "notes");
  EXPECT_EQ(FindFiles(pupil, "*.txt"), std::vector<std::string>{"Reçu.txt"});
  const std::vector<FolderEntry> listed = ListRegularFiles(pupil, "*.*");
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[1].name, "Reçu.txt");
  EXPECT_EQ(ReadListedFile(pupil, listed[1], 100).contents, "reçu");
}

TEST(WindowsFiles, ListedFileIsDeletedOnlyWhileItIsTheOneListed) {
  test::WindowsFolder folder("entries");
  ASSERT_EQ(ReplaceFileAtomically(folder.path(), "A.NOT", "first"), kDosOk);
  ASSERT_EQ(ReplaceFileAtomically(folder.path(), "B.NOT", "second"), kDosOk);
  CreateDirectoryW(WideName(folder.path() + "/C.NOT").c_str(), nullptr);
  const std::vector<FolderEntry> listed = ListRegularFiles(folder.path(), "*.NOT");
  ASSERT_EQ(listed.size(), 2u);  // the folder is no file
  EXPECT_EQ(ReadListedFile(folder.path(), listed[0], 3).error, kDosInvalidData);
  // A.NOT replaced since the listing: another file, which the deletion leaves alone.
  ASSERT_EQ(ReplaceFileAtomically(folder.path(), "A.NOT", "rewritten"), kDosOk);
  EXPECT_EQ(DeleteListedFile(folder.path(), listed[0]), kDosFileNotFound);
  EXPECT_EQ(ReadFileBytes(folder.path(), "A.NOT").contents, "rewritten");
  EXPECT_EQ(DeleteListedFile(folder.path(), listed[1]), kDosOk);
  EXPECT_EQ(ReadFileBytes(folder.path(), "B.NOT").error, kDosFileNotFound);
}

}  // namespace
}  // namespace zr
