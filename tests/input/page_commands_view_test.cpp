// The four pages and their commands on a view in a real Mesa context: what each page
// holds and in which order, what its commands change, which of them write the settings
// file, the background and number-set textures, "browse" with a stand-in dialog, and
// "Generate" for every puzzle type.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/texture_loader.h"
#include "engine/symmetry_orbits.h"
#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "scene_view_fixture.h"
#include "input/options_page.h"
#include "input/page_commands.h"
#include "widgets/command_ids.h"

namespace {

// One item of a page as the player sees it, in the order the page added it.
struct Item {
  // ItemsOf and the list overload of Describe both group items by this letter, so the two sides of
  // a comparison line up.
  char kind;  // 'L' label, 'B' button, 'M' model item
  // Labels carry -1 or 0 here, as they run no command; a button's id is the command it runs.
  int id;
  std::string text;
  float x, y, width, height;  // labels: height is the glyph size; models: width is the scale
  bool selected;
};

// Turns an item into one line of text, so a failed comparison prints the whole item. Coordinates
// are rounded to four decimals, which hides tiny float differences but still shows a shift of
// 0.001. The buffer has to hold the longest label plus its numbers: snprintf cuts off the rest,
// and a difference there would not be seen.
std::string Describe(const Item& item) {
  char line[640];
  std::snprintf(line, sizeof line, "%c %d \"%s\" %.4f %.4f %.4f %.4f %s", item.kind, item.id,
                item.text.c_str(), item.x, item.y, item.width, item.height,
                item.selected ? "selected" : "-");
  return line;
}

// The page's items kind by kind, each kind in the order it was added.
std::vector<std::string> ItemsOf(const ScenePanel& page) {
  std::vector<std::string> items;
  for (int i = 0; i < page.ModelItemCount(); ++i) {
    const PanelModelItem& m = page.ModelItem(i);
    // A model has no text or size, so its scale goes in the width slot and its z in the height
    // slot. Expected model items must be written the same way.
    items.push_back(Describe({'M', m.id, "", m.x, m.y, m.scale, m.z, false}));
  }
  for (int i = 0; i < page.LabelCount(); ++i) {
    const PanelLabel& l = page.Label(i);
    // A label has no width of its own to compare, so 0 is put there and the expected lists hold 0
    // too.
    items.push_back(Describe({'L', l.id, l.text, l.x, l.y, 0, l.size, false}));
  }
  for (int i = 0; i < page.ButtonCount(); ++i) {
    const PanelButton& b = page.Button(i);
    items.push_back(Describe({'B', b.id, b.text, b.x, b.y, b.width, b.height, b.selected}));
  }
  return items;
}

// Regroups a list written in page order into models, labels, then buttons, the order ItemsOf
// produces. Within a kind the order is kept and compared, but the order between, say, a label and
// a button next to it is not checked.
std::vector<std::string> Describe(const std::vector<Item>& items) {
  std::vector<std::string> lines;
  for (char kind : {'M', 'L', 'B'})
    for (const Item& item : items)
      if (item.kind == kind) lines.push_back(Describe(item));
  return lines;
}

// A stand-in for the platform's open dialog: records what it was asked and answers with
// `answer`, or cancels when that is empty.
struct DialogStandIn {
  // Everything is static because Open is handed over as a plain function pointer and has no object
  // to keep state in. The values therefore outlive a test, and SetUp resets the answer and the
  // call count.
  static std::string answer;
  static int calls;
  static std::string filter, extension, initialName;
  static bool Open(PlatformWindow*, const PlatformFileDialog& dialog, char* path, int size) {
    ++calls;
    // Null fields are recorded as empty strings, since building a std::string from a null pointer
    // is undefined.
    filter = dialog.filter ? dialog.filter : "";
    extension = dialog.defaultExtension ? dialog.defaultExtension : "";
    initialName = dialog.initialName ? dialog.initialName : "";
    // The closing zero needs a byte too: with a size of 512, an answer of 511 characters fits and
    // one of 512 counts as cancelled. The request is recorded before this check, so cancelled
    // calls can be inspected as well.
    if (answer.empty() || answer.size() >= size_t(size)) return false;
    std::memcpy(path, answer.c_str(), answer.size() + 1);
    return true;
  }
};
std::string DialogStandIn::answer;
int DialogStandIn::calls = 0;
std::string DialogStandIn::filter, DialogStandIn::extension, DialogStandIn::initialName;

// Level 0 of texture `name` as RGB rows; empty when it holds no image.
std::vector<uint8_t> TextureImage(GLuint name) {
  // Needs a current GL context. A name that was generated but never bound is not yet a texture, so
  // glIsTexture turns it down as well. On success the texture stays bound to GL_TEXTURE_2D.
  if (name == 0 || !glIsTexture(name)) return {};
  glBindTexture(GL_TEXTURE_2D, name);
  GLint width = 0, height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 3);
  // A texture without a level 0 image reports a width and height of 0, which makes the buffer
  // empty.
  if (pixels.empty()) return {};
  // By default GL pads each row it writes to a multiple of 4 bytes. An image 3 pixels wide has
  // rows of 9 bytes that would take 12, overrunning a buffer sized for tight rows, so the
  // alignment is set to 1.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// What LoadTexture makes of the picture at `path`.
std::vector<uint8_t> PictureImage(const std::string& path) {
  // The picture goes through the same loader as the view's own textures, so both sides get the
  // same conversion and can be compared byte by byte. If the name stays 0 the result is empty, and
  // glDeleteTextures ignores 0. Two empty images compare equal, so callers also check that the
  // shown one is not empty.
  GLuint name = 0;
  LoadTexture(path.c_str(), &name);
  std::vector<uint8_t> pixels = TextureImage(name);
  glDeleteTextures(1, &name);
  return pixels;
}

// Gives each test an open view with the pictures within reach and helpers to look at the settings
// file and the open page. Tests run commands directly through RunPageCommand or BrowseBackground
// and then read the session, the scene and the file on disk.
class PageCommandsTest : public SceneViewTest {
 protected:
  void SetUp() override {
    // The view has to be open before anything else here, since the tests go through it without
    // checking it again. A failed assertion in SetUp keeps the test body from running.
    ASSERT_TRUE(Open(400, 300));
    // The built-in pictures are data files of the program directory: lend it the build's.
    std::filesystem::create_directory_symlink(QUORIX_BIN_DIR "/textures", ProgramFile("textures"));
    DialogStandIn::answer.clear();
    DialogStandIn::calls = 0;
    Frame(0);
  }
  std::string SettingsFile() const { return ProgramFile(kSettingsFileName); }
  // The settings file as decoded now; fails the test when there is none or it is damaged.
  SettingsRecord WrittenSettings() const {
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one. After a failure the caller still gets a record, and its own checks go on.
    SettingsRecord record;
    EXPECT_TRUE(record.LoadSettings(SettingsFile().c_str())) << "no valid settings file";
    return record;
  }
  // Called just before a command so that a file found afterwards must come from that command.
  // Removing a file that does not exist is no error.
  void ForgetSettingsFile() { std::filesystem::remove(SettingsFile()); }
  bool SettingsFileWritten() const { return FileExists(kSettingsFileName); }
  // Looks the button up in the page open at this moment and gives null when there is none. Callers
  // assert that a page is open before they use the result, and they keep no pointer from one
  // command to the next.
  const PanelButton* Button(int id) const { return view->scene.PagePanel() ? view->scene.PagePanel()->FindButton(id) : nullptr; }
};

// Glyph size of the two section headings on the New Puzzle page; the page title is larger, at
// 0.008.
constexpr float kHeading = 0.0072f;

TEST_F(PageCommandsTest, NewPuzzlePageHoldsItsItemsInOrderWithTheChoicesInForce) {
  // The choices are made before the page opens, so the page has to pick them up by itself.
  // Difficulty 2 selects button 121 + 2 = 123, "Harder", and type 3 selects 125 + 3 = 128,
  // "Vertical".
  view->session.ChooseDifficulty(2);
  view->session.ChoosePuzzleType(3);
  OpenNewPuzzlePage(view->Play());
  ASSERT_TRUE(view->scene.PagePanel());
  const ScenePanel& page = *view->scene.PagePanel();
  EXPECT_FLOAT_EQ(page.OriginX(), -0.6f);
  EXPECT_FLOAT_EQ(page.OriginY(), 1.0f);
  EXPECT_FLOAT_EQ(page.Width(), 2.0f);
  EXPECT_FLOAT_EQ(page.Height(), 1.8f);
  // One button is selected in the difficulty group and one in the type group. "Cancel" has id 124,
  // between the two groups, so neither group's range may be stretched over it.
  const std::vector<Item> want = {
      {'L', -1, "New Puzzle", 0.1f, 0.2f, 0, 0.008f, false},
      {'L', -1, "Difficulty", 0.15f, 0.35f, 0, kHeading, false},
      {'B', 121, "Easier", 0.3f, 0.5f, 0.5f, 0.155f, false},
      {'B', 122, "Normal", 0.8f, 0.5f, 0.5f, 0.155f, false},
      {'B', 123, "Harder", 1.3f, 0.5f, 0.5f, 0.155f, true},
      {'L', -1, "Puzzle options", 0.15f, 0.65f, 0, kHeading, false},
      {'B', 125, "Asymmetric", 0.3f, 0.8f, 0.6f, 0.155f, false},
      {'B', 126, "Rotational", 1.15f, 0.8f, 0.6f, 0.155f, false},
      {'B', 127, "Central", 0.3f, 0.95f, 0.6f, 0.155f, false},
      {'B', 128, "Vertical", 1.15f, 0.95f, 0.6f, 0.155f, true},
      {'B', 129, "Horizontal", 0.3f, 1.1f, 0.6f, 0.155f, false},
      {'B', 130, "Custom puzzle", 1.15f, 1.1f, 0.6f, 0.155f, false},
      {'B', 140, "Generate", 0.28f, 1.35f, 1.5f, 0.161f, false},
      {'B', 124, "Cancel", 0.28f, 1.55f, 1.5f, 0.161f, false},
      {'L', -1, "Puzzle generation may take a couple\nof moments. Please, wait.", 0.1f, 1.67f, 0, 0.006f, false},
  };
  EXPECT_EQ(ItemsOf(page), Describe(want));
  // Colour is not part of Describe, so it is checked apart. With no channel above 1, a sum of 3
  // means that all three are 1.
  for (int i = 0; i < page.LabelCount(); ++i) {
    EXPECT_FLOAT_EQ(page.Label(i).red + page.Label(i).green + page.Label(i).blue, 3) << "white label " << i;
  }
  EXPECT_FALSE(SettingsFileWritten()) << "opening a page writes nothing";
}

TEST_F(PageCommandsTest, OptionsPageHoldsItsItemsInOrderWithTheSwitchesInForce) {
  // Hints and all mistakes are on, basic mistakes and sounds off, so both marks appear: "{" leads
  // the text of a switch that is on, "}" one that is off, and the selected flag agrees. Animation
  // and the solver bar are not set here and are expected to be on.
  SetUpSetting(view->session, &SettingsRecord::showHints, 1);
  SetUpSetting(view->session, &SettingsRecord::showBasicMistakes, 0);
  SetUpSetting(view->session, &SettingsRecord::showAllMistakes, 1);
  SetUpSetting(view->session, &SettingsRecord::sounds, 0);
  OpenOptionsPage(view->Play());
  ASSERT_TRUE(view->scene.PagePanel());
  const ScenePanel& page = *view->scene.PagePanel();
  EXPECT_FLOAT_EQ(page.OriginX(), -0.6f);
  EXPECT_FLOAT_EQ(page.OriginY(), 1.0f);
  EXPECT_FLOAT_EQ(page.Width(), 2.0f);
  EXPECT_FLOAT_EQ(page.Height(), 1.85f);
  // A switch is as wide as its text needs: 0.456 for the 8 characters of "} Sounds", 1.272 for the
  // 21 of "} Show basic mistakes". The background and number-set buttons are plain actions and
  // show no selection, whichever picture is in use.
  const std::vector<Item> want = {
      {'L', -1, "Options", 0.1f, 0.2f, 0, 0.008f, false},
      {'B', 131, "{ Show hints", 0.28f, 0.4f, 0.7f, 0.159f, true},
      {'B', 132, "} Show basic mistakes", 0.28f, 0.55f, 1.272f, 0.159f, false},
      {'B', 133, "{ Show all mistakes", 0.28f, 0.7f, 1.153f, 0.159f, true},
      {'B', 134, "} Sounds", 0.28f, 0.85f, 0.456f, 0.159f, false},
      {'B', 135, "{ Animation", 0.28f, 1.0f, 0.643f, 0.159f, true},
      {'B', 136, "{ Solver bar", 0.28f, 1.15f, 0.7f, 0.159f, true},
      {'L', 0, "Backgrounds", 0.1f, 1.309f, 0, 0.0075f, false},
      {'B', 221, "1", 0.9f, 1.329f, 0.15f, 0.15f, false},
      {'B', 222, "2", 1.0f, 1.329f, 0.15f, 0.15f, false},
      {'B', 223, "3", 1.1f, 1.329f, 0.15f, 0.15f, false},
      {'B', 224, "4", 1.2f, 1.329f, 0.15f, 0.15f, false},
      {'B', 225, "browse", 1.3f, 1.329f, 0.55f, 0.15f, false},
      {'L', 0, "Numbers", 0.1f, 1.459f, 0, 0.0075f, false},
      {'B', 231, "1", 0.9f, 1.479f, 0.15f, 0.15f, false},
      {'B', 232, "2", 1.0f, 1.479f, 0.15f, 0.15f, false},
      {'B', 124, "OK", 0.28f, 1.7f, 1.5f, 0.161f, false},
  };
  EXPECT_EQ(ItemsOf(page), Describe(want));
}

TEST_F(PageCommandsTest, InstructionsPageKeepsEveryCharacterOfItsText) {
  OpenInstructionsPage(view->Play());
  ASSERT_TRUE(view->scene.PagePanel());
  const ScenePanel& page = *view->scene.PagePanel();
  EXPECT_FLOAT_EQ(page.OriginX(), -0.8f);
  EXPECT_FLOAT_EQ(page.OriginY(), 1.0f);
  EXPECT_FLOAT_EQ(page.Width(), 2.5f);
  EXPECT_FLOAT_EQ(page.Height(), 1.5f);
  // The adjacent literals join into one string. Indents, double spaces and line breaks are all
  // part of the comparison, so tidying the spacing here breaks the test.
  const char* text =
      "    Fill in the blank squares in the grid.  Set\nthe mouse cursor  above  empty  square and hold\n"
      "the left mouse button to select a number.\n    Columns.  rows and  3x3 blocks may not have\n"
      "duplicate numbers in them.\n    You can  \"Pencil in\"  candidates  by  right\nclicking a "
      "square  and  choosing a number.  The\npencil may be very helpful when solving puzzles";
  const std::vector<Item> want = {
      {'L', -1, "Instructions", 0.1f, 0.2f, 0, 0.008f, false},
      {'L', -1, text, 0.12f, 0.35f, 0, 0.006f, false},
      {'B', 124, "OK", 0.5f, 1.35f, 1.5f, 0.161f, false},
  };
  EXPECT_EQ(ItemsOf(page), Describe(want));
  // Label 0 is the title, as the page adds it first. The body's bluish colour is checked here
  // because Describe leaves colours out.
  const PanelLabel& body = page.Label(1);
  EXPECT_FLOAT_EQ(body.red, 0.8f);
  EXPECT_FLOAT_EQ(body.green, 0.8f);
  EXPECT_FLOAT_EQ(body.blue, 1.0f);
}

TEST_F(PageCommandsTest, AboutPageShowsTheStillLogoAndSevenLines) {
  OpenAboutPage(view->Play());
  ASSERT_TRUE(view->scene.PagePanel());
  const ScenePanel& page = *view->scene.PagePanel();
  EXPECT_FLOAT_EQ(page.OriginX(), -0.6f);
  EXPECT_FLOAT_EQ(page.OriginY(), 1.1f);
  EXPECT_FLOAT_EQ(page.Width(), 2.2f);
  EXPECT_FLOAT_EQ(page.Height(), 1.5f);
  // The counts are asserted first because the checks below index straight into these items.
  ASSERT_EQ(page.ModelItemCount(), 1);
  ASSERT_EQ(page.LabelCount(), 2);
  ASSERT_EQ(page.ButtonCount(), 1);
  const PanelModelItem logo = page.ModelItem(0);
  EXPECT_EQ(logo.id, 1);
  // Comparing addresses shows that the page uses the scene's own logo model and not a copy of it.
  EXPECT_EQ(logo.model, &view->scene.LogoModel());
  EXPECT_FLOAT_EQ(logo.x, -0.3f);
  EXPECT_FLOAT_EQ(logo.y, 0.7f);
  EXPECT_FLOAT_EQ(logo.z, 0);
  EXPECT_FLOAT_EQ(logo.scale, 0.07f);
  EXPECT_STREQ(page.Label(0).text, "About");
  const PanelLabel& about = page.Label(1);
  EXPECT_FLOAT_EQ(about.x, 0.5f);
  EXPECT_FLOAT_EQ(about.y, 0.4f);
  EXPECT_FLOAT_EQ(about.size, 0.006f);
  const std::string text = about.text;
  std::vector<std::string> lines;
  // Splits at each line break and keeps empty lines, so "a\n\nb" gives "a", "" and "b". For the
  // last line find returns npos; the length npos - start is then larger than what is left, and
  // substr stops at the end of the text.
  for (size_t start = 0;;) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Seven lines mean six line breaks, with none at the end. The count is asserted before the fixed
  // indexes below are used.
  ASSERT_EQ(lines.size(), 7u) << text;
  EXPECT_EQ(lines[0], "Quorix 1.0");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Velmora");
  EXPECT_NE(lines[5].find("@velmora.example"), std::string::npos);
  EXPECT_NE(lines[6].find("velmora.example"), std::string::npos);
  // Every line stays inside the page: 8 x size per character from x = 0.5.
  for (const std::string& line : lines) EXPECT_LE(0.5f + 8 * 0.006f * float(line.size()), page.Width()) << line;
  // Both sides go through Describe, so the button is compared at four decimals and printed whole
  // on failure.
  EXPECT_EQ(Describe({'B', page.Button(0).id, page.Button(0).text, page.Button(0).x, page.Button(0).y,
                      page.Button(0).width, page.Button(0).height, page.Button(0).selected}),
            Describe({'B', 124, "OK", 0.38f, 1.35f, 1.5f, 0.161f, false}));
  // Only the main menu's logo turns.
  Frames(5);
  // The page must have survived the frames before its model item can be read. A rotation still at
  // exactly 0 shows that no frame turned it.
  ASSERT_TRUE(view->scene.PagePanel());
  EXPECT_FLOAT_EQ(view->scene.PagePanel()->ModelItem(0).rotX, 0);
  EXPECT_FLOAT_EQ(view->scene.PagePanel()->ModelItem(0).rotY, 0);
  EXPECT_FLOAT_EQ(view->scene.PagePanel()->ModelItem(0).rotZ, 0);
}

TEST_F(PageCommandsTest, ChoicesMoveTheSelectionWithoutWritingTheSettings) {
  // The start is Normal and Asymmetric, so the first choice in each group below really changes
  // something.
  view->session.ChooseDifficulty(1);
  view->session.ChoosePuzzleType(0);
  OpenNewPuzzlePage(view->Play());
  // A copy of the digits from before the clicks, compared byte by byte at the end; both arrays
  // must hold 81 values of 32 bits.
  int32_t board[81];
  std::memcpy(board, view->session.Puzzle().board.cellDigits, sizeof board);
  // Choices from both groups are run on the same open page, so each one has to leave the other
  // group's selection alone.
  for (int id : {kCommandHarder, kCommandEasier, kCommandCentral, kCommandCustomPuzzle, kCommandRotational}) {
    ASSERT_TRUE(RunPageCommand(view->Play(), id)) << id;
    ASSERT_TRUE(view->scene.PagePanel()) << "the page stays open after " << id;
    int difficulties = 0, types = 0;
    // Adding the flags counts the selected buttons. Exactly one per group shows that the earlier
    // choice was cleared, not just the new one set. Both loops rely on the ids of a group being
    // consecutive.
    for (int k = kCommandEasier; k <= kCommandHarder; ++k) difficulties += Button(k)->selected;
    for (int k = kCommandAsymmetric; k <= kCommandCustomPuzzle; ++k) types += Button(k)->selected;
    EXPECT_EQ(difficulties, 1) << id;
    EXPECT_EQ(types, 1) << id;
    EXPECT_TRUE(Button(id)->selected) << id;
  }
  // The last choice in each group wins: Harder then Easier leaves difficulty 0, and Central,
  // Custom puzzle, Rotational leaves type 126 - 125 = 1. The session holds both values although no
  // file has been written.
  EXPECT_EQ(view->session.Settings().difficulty, 0);
  EXPECT_EQ(view->session.Settings().symmetryType, 1);
  EXPECT_FALSE(SettingsFileWritten());
  EXPECT_EQ(std::memcmp(board, view->session.Puzzle().board.cellDigits, sizeof board), 0)
      << "a choice generates nothing";
}

// Every click of a switch writes the settings file with the new state, and the page
// shows the state of both mistake switches.
TEST_F(PageCommandsTest, SwitchesFlipTheirMarkAndSelectionAndWriteTheSettings) {
  OpenOptionsPage(view->Play());
  // A step names the switch to run and the text four switches must show afterwards. Steps build on
  // each other, so their order matters. The mistake switches exclude one another: turning one on
  // turns the other off (steps 2 and 3). Turning the active one off does not bring the other back,
  // so both can be off (step 4).
  struct Step {
    int id;
    const char* hints;
    const char* basic;
    const char* all;
    const char* sounds;
  } steps[] = {
      {kCommandShowHints, "{ Show hints", "{ Show basic mistakes", "} Show all mistakes", "{ Sounds"},
      {kCommandShowAllMistakes, "{ Show hints", "} Show basic mistakes", "{ Show all mistakes", "{ Sounds"},
      {kCommandShowBasicMistakes, "{ Show hints", "{ Show basic mistakes", "} Show all mistakes", "{ Sounds"},
      {kCommandShowBasicMistakes, "{ Show hints", "} Show basic mistakes", "} Show all mistakes", "{ Sounds"},
      {kCommandSounds, "{ Show hints", "} Show basic mistakes", "} Show all mistakes", "} Sounds"},
      {kCommandShowHints, "} Show hints", "} Show basic mistakes", "} Show all mistakes", "} Sounds"},
  };
  for (const Step& step : steps) {
    // Without this the file of the step before could pass for the one this step has to write.
    ForgetSettingsFile();
    ASSERT_TRUE(RunPageCommand(view->Play(), step.id)) << step.id;
    ASSERT_TRUE(view->scene.PagePanel());
    EXPECT_STREQ(Button(kCommandShowHints)->text, step.hints) << step.id;
    EXPECT_STREQ(Button(kCommandShowBasicMistakes)->text, step.basic) << step.id;
    EXPECT_STREQ(Button(kCommandShowAllMistakes)->text, step.all) << step.id;
    EXPECT_STREQ(Button(kCommandSounds)->text, step.sounds) << step.id;
    // Covers all six switches, including animation and the solver bar, which no step touches but
    // whose mark and selection must still agree.
    for (int id = kCommandShowHints; id <= kCommandSolverBar; ++id)
      EXPECT_EQ(Button(id)->selected, Button(id)->text[0] == '{') << step.id << " button " << id;
    const SettingsRecord written = WrittenSettings();
    // Compares the whole record byte by byte, so settings that no step touches must also reach the
    // file unchanged.
    EXPECT_EQ(std::memcmp(&written, &view->session.Settings(), sizeof written), 0) << step.id;
    // The selected flag becomes 0 or 1 in the comparison, so an active switch must be stored as
    // exactly 1, not as some other non-zero value.
    EXPECT_EQ(written.showHints, Button(kCommandShowHints)->selected) << step.id;
    EXPECT_EQ(written.showBasicMistakes, Button(kCommandShowBasicMistakes)->selected) << step.id;
    EXPECT_EQ(written.showAllMistakes, Button(kCommandShowAllMistakes)->selected) << step.id;
    EXPECT_EQ(written.sounds, Button(kCommandSounds)->selected) << step.id;
  }
}

TEST_F(PageCommandsTest, SolverBarSwitchFadesTheBarOut) {
  OpenOptionsPage(view->Play());
  Frames(5);
  // Asserted before the switch is used: an alpha of 0 afterwards proves a fade only if the bar was
  // fully visible first.
  ASSERT_FLOAT_EQ(view->scene.SolverBarPanel().Alpha(), 1);
  ASSERT_TRUE(RunPageCommand(view->Play(), kCommandSolverBar));
  Frames(3);
  EXPECT_FLOAT_EQ(view->scene.SolverBarPanel().Alpha(), 0);
  EXPECT_EQ(WrittenSettings().solverBar, 0);
}

TEST_F(PageCommandsTest, BuiltInBackgroundsAreDataFilesWrittenAndLoaded) {
  OpenOptionsPage(view->Play());
  for (int id = kCommandBackground1; id <= kCommandBackground4; ++id) {
    ForgetSettingsFile();
    ASSERT_TRUE(RunPageCommand(view->Play(), id)) << id;
    // Ids 221 to 224 map to back1.jpg to back4.jpg, so 223 - 220 = 3 gives "back3.jpg". The
    // directory is joined without a separator and has to end in one.
    const std::string want = directory + "textures/back" + std::to_string(id - 220) + ".jpg";
    EXPECT_EQ(std::string(view->session.Settings().backgroundPath), want);
    EXPECT_EQ(std::string(WrittenSettings().backgroundPath), want);
    const std::vector<uint8_t> shown = TextureImage(view->scene.BackgroundTexture());
    // Checked on its own because a missing texture and an unreadable picture would both give an
    // empty image and compare equal.
    EXPECT_FALSE(shown.empty()) << id;
    EXPECT_EQ(shown, PictureImage(want)) << id;
    EXPECT_TRUE(view->scene.PagePanel()) << "the page stays open";
  }
  Frame(100);
  Screenshot("pages_background4");
}

// The pictures of each set differ, so a texture that did not change would show.
TEST_F(PageCommandsTest, NumberSetsReloadAllTenPieceTextures) {
  OpenOptionsPage(view->Play());
  // The second set is stored as 1 and the first as 0, one less than the number on the button.
  ASSERT_TRUE(RunPageCommand(view->Play(), kCommandNumberSet2));
  EXPECT_EQ(view->session.Settings().numberSet, 1);
  EXPECT_EQ(WrittenSettings().numberSet, 1);
  // The first pass checks the set chosen above, the second switches back and checks the other one.
  // Both directions are covered, so textures that merely kept their old pictures fail in one of
  // them.
  for (int set = 1; set >= 0; --set) {
    if (set == 0) {
      ForgetSettingsFile();
      ASSERT_TRUE(RunPageCommand(view->Play(), kCommandNumberSet1));
      EXPECT_EQ(WrittenSettings().numberSet, 0);
    }
    for (int digit = 0; digit < kPieceModelCount; ++digit) {
      // The file name is the digit followed by the stored set number: digit 3 is "31.jpg" in the
      // second set and "30.jpg" in the first. Digit 0 has a picture in each set as well.
      const std::string file = directory + "textures/" + std::to_string(digit) + std::to_string(set) + ".jpg";
      const std::vector<uint8_t> shown = TextureImage(view->scene.PieceFor(digit).textures[0]);
      EXPECT_FALSE(shown.empty()) << file;
      EXPECT_EQ(shown, PictureImage(file)) << file;
      const std::string other =
          directory + "textures/" + std::to_string(digit) + std::to_string(1 - set) + ".jpg";
      // Proves that the two sets really differ for this digit; if they were alike, the comparison
      // above would pass without a reload.
      EXPECT_NE(shown, PictureImage(other)) << file;
    }
  }
}

TEST_F(PageCommandsTest, BrowseAsksForAPictureFromTheBackgroundInUse) {
  OpenOptionsPage(view->Play());
  // Copied before the call, because BrowseBackground replaces the path that the dialog was offered
  // as its initial name.
  const std::string old = view->session.Settings().backgroundPath;
  const std::string chosen = directory + "textures/back2.jpg";
  DialogStandIn::answer = chosen;
  EXPECT_TRUE(BrowseBackground(view->Play(), &DialogStandIn::Open));
  EXPECT_EQ(DialogStandIn::calls, 1);
  // Each file type is a description and a pattern parted by bars, and a double bar ends the list.
  EXPECT_EQ(DialogStandIn::filter,
            "JPEG files (*.jpg)|*.jpg|TGA files (*.tga)|*.tga|BMP files (*.bmp)|*.bmp|All Files (*.*)|*.*||");
  EXPECT_EQ(DialogStandIn::extension, "jpg");
  EXPECT_EQ(DialogStandIn::initialName, old);
  EXPECT_EQ(std::string(view->session.Settings().backgroundPath), chosen);
  EXPECT_EQ(std::string(WrittenSettings().backgroundPath), chosen);
  EXPECT_EQ(TextureImage(view->scene.BackgroundTexture()), PictureImage(chosen));
  EXPECT_TRUE(view->scene.PagePanel());
}

// A cancelled dialog and a path too long for the settings record both keep the old
// background: its path, its texture and the settings file.
TEST_F(PageCommandsTest, BrowseCancelledOrTooLongChangesNothing) {
  OpenOptionsPage(view->Play());
  const std::string old = view->session.Settings().backgroundPath;
  // Both the name and the pixels are kept. An equal name shows that no new texture took its place,
  // equal pixels that nothing was loaded into the old one.
  const GLuint texture = view->scene.BackgroundTexture();
  const std::vector<uint8_t> image = TextureImage(texture);
  ASSERT_FALSE(image.empty());
  // 600 characters before the extension and 4 for ".jpg" make 604. The directory has to be shorter
  // than 600 characters, as the subtraction is unsigned and would wrap round.
  const std::string tooLong = directory + std::string(600 - directory.size(), 'x') + ".jpg";
  struct Case {
    const char* what;
    std::string answer;
  } cases[] = {
      {"cancelled", ""},
      {"too long", tooLong},
      {"one past the record", directory + std::string(511 - directory.size() - 3, 'y') + ".jpg"},
  };
  for (const Case& c : cases) {
    DialogStandIn::answer = c.answer;
    EXPECT_FALSE(BrowseBackground(view->Play(), &DialogStandIn::Open)) << c.what;
    EXPECT_EQ(std::string(view->session.Settings().backgroundPath), old) << c.what;
    EXPECT_EQ(view->scene.BackgroundTexture(), texture) << c.what;
    EXPECT_EQ(TextureImage(view->scene.BackgroundTexture()), image) << c.what;
    // The file is not removed between cases, so a write in one case would make the later ones fail
    // too.
    EXPECT_FALSE(SettingsFileWritten()) << c.what;
    EXPECT_TRUE(view->scene.PagePanel()) << c.what;
  }
  // One call per case: the dialog was really asked each time, and nothing was refused beforehand.
  EXPECT_EQ(DialogStandIn::calls, 3);
}

// Ids that are no command of the open page run nothing and leave the page to the caller.
TEST_F(PageCommandsTest, OnlyTheOpenPagesOwnCommandsRun) {
  EXPECT_FALSE(RunPageCommand(view->Play(), kCommandShowHints)) << "no page open";
  EXPECT_EQ(view->session.Settings().showHints, 0);
  OpenInstructionsPage(view->Play());
  // A mix of commands from other pages, the main commands, a digit and ids that mean nothing.
  // Closing is in the list because the page's own "OK" button is also left to the caller: false
  // comes back and the page stays open.
  for (int id : {kCommandClosePage, kCommandShowHints, kCommandHarder, kCommandGenerate, kCommandQuit, -1, 40,
                 kCommandDigitBase + 3}) {
    EXPECT_FALSE(RunPageCommand(view->Play(), id)) << id;
    EXPECT_TRUE(view->scene.PagePanel()) << id;
  }
  EXPECT_EQ(view->session.Settings().showHints, 0);
  // Still the starting value; had Harder run, it would be 2.
  EXPECT_EQ(view->session.Settings().difficulty, 1);
  EXPECT_FALSE(SettingsFileWritten());
  view->scene.ClosePage();
  OpenOptionsPage(view->Play());
  // Closing is left to the caller on a page with commands of its own as well.
  EXPECT_FALSE(RunPageCommand(view->Play(), kCommandClosePage));
  EXPECT_FALSE(RunPageCommand(view->Play(), kCommandGenerate));
  EXPECT_FALSE(SettingsFileWritten());
}

// Whether the givens of the board fill or leave every orbit of `type` whole.
bool GivensFollow(const PuzzleBoard& puzzle, int type) {
  // Goes through the orbits of this type one by one. Different orbits may differ from each other;
  // only cells within one must agree.
  for (int position = 0; position < OrbitPositionCount(type); ++position) {
    int cells[kMaxOrbitCells];
    const int count = OrbitCells(type, position, cells);
    // Each cell is compared with the first of its orbit, so flags 1, 1, 0, 1 fail at the third
    // cell. An orbit of a single cell has nothing to compare and passes. Any non-zero flag counts
    // as given.
    for (int k = 1; k < count; ++k)
      if ((puzzle.givenFlags[cells[k]] != 0) != (puzzle.givenFlags[cells[0]] != 0)) return false;
  }
  return true;
}

// Each comparison adds 0 or 1, so a flag with another non-zero value still counts once.
int GivenCount(const PuzzleBoard& puzzle) {
  int count = 0;
  for (int cell = 0; cell < 81; ++cell) count += puzzle.givenFlags[cell] != 0;
  return count;
}

TEST_F(PageCommandsTest, GenerateBuildsThePuzzleOfTheChosenTypeAndClosesThePage) {
  for (int type = 0; type <= kSymmetryCustom; ++type) {
    // Opened again in each round, because Generate closes the page.
    OpenNewPuzzlePage(view->Play());
    ASSERT_TRUE(RunPageCommand(view->Play(), kCommandEasier));
    // Relies on the type buttons having the same order as the symmetry types: type 3 gives id 128,
    // "Vertical".
    ASSERT_TRUE(RunPageCommand(view->Play(), kCommandAsymmetric + type));
    // Removed after the two choices, so the file read below can only come from Generate.
    ForgetSettingsFile();
    ASSERT_TRUE(RunPageCommand(view->Play(), kCommandGenerate)) << type;
    EXPECT_FALSE(view->scene.PagePanel()) << type;
    const SettingsRecord written = WrittenSettings();
    EXPECT_EQ(written.symmetryType, type);
    EXPECT_EQ(written.difficulty, 0);
    const PuzzleState& puzzle = view->session.Puzzle();
    const PuzzleBoard& board = puzzle.board;
    EXPECT_FALSE(FileExists(kAutosaveFileName)) << "the autosave waits for the first entry";
    // Right after generation the engine's grid and the visible digits are the same, since the
    // player has entered nothing yet.
    EXPECT_EQ(std::memcmp(puzzle.engineGrid, board.cellDigits, sizeof puzzle.engineGrid), 0) << type;
    for (int cell = 0; cell < 81; ++cell) {
      // A cell is given exactly when it shows a digit, and no cell has a digit waiting, which is
      // what -1 stands for.
      EXPECT_EQ(board.givenFlags[cell] != 0, board.cellDigits[cell] != 0) << type << " cell " << cell;
      EXPECT_EQ(view->session.PendingDigits()[cell], -1);
    }
    // A custom puzzle starts with an empty board for the player to fill. Its solution count of 2
    // means "more than one", as an empty grid has far more solutions than that.
    if (type == kSymmetryCustom) {
      EXPECT_EQ(GivenCount(board), 0);
      EXPECT_EQ(puzzle.solver.solutionCount, 2) << "an empty board has many solutions";
    } else {
      EXPECT_TRUE(GivensFollow(board, type)) << type;
      // At least 21 givens, so a nearly empty board cannot pass on symmetry alone.
      EXPECT_GT(GivenCount(board), 20) << type;
      EXPECT_EQ(puzzle.solver.solutionCount, 1) << type;
    }
  }
}

TEST_F(PageCommandsTest, GenerateAtHardGivesARotationalPuzzle) {
  OpenNewPuzzlePage(view->Play());
  ASSERT_TRUE(RunPageCommand(view->Play(), kCommandHarder));
  ASSERT_TRUE(RunPageCommand(view->Play(), kCommandRotational));
  ASSERT_TRUE(RunPageCommand(view->Play(), kCommandGenerate));
  // Type 1 is Rotational, the second type button. The harder level must keep both the symmetry and
  // the single solution.
  EXPECT_TRUE(GivensFollow(view->session.Puzzle().board, 1));
  EXPECT_EQ(view->session.Puzzle().solver.solutionCount, 1);
  EXPECT_EQ(WrittenSettings().difficulty, 2);
  Frames(30);
  Screenshot("pages_generated_rotational_hard");
}

}  // namespace
