#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "bounded_run.h"

namespace zr {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("zr-files-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Make(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string Folder() const { return dir_.string(); }
  fs::path dir_;
};

TEST_F(FilesTest, NamesAreFoundWhateverTheirCase) {
  Make("PLANOVIA.usi", "decoys");
  Make("planovia.apr", "texts");
  EXPECT_EQ(ReadFileBytes(Folder(), "planovia.usi").contents, "decoys");
  EXPECT_EQ(ReadFileBytes(Folder(), "Planovia.APR").contents, "texts");
  EXPECT_TRUE(FileCanBeRead(Folder(), "PLANOVIA.USI"));
  EXPECT_FALSE(FileCanBeRead(Folder(), ""));
  // A name that is not there resolves to itself, so creating it keeps the name as written.
  EXPECT_EQ(ResolveName(Folder(), "Nouveau.NOT"), Folder() + "/Nouveau.NOT");
}

TEST_F(FilesTest, SeveralSpellingsGiveTheFirstInSortedOrderWithOrWithoutAListing) {
  // Each spelling a lookup may meet: capitals there or not, a folder of the name that comes first.
  Make("dupont.not", "lower");
  Make("Dupont.not", "mixed");
  Make("MARTIN.NOT", "upper");
  Make("martin.not", "lower");
  Make("durand.not", "only");
  fs::create_directory(dir_ / "BERNARD.NOT");
  Make("bernard.NOT", "file");
  fs::create_symlink("durand.not", dir_ / "Lien.not");  // a link to a file counts as the file
  struct Case {
    const char* asked;
    const char* read;
  };
  const FolderListing listing = ListFolder(Folder());
  for (const Case& c :
       {Case{"DUPONT.NOT", "mixed"}, Case{"dupont.not", "lower"}, Case{"dUPONT.NOT", "mixed"},
        Case{"Martin.Not", "upper"}, Case{"martin.not", "lower"}, Case{"DURAND.NOT", "only"},
        Case{"Bernard.not", "file"}}) {
    EXPECT_EQ(ReadFileBytes(Folder(), c.asked).contents, c.read) << c.asked;
    EXPECT_EQ(ReadFileBytes(listing, c.asked).contents, c.read) << c.asked;
  }
  EXPECT_EQ(ResolveName(listing, "Nouveau.NOT"), Folder() + "/Nouveau.NOT");
  EXPECT_EQ(ReadFileBytes(listing, "absent.not").error, kDosFileNotFound);
  EXPECT_EQ(ReadFileBytes(listing, "").error, kDosFileNotFound);
}

TEST_F(FilesTest, PatternSearchIsCaseInsensitiveAndSkipsFolders) {
  Make("F1.PLV", "");
  Make("f2.plv", "");
  Make("M1.PLV", "");
  Make("F3.PLV.bak", "");
  fs::create_directory(dir_ / "F9.PLV");
  EXPECT_EQ(FindFiles(Folder(), "F*.PLV"), (std::vector<std::string>{"F1.PLV", "f2.plv"}));
  EXPECT_EQ(FindFiles(Folder(), "?1.plv"), (std::vector<std::string>{"F1.PLV", "M1.PLV"}));
  EXPECT_EQ(FindFiles(Folder(), "*.NOT"), std::vector<std::string>{});
  EXPECT_TRUE(MatchesPattern("*.*", "a.b"));
  EXPECT_FALSE(MatchesPattern("F*.PLV", "F1.PLVX"));
}

TEST_F(FilesTest, ErrorsBecomeDosNumbers) {
  EXPECT_EQ(ReadFileBytes(Folder(), "absent.txt").error, kDosFileNotFound);
  EXPECT_EQ(ReadFileBytes(Folder() + "/nofolder", "x.txt").error, kDosPathNotFound);
  Make("plain", "x");
  EXPECT_EQ(ReadFileBytes(Folder(), "plain/inside").error, kDosPathNotFound);
  fs::create_directory(dir_ / "sub");
  EXPECT_EQ(ReadFileBytes(Folder(), "sub").error, kDosAccessDenied);
  struct Case {
    int err, dos;
  };
  for (Case c : {Case{ENOENT, 2}, Case{ENOTDIR, 3}, Case{EACCES, 5}, Case{EIO, 100}})
    EXPECT_EQ(DosErrorFromErrno(c.err), c.dos) << "errno " << c.err;
}

// A FIFO or a link to a device under a data file's name is refused at once: opening a FIFO for
// reading would wait for a writer, and reading /dev/zero would never end.
TEST_F(FilesTest, OnlyRegularFilesAreReadAndNothingBlocks) {
  ASSERT_EQ(mkfifo((dir_ / "PLANOVIA.CFG").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir_ / "planovia.usi");
  fs::create_symlink("/dev/null", dir_ / "Planovia.APR");
  const std::string folder = Folder();
  struct Case {
    const char* name;                              // the special file
    int (*read)(const std::string&, const char*);  // gives the DOS error of one way of reading
  };
  const Case cases[] = {
      {"PLANOVIA.CFG",
       [](const std::string& f, const char* n) { return ReadFileBytes(f, n).error; }},
      {"PLANOVIA.CFG",
       [](const std::string& f, const char* n) { return ReadFileStart(f, n, 10).error; }},
      {"planovia.usi",
       [](const std::string& f, const char* n) { return ReadFileBytes(f, n).error; }},
      {"planovia.usi",
       [](const std::string& f, const char* n) { return ReadFileStart(f, n, 10).error; }},
      {"planovia.usi",
       [](const std::string& f, const char* n) { return ReadFileAtPath(f + "/" + n).error; }},
      {"Planovia.APR",
       [](const std::string& f, const char* n) { return ReadFileBytes(f, n).error; }},
      {"PLANOVIA.CFG", [](const std::string& f,
                          const char* n) { return FileCanBeRead(f, n) ? 0 : kDosAccessDenied; }},
  };
  for (const Case& c : cases) {
    const int status = test::RunBounded([&] { return c.read(folder, c.name); }, 2.0);
    EXPECT_EQ(status, kDosAccessDenied) << c.name << " (-1: it blocked)";
  }
  // A link to a regular file is read through as before.
  Make("real.cfg", "A5 60 5NNN");
  fs::create_symlink(dir_ / "real.cfg", dir_ / "link.cfg");
  EXPECT_EQ(ReadFileBytes(folder, "LINK.CFG").contents, "A5 60 5NNN");
}

// Reads are bounded: a file longer than the limit is refused whole; the start of a file is one
// read of at most the count asked.
TEST_F(FilesTest, ReadsAreBounded) {
  Make("big.usi", std::string(kDataFileLimit + 1, 'x'));
  Make("fits.usi", std::string(kDataFileLimit, 'y'));
  Make("PLANOVIA.CFG", "A5 60 5NNNand more that is not read");
  FileResult big = ReadFileBytes(Folder(), "big.usi");
  EXPECT_EQ(big.error, kDosInvalidData);
  EXPECT_TRUE(big.contents.empty());
  EXPECT_EQ(ReadFileBytes(Folder(), "fits.usi").contents.size(), kDataFileLimit);
  EXPECT_EQ(ReadFileBytes(Folder(), "PLANOVIA.CFG", 9).error, kDosInvalidData);
  FileResult start = ReadFileStart(Folder(), "planovia.cfg", 10);
  EXPECT_EQ(start.error, kDosOk);
  EXPECT_EQ(start.contents, "A5 60 5NNN");
  Make("short.cfg", "A5");
  EXPECT_EQ(ReadFileStart(Folder(), "short.cfg", 10).contents, "A5");
  EXPECT_EQ(ReadFileStart(Folder(), "absent.cfg", 10).error, kDosFileNotFound);
}

TEST_F(FilesTest, AtomicReplaceLeavesOldOrNewAndNoTemporary) {
  Make("DUPONT01.NOT", "old line");
  ASSERT_EQ(ReplaceFileAtomically(Folder(), "dupont01.not", "new line"), kDosOk);
  // The file found case-insensitively is the one replaced; no second file appears.
  EXPECT_EQ(ReadFileBytes(Folder(), "DUPONT01.NOT").contents, "new line");
  EXPECT_EQ(FindFiles(Folder(), "*"), std::vector<std::string>{"DUPONT01.NOT"});
  // A folder that cannot be written keeps the old file and reports the error.
  chmod(Folder().c_str(), 0555);
  EXPECT_EQ(test::RunUnprivileged(
                [this] { return ReplaceFileAtomically(Folder(), "DUPONT01.NOT", "lost"); }),
            kDosAccessDenied);
  chmod(Folder().c_str(), 0700);
  EXPECT_EQ(ReadFileBytes(Folder(), "DUPONT01.NOT").contents, "new line");
  EXPECT_EQ(ReplaceFileAtomically(Folder() + "/missing", "X.NOT", "x"), kDosPathNotFound);
}

TEST_F(FilesTest, ExclusiveCreationNeverReplacesAndLeavesNoTemporary) {
  ASSERT_EQ(CreateFileExclusively(Folder(), "AB00.NOT", "first"), kDosOk);
  EXPECT_EQ(CreateFileExclusively(Folder(), "AB00.NOT", "second"), kDosFileExists);
  EXPECT_EQ(CreateFileExclusively(Folder(), "ab00.not", "third"), kDosFileExists)
      << "a name taken in another case is taken";
  EXPECT_EQ(ReadFileBytes(Folder(), "AB00.NOT").contents, "first");
  // An existing file that cannot be read is still taken, and so is a dangling link.
  Make("AB01.NOT", "secret");
  chmod((dir_ / "AB01.NOT").c_str(), 0);
  EXPECT_EQ(CreateFileExclusively(Folder(), "AB01.NOT", "x"), kDosFileExists);
  fs::create_symlink(dir_ / "nowhere", dir_ / "AB02.NOT");
  EXPECT_EQ(CreateFileExclusively(Folder(), "AB02.NOT", "x"), kDosFileExists);
  EXPECT_FALSE(fs::exists(dir_ / "nowhere")) << "the link is not followed";
  EXPECT_EQ(CreateFileExclusively(Folder() + "/missing", "X.NOT", "x"), kDosPathNotFound);
  EXPECT_EQ(CreateFileExclusively(Folder(), "", "x"), kDosFileNotFound);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"AB00.NOT", "AB01.NOT", "AB02.NOT"}));
  struct stat st {};
  ASSERT_EQ(stat((dir_ / "AB00.NOT").c_str(), &st), 0);
  EXPECT_EQ(st.st_nlink, 1u) << "the temporary link is gone";
  EXPECT_EQ(std::string(DosErrorText(kDosFileExists)), "file exists");
}

