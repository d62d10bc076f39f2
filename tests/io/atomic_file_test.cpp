#include "io/atomic_file.h"
#include "io/save_note.h"

#include <dirent.h>
#include <limits.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The usual umask for one test, whatever the test runner's is.
struct UsualUmask {
  mode_t previous = umask(022);
  ~UsualUmask() { umask(previous); }
};

TEST(WriteFileAtomically, NewFileGetsTheUsualPermissions) {
  ScratchDirectory dir;
  std::string path = dir.File("out.bin");
  UsualUmask usual;
  const Bytes data = {7};
  ASSERT_TRUE(WriteFileAtomically(path.c_str(), data.data(), data.size()));
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
}

// The mode of the file at `path`, without its type bits; 0 when there is none.
mode_t ModeOf(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// A file the player made private, or shared with a group, stays so once replaced; set-id
// bits are not handed on to the new content.
TEST(WriteFileAtomically, ReplacementKeepsThePermissionBits) {
  const struct {
    mode_t before, after;
  } cases[] = {{0600, 0600}, {0640, 0640}, {0604, 0604}, {0755, 0755}, {0400, 0400}, {04755, 0755}};
  UsualUmask usual;
  for (const auto& c : cases) {
    ScratchDirectory dir;
    std::string path = dir.File("private.qrx");
    WriteBytes(path, {1});
    ASSERT_EQ(chmod(path.c_str(), c.before), 0);
    const Bytes fresh = {2, 3};
    EXPECT_TRUE(WriteFileAtomically(path.c_str(), fresh.data(), fresh.size()));
    EXPECT_EQ(ModeOf(path), c.after) << std::oct << c.before;
    EXPECT_EQ(ReadBytes(path), fresh);
  }
}

TEST(WriteFileAtomically, ReplacementKeepsTheOwnerWhereTheSystemAllows) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  ScratchDirectory dir;
  std::string path = dir.File("theirs.qrx");
  WriteBytes(path, {1});
  const uid_t owner = 4321;
  const gid_t group = 4322;
  ASSERT_EQ(chown(path.c_str(), owner, group), 0);
  const Bytes fresh = {2};
  ASSERT_TRUE(WriteFileAtomically(path.c_str(), fresh.data(), fresh.size()));
  struct stat info;
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, owner);
  EXPECT_EQ(info.st_gid, group);
}

// A folder tree of files and symbolic links for the cases below, each entry relative to
// the scratch directory: a link when `link` is set, else a file holding {9}.
struct TreeEntry {
  const char* path;
  const char* link;
};

void MakeTree(const ScratchDirectory& dir, std::initializer_list<TreeEntry> entries) {
  for (const TreeEntry& entry : entries) {
    std::string path = dir.File(entry.path);
    for (size_t slash = path.find('/', dir.path().size() + 1); slash != std::string::npos;
         slash = path.find('/', slash + 1))
      mkdir(path.substr(0, slash).c_str(), 0700);
    if (!entry.link) {
      WriteBytes(path, {9});
      ASSERT_EQ(chmod(path.c_str(), 0600), 0) << path;
    } else if (entry.link[0] == '@') {  // "@name": absolute, to that name in the directory
      ASSERT_EQ(symlink(dir.File(entry.link + 1).c_str(), path.c_str()), 0) << path;
    } else {
      ASSERT_EQ(symlink(entry.link, path.c_str()), 0) << path;
    }
  }
}

