// The dispatcher: every button of every panel is a command, and all of them run from the
// release of the left button.
#include "ui/interaction/command_dispatcher.h"

#include "ui/interaction/cell_input.h"
#include "ui/interaction/output_commands.h"
#include "ui/interaction/page_commands.h"
#include "ui/interaction/play_context.h"
#include "ui/interaction/puzzle_commands.h"
#include "ui/interaction/puzzle_file_commands.h"
#include "ui/interaction/release_rules.h"

namespace {

// The switch has no default label, so a MenuCommand value added without a case here does nothing.
void RunMenuCommand(const PlayContext& play, MenuCommand command) {
  switch (command) {
    case MenuCommand::None: break;
    case MenuCommand::NewPuzzle: OpenNewPuzzlePage(play); break;
    case MenuCommand::Options: OpenOptionsPage(play); break;
    case MenuCommand::Instructions: OpenInstructionsPage(play); break;
    case MenuCommand::About: OpenAboutPage(play); break;
    case MenuCommand::AutoFill: AutoFillCommand(play); break;
    case MenuCommand::Solve: SolveCommand(play); break;
    case MenuCommand::PrintPuzzle: PrintPuzzleCommand(play); break;
    case MenuCommand::Export: ExportHtmlCommand(play); break;
    case MenuCommand::Quit: QuitCommand(play); break;
    case MenuCommand::SavePuzzle: SavePuzzleCommand(play); break;
    case MenuCommand::LoadPuzzle: LoadPuzzleCommand(play); break;
  }
}

}  // namespace

// One decision is taken from the picked id and both panel slots before anything runs, so a page
// that a command opens or closes cannot change what this release does.
void ReleaseLeftButton(const PlayContext& play) {
  PuzzleScene& scene = play.scene;
  LeftRelease release = DecideLeftRelease(scene.pickedId, bool(scene.pagePanel), bool(scene.popupPanel));
  if (release.hitSound) play.PlaySound(kHitSound);
  switch (release.action) {
    case ReleaseAction::Nothing: break;
    // The result is ignored: an id that is not a button of the open page returns false and runs
    // nothing.
    case ReleaseAction::PageCommand: RunPageCommand(play, scene.pickedId); break;
    case ReleaseAction::ClosePageWithCloseSound:
      play.PlaySound(kCloseSound);
      scene.ClosePage();
      break;
    case ReleaseAction::ClosePage: scene.ClosePage(); break;
    case ReleaseAction::RunMenuCommand: RunMenuCommand(play, release.menuCommand); break;
  }
  // Digit 0 means the release chose none. The step runs while the popup is still open.
  if (release.digit) RunDigitStep(play, release.digit);
  // Reached whatever the action was, so a release that picked no digit also dismisses the popup.
  scene.popupPanel.Close();
}