TEST_F(FilesTest, ExclusiveCreationInAReadOnlyFolderIsRefused) {
  chmod(dir_.c_str(), 0555);
  // As an ordinary user, since the superuser writes anywhere.
  EXPECT_EQ(
      test::RunUnprivileged([this] { return CreateFileExclusively(Folder(), "AB00.NOT", "x"); }),
      kDosAccessDenied);
  chmod(dir_.c_str(), 0755);
  EXPECT_FALSE(fs::exists(dir_ / "AB00.NOT"));
}

// The names of files written (closed after writing) in `folder` while `body` runs.
template <typename Body>
std::set<std::string> NamesWrittenDuring(const fs::path& folder, Body body) {
  std::set<std::string> names;
  const int watch = inotify_init1(IN_NONBLOCK);
  EXPECT_GE(watch, 0);
  EXPECT_GE(inotify_add_watch(watch, folder.c_str(), IN_MODIFY | IN_CLOSE_WRITE), 0);
  body();
  alignas(inotify_event) char buffer[16384];
  ssize_t got = 0;
  while ((got = read(watch, buffer, sizeof buffer)) > 0) {
    for (char* at = buffer; at < buffer + got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(at);
      if (event->len > 0) names.insert(event->name);
      at += sizeof(inotify_event) + event->len;
    }
  }
  close(watch);
  return names;
}

