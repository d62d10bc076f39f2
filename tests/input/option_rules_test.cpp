// The option pages' rules without GL: switches and their mistake exclusivity, which
// buttons show as selected, switch texts, and which background paths are taken.
#include "input/option_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "widgets/command_ids.h"
#include "widgets/scene_panel.h"

namespace {

// Builds a new record on every call, so a case can change its settings without affecting the next
// one.
SettingsRecord Defaults() {
  SettingsRecord settings;
  settings.SetDefaults("/games/quorix/");
  return settings;
}

// The switch options as plain numbers that a table can write in braces. Position decides the
// meaning: {0, 1, 0, 1, 1, 1} is hints off, basic on, all off, then sounds, animation and solver
// bar on. All fields are ints, so a changed order would compile and silently shift the meaning of
// every row.
struct Options {
  int hints, basic, all, sounds, animation, solverBar;
};

// Fills the fields by position, so the order here must stay that of Options.
Options OptionsOf(const SettingsRecord& s) {
  return {s.showHints, s.showBasicMistakes, s.showAllMistakes, s.sounds, s.animation, s.solverBar};
}

// Makes one text of the options, so that a single comparison covers them all and a failure names
// each value. With one-digit values the text is 48 characters long and fits the buffer; snprintf
// would cut a longer one.
std::string Describe(const Options& o) {
  char text[64];
  std::snprintf(text, sizeof text, "hints %d basic %d all %d sounds %d animation %d bar %d", o.hints,
                o.basic, o.all, o.sounds, o.animation, o.solverBar);
  return text;
}

}  // namespace

