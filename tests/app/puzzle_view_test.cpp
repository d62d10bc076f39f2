#include "app/puzzle_view.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "gl_test_context.h"
#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "scratch_directory.h"

namespace {

class PuzzleViewTest : public ::testing::Test {
 protected:
  ScratchDirectory scratch;
  std::string directory = scratch.path() + "/";
};

TEST_F(PuzzleViewTest, ConstructionSetsDefaultsAndNoResults) {
  auto view = std::make_unique<CPuzzleView>(directory.c_str());
  EXPECT_EQ(std::string(view->session.ProgramDirectory()), directory);
  EXPECT_EQ(view->scene.PointedId(), -1);
  EXPECT_EQ(view->scene.HoveredCell(), -1);
  EXPECT_FALSE(view->scene.PagePanel());
  EXPECT_FALSE(view->scene.PopupPanel());
  EXPECT_EQ(view->window, nullptr);
  // With no settings file the options are the defaults, with the background beside the
  // program (the default values themselves are the settings record's own tests).
  SettingsRecord defaults;
  defaults.SetDefaults(directory.c_str());
  EXPECT_EQ(std::memcmp(&view->session.Settings(), &defaults, sizeof defaults), 0);
  EXPECT_EQ(std::string(view->session.Settings().backgroundPath), directory + "textures/back1.jpg");
  // The permanent panels wait, transparent, for their items and font.
  EXPECT_FLOAT_EQ(view->scene.MainMenuPanel().OriginX(), -2.7f);
  EXPECT_FLOAT_EQ(view->scene.SolverBarPanel().OriginY(), -1.2f);
  EXPECT_EQ(view->scene.MainMenuPanel().Alpha(), 0.0f);
  EXPECT_TRUE(view->scene.MainMenuPanel().Shown());
  EXPECT_EQ(view->scene.MainMenuPanel().ButtonCount(), 0);
  EXPECT_EQ(view->session.Puzzle().solver.solutionCount, 2);
}

TEST_F(PuzzleViewTest, ReadsTheSettingsFileOfItsProgramDirectory) {
  SettingsRecord stored;
  stored.SetDefaults(directory.c_str());
  stored.difficulty = 2;
  stored.numberSet = 1;
  stored.solverBar = 0;
  ASSERT_TRUE(stored.SaveSettings((directory + kSettingsFileName).c_str()));
  auto view = std::make_unique<CPuzzleView>(directory.c_str());
  EXPECT_EQ(view->session.Settings().difficulty, 2);
  EXPECT_EQ(view->session.Settings().numberSet, 1);
  EXPECT_EQ(view->session.Settings().solverBar, 0);
}

// Where the files the game writes go: beside a portable program that may be written, else
// in the user's config and state folders (XDG_CONFIG_HOME, XDG_STATE_HOME set here).
class PlayerFilesTest : public PuzzleViewTest {
 protected:
  void SetUp() override {
    PuzzleViewTest::SetUp();
    config = directory + "config";
    state = directory + "state";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    setenv("XDG_STATE_HOME", state.c_str(), 1);
  }
  void TearDown() override {
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_STATE_HOME");
    PuzzleViewTest::TearDown();
  }
  // An install tree <directory>prefix with the program folder bin/ and the data folder
  // share/quorix/; its program folder, ending in '/'.
  std::string MakeInstallTree() {
    std::filesystem::create_directories(directory + "prefix/bin");
    std::filesystem::create_directories(directory + "prefix/share/quorix/models");
    return directory + "prefix/bin/";
  }
  // One entry committed with the files that follow a frame's commits.
  static void CommitOneEntry(CPuzzleView* view) {
    view->session.SetUpWaitingDigit(40, 5);
    view->session.CommitCell(40);
    view->session.WriteFilesDue(0);
    EXPECT_EQ(view->session.Puzzle().board.cellDigits[40], 5);
  }
  static std::filesystem::perms Permissions(const std::string& path) {
    return std::filesystem::status(path).permissions() & std::filesystem::perms::all;
  }
  std::string config, state;
};

TEST_F(PlayerFilesTest, APortableProgramKeepsItsFilesBesideIt) {
  auto view = std::make_unique<CPuzzleView>(directory.c_str());
  EXPECT_EQ(std::string(view->session.DataDirectory()), directory);
  CommitOneEntry(view.get());
  EXPECT_TRUE(std::filesystem::exists(directory + kSettingsFileName));
  EXPECT_TRUE(std::filesystem::exists(directory + kAutosaveFileName));
  EXPECT_FALSE(std::filesystem::exists(config));
  EXPECT_FALSE(std::filesystem::exists(state));
}

TEST_F(PlayerFilesTest, AnInstalledGameWritesIntoTheUsersFolders) {
  std::string program = MakeInstallTree();
  std::string data = directory + "prefix/share/quorix/";
  // Read-only, as a system-wide install is for a player (root writes anyway: what counts
  // is that nothing lands in the tree).
  for (const std::string& folder : {program, data, directory + "prefix/"}) ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
  auto view = std::make_unique<CPuzzleView>(program.c_str());
  EXPECT_EQ(std::string(view->session.DataDirectory()), data);
  EXPECT_EQ(std::string(view->session.Settings().backgroundPath), data + "textures/back1.jpg");
  CommitOneEntry(view.get());
  EXPECT_TRUE(std::filesystem::is_empty(program));
  EXPECT_EQ(Permissions(config + "/quorix"), std::filesystem::perms::owner_all);
  EXPECT_EQ(Permissions(state + "/quorix"), std::filesystem::perms::owner_all);
  SettingsRecord written;
  ASSERT_TRUE(written.LoadSettings((config + "/quorix/" + kSettingsFileName).c_str()));
  EXPECT_STREQ(written.backgroundPath, view->session.Settings().backgroundPath);
  EXPECT_GT(std::filesystem::file_size(state + "/quorix/" + kAutosaveFileName), 0u);
  // The next start reads them back.
  view->session.ChooseDifficulty(2);
  view->session.WriteSettings();
  auto next = std::make_unique<CPuzzleView>(program.c_str());
  EXPECT_EQ(next->session.Settings().difficulty, 2);
  for (const std::string& folder : {program, data, directory + "prefix/"}) chmod(folder.c_str(), 0755);
}

TEST_F(PlayerFilesTest, UnwritableUserFoldersLeaveTheGamePlaying) {
  std::string program = MakeInstallTree();
  // Nothing can be made under a plain file, not even by root.
  std::ofstream(directory + "plain") << "x";
  setenv("XDG_CONFIG_HOME", (directory + "plain/config").c_str(), 1);
  setenv("XDG_STATE_HOME", (directory + "plain/state").c_str(), 1);
  auto view = std::make_unique<CPuzzleView>(program.c_str());
  CommitOneEntry(view.get());
  view->session.SetUpWaitingDigit(41, 6);
  view->session.CommitCell(41);
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[41], 6);
  EXPECT_TRUE(std::filesystem::is_empty(program));
}