// Every entry of the tree with what it is: "path -> link" for a link, else "path".
std::vector<std::string> TreeListing(const std::string& root, const std::string& prefix = "") {
  std::vector<std::string> listing;
  if (DIR* folder = opendir(root.c_str())) {
    while (const dirent* entry = readdir(folder)) {
      std::string name = entry->d_name;
      if (name == "." || name == "..") continue;
      std::string path = root + "/" + name;
      struct stat info;
      if (lstat(path.c_str(), &info) != 0) continue;
      if (S_ISLNK(info.st_mode)) {
        char text[PATH_MAX];
        ssize_t length = readlink(path.c_str(), text, sizeof text - 1);
        listing.push_back(prefix + name + " -> " + std::string(text, size_t(length > 0 ? length : 0)));
      } else if (S_ISDIR(info.st_mode)) {
        std::vector<std::string> inner = TreeListing(path, prefix + name + "/");
        listing.push_back(prefix + name + "/");
        listing.insert(listing.end(), inner.begin(), inner.end());
      } else {
        listing.push_back(prefix + name);
      }
    }
    closedir(folder);
  }
  std::sort(listing.begin(), listing.end());
  return listing;
}

// A chosen path that is a link stays a link: the file at the end of its chain is replaced
// in its own folder and keeps its mode, and nothing else in the tree changes.
TEST(WriteFileAtomically, WritesThroughSymbolicLinksToTheFileTheyName) {
  const struct {
    const char* name;
    std::initializer_list<TreeEntry> tree;
    const char* chosen;   // the path written to
    const char* written;  // the file that must hold the new bytes
  } cases[] = {
      {"relative link", {{"real.qrx", nullptr}, {"chosen.qrx", "real.qrx"}}, "chosen.qrx", "real.qrx"},
      {"absolute link", {{"real.qrx", nullptr}, {"chosen.qrx", "@real.qrx"}}, "chosen.qrx", "real.qrx"},
      {"link into another folder",
       {{"saves/real.qrx", nullptr}, {"desk/chosen.qrx", "../saves/real.qrx"}},
       "desk/chosen.qrx",
       "saves/real.qrx"},
      // The second link's text counts from its own folder, not from the chosen path's.
      {"chain of links",
       {{"a/real.qrx", nullptr}, {"real.qrx", nullptr}, {"a/hop.qrx", "real.qrx"}, {"chosen.qrx", "a/hop.qrx"}},
       "chosen.qrx",
       "a/real.qrx"},
      {"link to a missing file",
       {{"saves/keep", nullptr}, {"chosen.qrx", "saves/new.qrx"}},
       "chosen.qrx",
       "saves/new.qrx"},
  };
  UsualUmask usual;
  for (const auto& c : cases) {
    ScratchDirectory dir;
    MakeTree(dir, c.tree);
    std::vector<std::string> expected = TreeListing(dir.path());
    const bool created = access(dir.File(c.written).c_str(), F_OK) != 0;
    if (created) expected.push_back(c.written);
    std::sort(expected.begin(), expected.end());
    const Bytes fresh = {4, 5, 6};
    EXPECT_TRUE(WriteFileAtomically(dir.File(c.chosen).c_str(), fresh.data(), fresh.size())) << c.name;
    EXPECT_EQ(ReadBytes(dir.File(c.written)), fresh) << c.name;
    EXPECT_EQ(ModeOf(dir.File(c.written)), created ? 0644u : 0600u) << c.name;
    EXPECT_EQ(TreeListing(dir.path()), expected) << c.name;
  }
}

// A link that leads nowhere writable, or round in a circle, writes nothing and is kept.
TEST(WriteFileAtomically, LinksThatNameNoFileWriteNothing) {
  const struct {
    const char* name;
    std::initializer_list<TreeEntry> tree;
  } cases[] = {
      {"into a missing folder", {{"chosen.qrx", "absent/real.qrx"}}},
      {"in a circle", {{"b.qrx", "chosen.qrx"}, {"chosen.qrx", "b.qrx"}}},
      {"to itself", {{"chosen.qrx", "chosen.qrx"}}},
      {"to a folder", {{"saves/keep", nullptr}, {"chosen.qrx", "saves"}}},
  };
  for (const auto& c : cases) {
    ScratchDirectory dir;
    MakeTree(dir, c.tree);
    const std::vector<std::string> before = TreeListing(dir.path());
    const Bytes fresh = {4};
    EXPECT_FALSE(WriteFileAtomically(dir.File("chosen.qrx").c_str(), fresh.data(), fresh.size())) << c.name;
    EXPECT_EQ(TreeListing(dir.path()), before) << c.name;
  }
}

