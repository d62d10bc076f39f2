/*
 * Lays out the New Puzzle page and runs its commands. A difficulty or type choice goes into the
 * session at once and the page's buttons are brought in line with it, while "Generate" builds a
 * puzzle from the choices then in force and closes the page.
 */
#include "input/new_puzzle_page.h"

#include "engine/symmetry_orbits.h"
#include "input/option_rules.h"
#include "input/page_commands.h"
#include "input/page_layout.h"
#include "input/play_context.h"
#include "widgets/command_ids.h"

// A type button's command is turned straight into the engine's symmetry number, so ids and engine
// types must keep the same order; a shift between them stops the build here.
static_assert(SymmetryOfCommand(kCommandCustomPuzzle) == kSymmetryCustom,
              "\"Custom puzzle\" chooses the engine's custom type");

namespace {

constexpr float kChoiceHeight = 0.155f;
constexpr float kDifficultyWidth = 0.5f;
constexpr float kTypeWidth = 0.6f;
constexpr float kWideButtonWidth = 1.5f;
constexpr float kWideButtonHeight = 0.161f;
constexpr float kHeadingSize = 0.0072f;

constexpr PageItem kNewPuzzleItems[] = {
    PageLabel("Difficulty", 0.15f, 0.35f, kHeadingSize),
    PageButton(kCommandEasier, "Easier", 0.3f, 0.5f, kDifficultyWidth, kChoiceHeight),
    PageButton(kCommandNormal, "Normal", 0.8f, 0.5f, kDifficultyWidth, kChoiceHeight),
    PageButton(kCommandHarder, "Harder", 1.3f, 0.5f, kDifficultyWidth, kChoiceHeight),
    PageLabel("Puzzle options", 0.15f, 0.65f, kHeadingSize),
    PageButton(kCommandAsymmetric, "Asymmetric", 0.3f, 0.8f, kTypeWidth, kChoiceHeight),
    PageButton(kCommandRotational, "Rotational", 1.15f, 0.8f, kTypeWidth, kChoiceHeight),
    PageButton(kCommandCentral, "Central", 0.3f, 0.95f, kTypeWidth, kChoiceHeight),
    PageButton(kCommandVertical, "Vertical", 1.15f, 0.95f, kTypeWidth, kChoiceHeight),
    PageButton(kCommandHorizontal, "Horizontal", 0.3f, 1.1f, kTypeWidth, kChoiceHeight),
    PageButton(kCommandCustomPuzzle, "Custom puzzle", 1.15f, 1.1f, kTypeWidth, kChoiceHeight),
    PageButton(kCommandGenerate, "Generate", 0.28f, 1.35f, kWideButtonWidth, kWideButtonHeight),
    PageButton(kCommandClosePage, "Cancel", 0.28f, 1.55f, kWideButtonWidth, kWideButtonHeight),
    // Shown from the opening on: while "Generate" runs, the screen keeps the last frame.
    PageLabel("Puzzle generation may take a couple\nof moments. Please, wait.", 0.1f, 1.67f, 0.006f),
};

constexpr PageLayout kNewPuzzlePage =
    MakePageLayout("New Puzzle", -0.6f, 1.0f, 2.0f, 1.8f, kNewPuzzleItems);

// Builds the new puzzle of the type and difficulty in force, inside the click: the next
// frame is drawn only once it is there.
void Generate(const PlayContext& play) {
  // Comes first: the solution count below is taken of the board this call leaves.
  play.session.NewPuzzle(play.random);
  play.scene.StartFlyIn(play.random);
  // The choices themselves only change the session, so this is where they reach the file.
  play.session.WriteSettings();
  play.session.Recount();
  play.scene.ClosePage();
}

}  // namespace

void OpenNewPuzzlePage(const PlayContext& play) { OpenPageFromLayout(play, kNewPuzzlePage); }

bool RunNewPuzzleCommand(const PlayContext& play, int id) {
  // Zero is a valid difficulty and a valid type; only a negative result means that the id belongs
  // to neither group.
  if (DifficultyOfCommand(id) >= 0) {
    play.session.ChooseDifficulty(DifficultyOfCommand(id));
  } else if (SymmetryOfCommand(id) >= 0) {
    play.session.ChoosePuzzleType(SymmetryOfCommand(id));
  } else if (id == kCommandGenerate) {
    Generate(play);
    // Returns early because the page is closed by now and has no buttons left to update.
    return true;
  } else {
    return false;
  }
  // Only the two kinds of choice get here. The whole page is refreshed, which also deselects the
  // button chosen before.
  if (ScenePanel* page = play.scene.PageToChange()) ShowOptionStates(*page, play.session.Settings());
  return true;
}