// A program folder too long for any path leaves the program directory empty: the game
// then writes into the user's folders rather than files in the current directory.
TEST_F(PlayerFilesTest, AnUnknownProgramDirectoryWritesIntoTheUsersFolders) {
  std::string longDirectory = "/" + std::string(kPlatformPathSize, 'd') + "/";
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(directory);
  auto view = std::make_unique<CPuzzleView>(longDirectory.c_str());
  CommitOneEntry(view.get());
  std::filesystem::current_path(previous);
  EXPECT_STREQ(view->session.ProgramDirectory(), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(config + "/quorix/" + kSettingsFileName));
  EXPECT_TRUE(std::filesystem::is_regular_file(state + "/quorix/" + kAutosaveFileName));
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) entries.push_back(entry.path().filename());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"config", "state"}));
}

// Such a view, which reads the user's folders, and one given no directory at all.
TEST_F(PlayerFilesTest, ADirectoryThatDoesNotFitIsNotCutShort) {
  std::string longDirectory = "/" + std::string(kPlatformPathSize, 'd') + "/";
  auto view = std::make_unique<CPuzzleView>(longDirectory.c_str());
  EXPECT_STREQ(view->session.ProgramDirectory(), "");
  auto none = std::make_unique<CPuzzleView>(nullptr);
  EXPECT_STREQ(none->session.ProgramDirectory(), "");
}

class PuzzleViewGlTest : public PuzzleViewTest {
 protected:
  void SetUp() override {
    PuzzleViewTest::SetUp();
    gl = std::make_unique<GlTestContext>(640, 360);
    ASSERT_TRUE(gl->ok());
  }
  void TearDown() override {
    gl.reset();
    PuzzleViewTest::TearDown();
  }
  std::unique_ptr<GlTestContext> gl;
};