TEST(WriteFileAtomically, FailedPathsWriteNothing) {
  ScratchDirectory dir;
  const Bytes fresh(100, 1);
  EXPECT_FALSE(WriteFileAtomically(dir.File("no/such/dir.bin").c_str(), fresh.data(), fresh.size()));
  EXPECT_FALSE(WriteFileAtomically("", fresh.data(), fresh.size()));
  // 5000 characters are more than a file name may have on common systems.
  std::string longPath = dir.File(std::string(5000, 'n').c_str());
  EXPECT_FALSE(WriteFileAtomically(longPath.c_str(), fresh.data(), fresh.size()));
  // A directory in the way: the temporary is written, the rename fails.
  std::string folder = dir.File("folder");
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  EXPECT_FALSE(WriteFileAtomically(folder.c_str(), fresh.data(), fresh.size()));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"folder"});
}

// Stands in for a full disk: the kernel refuses to grow any file past a few bytes.
TEST(WriteFileAtomically, FailedWriteLeavesTheOldFileAndNoTemporary) {
  ScratchDirectory dir;
  std::string path = dir.File("keep.bin");
  const Bytes old = {9, 9, 9}, fresh(100, 1);
  WriteBytes(path, old);
  struct rlimit previous;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  struct rlimit small = previous;
  // Only the soft limit drops, since an unprivileged process could not raise the hard one again.
  // Ten bytes is below the 100 being written.
  small.rlim_cur = 10;
  // By default SIGXFSZ would kill the test process; ignored, it lets the write fail with EFBIG
  // instead.
  auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool written = WriteFileAtomically(path.c_str(), fresh.data(), fresh.size());
  setrlimit(RLIMIT_FSIZE, &previous);
  signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.bin"});
}