TEST_F(FilesTest, ReplacedAndCreatedFilesAreWrittenWithoutANameWhereTheFileSystemAllows) {
  const int probe = open(dir_.c_str(), O_TMPFILE | O_WRONLY, 0600);
  if (probe < 0) GTEST_SKIP() << "this file system has no anonymous files";
  close(probe);
  Make("DUPONT01.NOT", "old line");
  const mode_t saved = umask(027);
  std::set<std::string> written = NamesWrittenDuring(dir_, [this] {
    EXPECT_EQ(ReplaceFileAtomically(Folder(), "DUPONT01.NOT", "new line"), kDosOk);
    EXPECT_EQ(CreateFileExclusively(Folder(), "DUPONT02.NOT", "first line"), kDosOk);
  });
  umask(saved);
  // A session killed while writing leaves no temporary: no file was written under a name of the
  // folder (an anonymous file may be reported under a name of the file system's own, "#12345").
  for (const std::string& name : written)
    EXPECT_EQ(name.find(".NOT"), std::string::npos) << "written under a name: " << name;
  EXPECT_EQ(ReadFileBytes(Folder(), "DUPONT01.NOT").contents, "new line");
  EXPECT_EQ(ReadFileBytes(Folder(), "DUPONT02.NOT").contents, "first line");
  EXPECT_EQ(FindFiles(Folder(), "*"), (std::vector<std::string>{"DUPONT01.NOT", "DUPONT02.NOT"}));
  // The permissions of a new file under the umask, as before.
  for (const char* name : {"DUPONT01.NOT", "DUPONT02.NOT"}) {
    struct stat st {};
    ASSERT_EQ(stat((dir_ / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u) << name;
    EXPECT_EQ(st.st_nlink, 1u) << name;
  }
}

TEST_F(FilesTest, OnlyOurOwnStaleTemporariesAreRemoved) {
  const time_t now = time(nullptr);
  auto age = [this, now](const std::string& name, int seconds) {
    const timespec when[2] = {{now - seconds, 0}, {now - seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir_ / name).c_str(), when, AT_SYMLINK_NOFOLLOW), 0) << name;
  };
  struct Case {
    const char* name;
    int ageSeconds;
    bool removed;
  } cases[] = {
      {"DUPONT00.NOT.tmpAb12Cd", 120, true},    // a killed rewrite of a results file
      {"martin03.not.tmp9zZ0aq", 61, true},     // in the case the folder has it
      {"PLANOVIA.CFG.tmpQ1w2E3", 3600, true},   // a killed rewrite of the configuration
      {"DUPONT01.NOT.tmpAb12Cd", 5, false},     // fresh: perhaps a classmate's rewrite at work
      {"DUPONT00.NOT.tmpAb12C", 120, false},    // five letters
      {"DUPONT00.NOT.tmpAb12Cde", 120, false},  // seven
      {"DUPONT00.NOT.tmpAb-2Cd", 120, false},   // not a letter or a digit
      {"DUPONT00.NOT.TMPAb12Cd", 120, false},   // not the mark we write
      {"DUPONT00.NOT.bakAb12Cd", 120, false},
      {"notes.txt.tmpAb12Cd", 120, false},  // a temporary, but not of a file of ours
      {"F01.PLV.tmpAb12Cd", 120, false},
      {"DUPONT00.NOT", 120, false},
  };
  for (const Case& c : cases) {
    Make(c.name, "x");
    age(c.name, c.ageSeconds);
  }
  // A folder and a link named like ours are no temporaries; the link's old target stays.
  fs::create_directory(dir_ / "LEROY00.NOT.tmpAb12Cd");
  age("LEROY00.NOT.tmpAb12Cd", 120);
  Make("target", "kept");
  age("target", 120);
  fs::create_symlink(dir_ / "target", dir_ / "ZOE00.NOT.tmpAb12Cd");
  age("ZOE00.NOT.tmpAb12Cd", 120);

  EXPECT_EQ(RemoveStaleTemporaries(Folder(), {"*.NOT", "PLANOVIA.CFG"}, 60), 3);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir_ / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(dir_ / "LEROY00.NOT.tmpAb12Cd"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "ZOE00.NOT.tmpAb12Cd"));
  EXPECT_TRUE(fs::exists(dir_ / "target"));
  EXPECT_EQ(RemoveStaleTemporaries(Folder() + "/missing", {"*.NOT"}, 60), 0);
}

TEST_F(FilesTest, DeleteReportsMissingFiles) {
  Make("A.NOT", "x");
  EXPECT_EQ(DeleteFileNamed(Folder(), "a.not"), kDosOk);
  EXPECT_EQ(DeleteFileNamed(Folder(), "a.not"), kDosFileNotFound);
}

}  // namespace
}  // namespace zr