// Each switch click from a known state, and what every option is afterwards.
TEST(FlipSwitch, TurnsItsOptionOverAndKeepsTheMistakeOptionsExclusive) {
  // Turning one mistake option on clears the other: all on takes {0, 1, 0, 1, 1, 1} to {0, 0, 1,
  // 1, 1, 1}. Turning one off does not bring the other back, so both off is a valid state, while
  // both on appears in no row. The last two rows use ids that are not switches and expect no
  // change.
  struct Case {
    const char* what;
    Options before;
    int id;
    Options after;
  } cases[] = {
      {"hints on", {0, 1, 0, 1, 1, 1}, kCommandShowHints, {1, 1, 0, 1, 1, 1}},
      {"hints off", {1, 1, 0, 1, 1, 1}, kCommandShowHints, {0, 1, 0, 1, 1, 1}},
      {"sounds off", {0, 1, 0, 1, 1, 1}, kCommandSounds, {0, 1, 0, 0, 1, 1}},
      {"animation off", {0, 1, 0, 1, 1, 1}, kCommandAnimation, {0, 1, 0, 1, 0, 1}},
      {"solver bar off", {0, 1, 0, 1, 1, 1}, kCommandSolverBar, {0, 1, 0, 1, 1, 0}},
      {"all on turns basic off", {0, 1, 0, 1, 1, 1}, kCommandShowAllMistakes, {0, 0, 1, 1, 1, 1}},
      {"basic on turns all off", {0, 0, 1, 1, 1, 1}, kCommandShowBasicMistakes, {0, 1, 0, 1, 1, 1}},
      {"basic off leaves all off", {0, 1, 0, 1, 1, 1}, kCommandShowBasicMistakes, {0, 0, 0, 1, 1, 1}},
      {"all off leaves basic off", {0, 0, 1, 1, 1, 1}, kCommandShowAllMistakes, {0, 0, 0, 1, 1, 1}},
      {"basic on with both off", {0, 0, 0, 1, 1, 1}, kCommandShowBasicMistakes, {0, 1, 0, 1, 1, 1}},
      {"all on with both off", {0, 0, 0, 1, 1, 1}, kCommandShowAllMistakes, {0, 0, 1, 1, 1, 1}},
      {"not a switch", {0, 1, 0, 1, 1, 1}, kCommandBrowse, {0, 1, 0, 1, 1, 1}},
      {"the id before the switches", {0, 1, 0, 1, 1, 1}, kCommandCustomPuzzle, {0, 1, 0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SettingsRecord settings = Defaults();
    settings.showHints = uint8_t(c.before.hints);
    settings.showBasicMistakes = uint8_t(c.before.basic);
    settings.showAllMistakes = uint8_t(c.before.all);
    settings.sounds = uint8_t(c.before.sounds);
    settings.animation = uint8_t(c.before.animation);
    settings.solverBar = uint8_t(c.before.solverBar);
    // Copied after the options are set, so the comparisons below see only what FlipSwitch itself
    // changed.
    const SettingsRecord before = settings;
    FlipSwitch(settings, c.id);
    EXPECT_EQ(Describe(OptionsOf(settings)), Describe(c.after)) << c.what;
    // Nothing but the six options moves.
    EXPECT_EQ(settings.symmetryType, before.symmetryType) << c.what;
    EXPECT_EQ(settings.difficulty, before.difficulty) << c.what;
    EXPECT_EQ(settings.numberSet, before.numberSet) << c.what;
    EXPECT_STREQ(settings.backgroundPath, before.backgroundPath) << c.what;
    // A flip must leave a record that still passes its own validity check, whatever the id was.
    EXPECT_TRUE(settings.IsValid()) << c.what;
  }
}

// Difficulty and type count from 0, so difficulty 2 is the third button, Harder, and type 5 the
// sixth, Custom puzzle. Switches are selected when their option is not 0. Action buttons and the
// id -1 are never selected.
TEST(IsButtonSelected, MarksTheChoicesInForceAndTheSwitchesThatAreOn) {
  SettingsRecord settings = Defaults();
  settings.difficulty = 2;
  settings.symmetryType = 5;
  settings.showHints = 1;
  settings.showBasicMistakes = 0;
  settings.showAllMistakes = 1;
  settings.sounds = 0;
  settings.animation = 1;
  settings.solverBar = 0;
  // Set to 1 so that the rows for both number set buttons show that this setting selects neither.
  settings.numberSet = 1;
  struct Case {
    int id;
    bool selected;
  } cases[] = {
      {kCommandEasier, false},       {kCommandNormal, false},      {kCommandHarder, true},
      {kCommandAsymmetric, false},   {kCommandRotational, false},  {kCommandCentral, false},
      {kCommandVertical, false},     {kCommandHorizontal, false},  {kCommandCustomPuzzle, true},
      {kCommandShowHints, true},     {kCommandShowBasicMistakes, false},
      {kCommandShowAllMistakes, true}, {kCommandSounds, false},    {kCommandAnimation, true},
      {kCommandSolverBar, false},    {kCommandGenerate, false},    {kCommandClosePage, false},
      // The Options page does not mark the background or number set in use.
      {kCommandBackground1, false},  {kCommandBrowse, false},      {kCommandNumberSet1, false},
      {kCommandNumberSet2, false},   {-1, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsButtonSelected(settings, c.id), c.selected) << "button " << c.id;
}

// Tries every value against every button of its group, which also catches a second button staying
// selected.
TEST(IsButtonSelected, EachDifficultyAndTypeSelectsExactlyItsButton) {
  SettingsRecord settings = Defaults();
  for (int difficulty = 0; difficulty < 3; ++difficulty) {
    settings.difficulty = uint8_t(difficulty);
    // The setting is the button's distance from the first of its group, so the ids from Easier to
    // Harder must stay consecutive and in this order.
    for (int id = kCommandEasier; id <= kCommandHarder; ++id)
      EXPECT_EQ(IsButtonSelected(settings, id), id == kCommandEasier + difficulty) << difficulty << " " << id;
  }
  // The same holds for the six types: type 0 is Asymmetric and type 5 is kCommandAsymmetric + 5,
  // Custom puzzle.
  for (int type = 0; type < 6; ++type) {
    settings.symmetryType = uint8_t(type);
    for (int id = kCommandAsymmetric; id <= kCommandCustomPuzzle; ++id)
      EXPECT_EQ(IsButtonSelected(settings, id), id == kCommandAsymmetric + type) << type << " " << id;
  }
}

TEST(SwitchText, MarkSpaceAndCaption) {
  // Sized like a panel button's own text.
  char text[kPanelButtonTextSize];
  // The mark comes first, \"{\" for on and \"}\" for off, then one space and the caption.
  FormatSwitchText(text, sizeof text, "Show hints", true);
  EXPECT_STREQ(text, "{ Show hints");
  FormatSwitchText(text, sizeof text, "Solver bar", false);
  EXPECT_STREQ(text, "} Solver bar");
}

// The page's buttons follow the settings after a change, marks and selection together,
// and buttons that are no option keep their text and stay unselected.
TEST(ShowOptionStates, BringsSwitchesAndChoicesInLineWithTheSettings) {
  // Every button starts with the opposite of its final selection, so an update that skipped any of
  // them would fail here.
  auto page = std::make_unique<ScenePanel>();
  page->Init(0, 0, 0, 2, 2);
  page->AddButton(kCommandShowBasicMistakes, "{ Show basic mistakes", 0, 0, 1, 0.159f, true);
  page->AddButton(kCommandShowAllMistakes, "} Show all mistakes", 0, 0, 1, 0.159f, false);
  page->AddButton(kCommandHarder, "Harder", 0, 0, 1, 0.155f, false);
  page->AddButton(kCommandNormal, "Normal", 0, 0, 1, 0.155f, true);
  page->AddButton(kCommandBrowse, "browse", 0, 0, 1, 0.15f, true);
  SettingsRecord settings = Defaults();
  settings.difficulty = 2;
  settings.showBasicMistakes = 1;
  // Turns all mistakes on, which clears the basic option set just above. This counts on
  // showAllMistakes being 0 in the defaults; otherwise the flip would turn it off.
  FlipSwitch(settings, kCommandShowAllMistakes);
  ShowOptionStates(*page, settings);
  // Only the mark changes from \"{\" to \"}\"; the caption behind it has to survive.
  EXPECT_STREQ(page->FindButton(kCommandShowBasicMistakes)->text, "} Show basic mistakes");
  EXPECT_FALSE(page->FindButton(kCommandShowBasicMistakes)->selected);
  EXPECT_STREQ(page->FindButton(kCommandShowAllMistakes)->text, "{ Show all mistakes");
  EXPECT_TRUE(page->FindButton(kCommandShowAllMistakes)->selected);
  EXPECT_TRUE(page->FindButton(kCommandHarder)->selected);
  EXPECT_FALSE(page->FindButton(kCommandNormal)->selected);
  EXPECT_STREQ(page->FindButton(kCommandBrowse)->text, "browse");
  // It was added as selected, so this shows that the flag is cleared for a button that is no
  // option, not merely left alone.
  EXPECT_FALSE(page->FindButton(kCommandBrowse)->selected);
}

// The settings record holds 511 characters of path; a longer one is refused whole
// instead of being cut into the name of another file.
TEST(SetBackgroundPath, TakesWhatFitsAndRefusesTheRest) {
  // The array's size less one for the terminating null, which gives 511. The longest accepted path
  // is built from it: 1 for the slash, 506 letters and 4 for \".jpg\" make 511, and one letter
  // more makes 512, which is refused.
  const size_t room = sizeof(SettingsRecord::backgroundPath) - 1;
  struct Case {
    const char* what;
    std::string path;
    bool taken;
  } cases[] = {
      {"ordinary", "/home/player/pictures/sky.jpg", true},
      {"just fits", "/" + std::string(room - 5, 'a') + ".jpg", true},
      {"one too long", "/" + std::string(room - 4, 'a') + ".jpg", false},
      {"far too long", "/" + std::string(4000, 'b') + ".jpg", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    SettingsRecord settings = Defaults();
    // Copied into a string of its own, because an accepted path overwrites the array.
    const std::string old = settings.backgroundPath;
    EXPECT_EQ(SetBackgroundPath(settings, c.path.c_str()), c.taken) << c.what;
    // A refused path, the empty one included, must leave the earlier path whole.
    EXPECT_EQ(std::string(settings.backgroundPath), c.taken ? c.path : old) << c.what;
    EXPECT_TRUE(settings.IsValid()) << c.what;
  }
  SettingsRecord settings = Defaults();
  // A null path is refused like an empty one, with false as the answer.
  EXPECT_FALSE(SetBackgroundPath(settings, nullptr));
}
