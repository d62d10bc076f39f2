/*
 * Lays out the Options page and carries out its switches, background choices and number sets. Each
 * change is made on a copy of the settings that is handed back to the session whole, and only then
 * do the scene's pictures, piece textures or page buttons follow from the session's settings. Both
 * ways of choosing a background, built-in or browsed, end in ChangeBackground.
 */
#include "input/options_page.h"

#include "io/built_in_background.h"
#include "input/option_rules.h"
#include "input/page_commands.h"
#include "input/page_layout.h"
#include "input/play_context.h"
#include "widgets/command_ids.h"

namespace {

constexpr float kSwitchX = 0.28f;
constexpr float kSwitchHeight = 0.159f;
constexpr float kChoiceSide = 0.15f;
constexpr float kHeadingSize = 0.0075f;
// The two rows of choices are 0.15 apart, exactly one button's height, so they touch without
// overlapping.
constexpr float kBackgroundsY = 1.329f;
constexpr float kNumbersY = 1.479f;

// The switch widths centre every switch text at about the same left edge.
constexpr PageItem kOptionsItems[] = {
    PageSwitch(kCommandShowHints, "Show hints", kSwitchX, 0.4f, 0.7f, kSwitchHeight),
    PageSwitch(kCommandShowBasicMistakes, "Show basic mistakes", kSwitchX, 0.55f, 1.272f, kSwitchHeight),
    PageSwitch(kCommandShowAllMistakes, "Show all mistakes", kSwitchX, 0.7f, 1.153f, kSwitchHeight),
    PageSwitch(kCommandSounds, "Sounds", kSwitchX, 0.85f, 0.456f, kSwitchHeight),
    PageSwitch(kCommandAnimation, "Animation", kSwitchX, 1.0f, 0.643f, kSwitchHeight),
    PageSwitch(kCommandSolverBar, "Solver bar", kSwitchX, 1.15f, 0.7f, kSwitchHeight),
    PageLabel("Backgrounds", 0.1f, 1.309f, kHeadingSize, 1, 1, 1, 0),
    // The choices stand 0.1 apart but are 0.15 wide: where two overlap, the later one wins
    // the pick.
    PageButton(kCommandBackground1, "1", 0.9f, kBackgroundsY, kChoiceSide, kChoiceSide),
    PageButton(kCommandBackground2, "2", 1.0f, kBackgroundsY, kChoiceSide, kChoiceSide),
    PageButton(kCommandBackground3, "3", 1.1f, kBackgroundsY, kChoiceSide, kChoiceSide),
    PageButton(kCommandBackground4, "4", 1.2f, kBackgroundsY, kChoiceSide, kChoiceSide),
    PageButton(kCommandBrowse, "browse", 1.3f, kBackgroundsY, 0.55f, kChoiceSide),
    PageLabel("Numbers", 0.1f, 1.459f, kHeadingSize, 1, 1, 1, 0),
    PageButton(kCommandNumberSet1, "1", 0.9f, kNumbersY, kChoiceSide, kChoiceSide),
    PageButton(kCommandNumberSet2, "2", 1.0f, kNumbersY, kChoiceSide, kChoiceSide),
    PageButton(kCommandClosePage, "OK", 0.28f, 1.7f, 1.5f, 0.161f),
};

constexpr PageLayout kOptionsPage = MakePageLayout("Options", -0.6f, 1.0f, 2.0f, 1.85f, kOptionsItems);

// Pairs of a description and its pattern, split by bars; a double bar ends the list.
constexpr char kPictureFilter[] =
    "JPEG files (*.jpg)|*.jpg|TGA files (*.tga)|*.tga|BMP files (*.bmp)|*.bmp|All Files (*.*)|*.*||";
// Room for any path the dialog may return, so that one too long for the settings record
// is seen whole and refused rather than cut.
constexpr int kBrowsedPathSize = 4096;

// Makes `path` the background: stored, written to the settings file, loaded. False, with
// nothing changed, when the path cannot be stored whole.
bool ChangeBackground(const PlayContext& play, const char* path) {
  SettingsRecord settings = play.session.Settings();
  // A refused path leaves only the local copy behind, so the session and the scene keep the old
  // background.
  if (!SetBackgroundPath(settings, path)) return false;
  play.session.ChangeSettings(settings);
  // Must follow ChangeSettings, because the path is read back from the session.
  play.scene.ReloadBackground(play.session.Settings().backgroundPath);
  return true;
}

void ChooseBuiltInBackground(const PlayContext& play, int number) {
  // Sized like the record's own field, so a path that fits here also fits there.
  char path[sizeof play.session.Settings().backgroundPath];
  // When no path can be built the click changes nothing. The page needs no refresh either way, as
  // background buttons never show as selected.
  if (BuiltInBackgroundPath(number, play.session.DataDirectory(), path, sizeof path)) ChangeBackground(play, path);
}

void ChooseNumberSet(const PlayContext& play, int set) {
  SettingsRecord settings = play.session.Settings();
  settings.numberSet = uint8_t(set);
  play.session.ChangeSettings(settings);
  // Takes the session, so the new set has to be stored there first.
  play.scene.ReloadPieceTextures(play.session);
}

void Switch(const PlayContext& play, int id) {
  SettingsRecord settings = play.session.Settings();
  FlipSwitch(settings, id);
  play.session.ChangeSettings(settings);
  // Refreshes every button, not just the one clicked, since switching one mistake option on can
  // switch the other off.
  if (ScenePanel* page = play.scene.PageToChange()) ShowOptionStates(*page, play.session.Settings());
}

}  // namespace

void OpenOptionsPage(const PlayContext& play) { OpenPageFromLayout(play, kOptionsPage); }

// The dialog is a parameter, so the same steps can run with another function in its place. A
// cancelled dialog and a path too long to store both give false.
bool BrowseBackground(const PlayContext& play, OpenFileDialogFunction openDialog) {
  const PlatformFileDialog dialog = {kPictureFilter, "jpg", play.session.Settings().backgroundPath};
  char path[kBrowsedPathSize];
  if (!openDialog(play.window, dialog, path, sizeof path)) return false;
  return ChangeBackground(play, path);
}

bool RunOptionsCommand(const PlayContext& play, int id) {
  if (IsSwitchCommand(id)) {
    Switch(play, id);
  } else if (BackgroundOfCommand(id) > 0) {
    // Backgrounds count from 1, so zero is no match here, whereas number sets below count from 0
    // and only a negative result is none.
    ChooseBuiltInBackground(play, BackgroundOfCommand(id));
  } else if (id == kCommandBrowse) {
    BrowseBackground(play, PlatformOpenFileDialog);
  } else if (NumberSetOfCommand(id) >= 0) {
    ChooseNumberSet(play, NumberSetOfCommand(id));
  } else {
    return false;
  }
  // Says that the id was one of this page's, not that anything changed: a cancelled browse gets
  // here too.
  return true;
}