TEST(WriteFileAtomically, UnwritableFolderLeavesTheOldFile) {
  ScratchDirectory dir;
  std::string path = dir.File("keep.bin");
  const Bytes old = {9, 9, 9}, fresh(100, 1);
  WriteBytes(path, old);
  // Mode 0500 forbids new names in the folder but leaves keep.bin itself writable, so a fallback
  // that wrote straight into the old file would be caught by the content check.
  ASSERT_EQ(chmod(dir.path().c_str(), 0500), 0);
  if (access(dir.path().c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind for root";
  EXPECT_FALSE(WriteFileAtomically(path.c_str(), fresh.data(), fresh.size()));
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.bin"});
}

}  // namespace

namespace {

// The pid of a process that has ended and been reaped.
long DeadPid() {
  pid_t child = fork();
  // _exit skips the exit handlers and buffered output copied from the parent. The waitpid below
  // matters as well: a child not yet reaped still owns its pid and would look alive.
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return long(child);
}

std::string Temporary(const char* name, long pid, unsigned serial) {
  char text[128];
  std::snprintf(text, sizeof text, "%s.tmp%ld-%x", name, pid, serial);
  return text;
}

TEST(RemoveStaleTemporaryFiles, RemovesOnlyRegularTemporariesOfEndedWriters) {
  ScratchDirectory dir;
  const long dead = DeadPid(), live = long(getpid());
  const std::vector<std::string> stale = {Temporary("autosave.qrx", dead, 0x1a2b),
                                          Temporary("settings.dat", dead, 7)};
  // These must survive: a live writer, a missing or non-numeric pid, an empty or upper-case
  // serial, text after the serial, or a base name that is not on the list.
  const std::vector<std::string> kept = {
      Temporary("autosave.qrx", live, 3),  // its writer still runs
      Temporary("autosave.qrx", 1, 3),     // init runs, and may not be signalled
      "autosave.qrx",
      "autosave.qrx.tmp",
      "autosave.qrx.tmp-1",
      "autosave.qrx.tmpx-1",
      Temporary("autosave.qrx", dead, 0) + ".bak",
      Temporary("autosave.qrx", dead, 0) + "g",
      std::string("autosave.qrx.tmp") + std::to_string(dead) + "-",
      std::string("autosave.qrx.tmp") + std::to_string(dead) + "-1A",
      Temporary("xautosave.qrx", dead, 1),
      Temporary("other.dat", dead, 1),
  };
  for (const std::vector<std::string>* names : {&stale, &kept})
    for (const std::string& name : *names) WriteBytes(dir.File(name.c_str()), {1, 2});
  // A link and a folder of the pattern are no files of ours: neither they nor what the
  // link points to go.
  const std::string link = Temporary("autosave.qrx", dead, 0xdead);
  const std::string folder = Temporary("settings.dat", dead, 0xf);
  ASSERT_EQ(symlink(dir.File("autosave.qrx").c_str(), dir.File(link.c_str()).c_str()), 0);
  ASSERT_EQ(mkdir(dir.File(folder.c_str()).c_str(), 0700), 0);

  std::string directory = dir.path() + "/";
  EXPECT_EQ(RemoveStaleTemporaryFiles(directory.c_str(), {"autosave.qrx", "settings.dat"}), 2);

  std::vector<std::string> expected = kept;
  expected.push_back(link);
  expected.push_back(folder);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.Entries(), expected);
  EXPECT_EQ(ReadBytes(dir.File("autosave.qrx")), Bytes({1, 2}));
}

TEST(RemoveStaleTemporaryFiles, RemovesWhatAWriterKilledInTheMiddleOfAWriteLeft) {
  ScratchDirectory dir;
  const std::string autosave = dir.File("autosave.qrx");
  pid_t writer = fork();
  if (writer == 0) {
    // The file size limit ends the writer with SIGXFSZ in its first write.
    rlimit noCore{0, 0}, tiny{1, 1};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &tiny);
    // An ignored signal stays ignored across fork, and the write would then fail and clean up
    // instead of dying halfway.
    signal(SIGXFSZ, SIG_DFL);
    const Bytes data(4096, 9);
    WriteFileAtomically(autosave.c_str(), data.data(), data.size());
    // Reached only if the signal did not come, in which case the WIFSIGNALED check fails the test.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(dir.Entries().size(), 1u);  // the temporary it left
  EXPECT_EQ(RemoveStaleTemporaryFiles((dir.path() + "/").c_str(), {"autosave.qrx"}), 1);
  EXPECT_TRUE(dir.Entries().empty());
}

TEST(RemoveStaleTemporaryFiles, MissingFolderRemovesNothing) {
  EXPECT_EQ(RemoveStaleTemporaryFiles("/nonexistent-quorix-folder/", {"autosave.qrx"}), 0);
}

}  // namespace