TEST_F(PuzzleViewGlTest, CreationWithoutAnAutosaveGeneratesAPuzzle) {
  auto view = std::make_unique<CPuzzleView>(directory.c_str());
  view->OnCreate();
  int givens = 0;
  for (int cell = 0; cell < 81; ++cell) {
    givens += view->session.Puzzle().board.givenFlags[cell] != 0;
    EXPECT_EQ(view->session.PendingDigits()[cell], -1);
  }
  EXPECT_GT(givens, 16);
  EXPECT_EQ(view->session.Puzzle().solver.solutionCount, 1);
  EXPECT_FALSE(view->session.Puzzle().board.solved);
  // The permanent panels got their items and the font texture.
  EXPECT_EQ(view->scene.MainMenuPanel().ButtonCount(), 9);
  EXPECT_EQ(view->scene.SolverBarPanel().ButtonCount(), 2);
  EXPECT_NE(view->scene.FontTexture(), 0u);
  EXPECT_EQ(view->scene.MainMenuPanel().FontTexture(), view->scene.FontTexture());
  EXPECT_EQ(view->scene.SolverBarPanel().FontTexture(), view->scene.FontTexture());
  ASSERT_NE(view->scene.Logo(), nullptr);
  EXPECT_EQ(view->scene.Logo()->model, &view->scene.LogoModel());
  // Nothing is written by starting.
  EXPECT_TRUE(std::filesystem::is_empty(directory));
}

TEST_F(PuzzleViewGlTest, CreationResumesTheAutosave) {
  auto stored = std::make_unique<PuzzleBoard>();
  stored->cellDigits[0] = 5;
  stored->givenFlags[0] = 1;
  stored->elapsedSeconds = 42.5f;
  for (int cell = 0; cell < 81; ++cell) {
    int row = cell / 9, col = cell % 9;
    stored->solution[cell] = (row * 3 + row / 3 + col) % 9 + 1;
  }
  stored->cellDigits[0] = stored->solution[0];
  ASSERT_TRUE(SavePuzzleFile(*stored, (directory + kAutosaveFileName).c_str()));

  auto view = std::make_unique<CPuzzleView>(directory.c_str());
  view->OnCreate();
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[0], stored->solution[0]);
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[1], 0);
  EXPECT_FLOAT_EQ(view->session.Puzzle().board.elapsedSeconds, 42.5f);
  EXPECT_EQ(view->session.Puzzle().solver.solutionCount, 2);
}

TEST_F(PuzzleViewGlTest, SizeSetsTheViewportAndTheFixedProjection) {
  auto view = std::make_unique<CPuzzleView>(directory.c_str());
  view->OnCreate();
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 400);  // until the first size
  EXPECT_EQ(viewport[3], 300);
  view->OnSize(640, 360);
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 640);
  EXPECT_EQ(viewport[3], 360);
  // Aspect 4:3 whatever the shape: x scale = y scale / (4/3); the camera sits at z = 5.
  GLdouble projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  double f = 1.0 / std::tan(22.5 * M_PI / 180.0);
  EXPECT_NEAR(projection[0], f * 3.0 / 4.0, 1e-6);
  EXPECT_NEAR(projection[5], f, 1e-6);
  EXPECT_NEAR(projection[15], 5.0, 1e-6);  // w = -(z - 5)
  GLint mode;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  for (GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT0, GL_BLEND, GL_CULL_FACE, GL_COLOR_MATERIAL})
    EXPECT_TRUE(glIsEnabled(cap)) << cap;
}

TEST_F(PuzzleViewGlTest, TeardownFreesTheOpenPanels) {
  auto view = std::make_unique<CPuzzleView>(directory.c_str());
  view->OnCreate();
  view->scene.OpenPage("", 0, 0, 1, 1);
  view->scene.OpenPopup(0, 0, 1, 1);
  view->scene.FreeContent();
  EXPECT_FALSE(view->scene.PagePanel());
  EXPECT_FALSE(view->scene.PopupPanel());
  EXPECT_EQ(view->scene.MainMenuPanel().ButtonCount(), 0);
  EXPECT_EQ(view->scene.PieceFor(3).displayList, 0u);
}

TEST_F(PuzzleViewTest, ConstructionRemovesTemporariesThatEndedWritersLeft) {
  // A pid past the largest the kernel hands out runs no process.
  const std::string stale[] = {std::string(kSettingsFileName) + ".tmp2147483647-1",
                               std::string(kAutosaveFileName) + ".tmp2147483647-2"};
  const std::string live = std::string(kAutosaveFileName) + ".tmp" + std::to_string(getpid()) + "-3";
  for (const std::string& name : {stale[0], stale[1], live}) std::ofstream(directory + name) << "x";
  auto view = std::make_unique<CPuzzleView>(directory.c_str());
  for (const std::string& name : stale) EXPECT_FALSE(std::filesystem::exists(directory + name)) << name;
  EXPECT_TRUE(std::filesystem::exists(directory + live));
}

}  // namespace