namespace {

// A save's note, beside the autosave, and the folder of the player's file it names.
class SaveNoteTest : public ::testing::Test {
 protected:
  std::string Note() const { return notes.File(kSaveNoteFileName); }
  void WriteNote(const std::string& text) { WriteBytes(Note(), Bytes(text.begin(), text.end())); }
  ScratchDirectory notes, chosen;
};

TEST_F(SaveNoteTest, AFinishedSaveLeavesTheFileAndNoNote) {
  const Bytes data = {4, 5, 6};
  const std::string path = chosen.File("my game.qrx");
  for (const std::string& note : {Note(), std::string()}) {
    ASSERT_TRUE(WriteFileAtomicallyNoted(path.c_str(), data.data(), data.size(), note.c_str())) << note;
    EXPECT_EQ(ReadBytes(path), data) << note;
    EXPECT_TRUE(notes.Entries().empty()) << note;
  }
  EXPECT_FALSE(WriteFileAtomicallyNoted(chosen.File("no/such/folder.qrx").c_str(), data.data(), data.size(),
                                        Note().c_str()));
  EXPECT_TRUE(notes.Entries().empty());
  // A file the player names as the note is the player's, and stays.
  ASSERT_TRUE(WriteFileAtomicallyNoted(Note().c_str(), data.data(), data.size(), Note().c_str()));
  EXPECT_EQ(ReadBytes(Note()), data);
  std::remove(Note().c_str());
  EXPECT_EQ(chosen.Entries(), std::vector<std::string>{"my game.qrx"});
}

// The clean-up after a crash takes only our temporaries of the noted file, of writers that
// no longer run, then the note.
TEST_F(SaveNoteTest, CleanUpRemovesOnlyTheStaleTemporariesOfTheNotedFile) {
  const long dead = DeadPid(), live = long(getpid());
  const std::vector<std::string> kept = {
      "my game.qrx",                      // the player's file
      Temporary("my game.qrx", live, 2),  // its writer still runs
      Temporary("other.qrx", dead, 1),    // another file's
      "my game.qrx.tmp",
      Temporary("my game.qrx", dead, 3) + ".bak",
  };
  for (const std::string& name : kept) WriteBytes(chosen.File(name.c_str()), {1});
  WriteBytes(chosen.File(Temporary("my game.qrx", dead, 0x1f).c_str()), {1});
  WriteNote(chosen.File("my game.qrx"));
  EXPECT_EQ(CleanUpAfterCutSave(Note().c_str()), 1);
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(chosen.Entries(), expected);
  EXPECT_TRUE(notes.Entries().empty());
}

// A writer killed in the middle of a save through a symbolic link: its temporary lies
// beside the file the link ends at, and that is where the clean-up looks.
TEST_F(SaveNoteTest, ASaveKilledInTheMiddleIsCleanedUpBesideTheFileItReplaced) {
  ScratchDirectory real;
  WriteBytes(real.File("game.qrx"), {7});
  const std::string link = chosen.File("link.qrx");
  ASSERT_EQ(symlink(real.File("game.qrx").c_str(), link.c_str()), 0);
  pid_t writer = fork();
  if (writer == 0) {
    // Room for the note, not for the file: SIGXFSZ ends the writer in the file's write.
    rlimit noCore{0, 0}, small{1024, 1024};
    setrlimit(RLIMIT_CORE, &noCore);
    setrlimit(RLIMIT_FSIZE, &small);
    signal(SIGXFSZ, SIG_DFL);
    const Bytes data(4096, 9);
    WriteFileAtomicallyNoted(link.c_str(), data.data(), data.size(), Note().c_str());
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(writer, &status, 0), writer);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(real.Entries().size(), 2u) << "the temporary it left";
  ASSERT_EQ(notes.Entries(), std::vector<std::string>{kSaveNoteFileName});
  EXPECT_EQ(CleanUpAfterCutSave(Note().c_str()), 1);
  EXPECT_EQ(real.Entries(), std::vector<std::string>{"game.qrx"});
  EXPECT_EQ(ReadBytes(real.File("game.qrx")), Bytes({7}));
  EXPECT_TRUE(notes.Entries().empty());
}

TEST_F(SaveNoteTest, ANoteThatNamesNoFileCleansNothing) {
  const long dead = DeadPid();
  WriteBytes(chosen.File(Temporary("my game.qrx", dead, 1).c_str()), {1});
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"a folder", chosen.path() + "/"},
      {"too long", chosen.File("my game.qrx") + std::string(kNotedPathSize, 'x')},
      {"with a zero byte", chosen.File("my game.qrx") + std::string(1, '\0')},
  };
  EXPECT_EQ(CleanUpAfterCutSave(Note().c_str()), 0) << "no note";
  for (const Case& c : cases) {
    WriteNote(c.text);
    EXPECT_EQ(CleanUpAfterCutSave(Note().c_str()), 0) << c.what;
    EXPECT_TRUE(notes.Entries().empty()) << c.what << ": the note stays";
  }
  EXPECT_EQ(chosen.Entries().size(), 1u);
}

}  // namespace
