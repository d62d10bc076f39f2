// The dispatcher: every button of every panel is a command, and all of them run from the
// release of the left button.
#include "input/command_dispatcher.h"

#include "input/cell_input.h"
#include "input/output_commands.h"
#include "input/page_commands.h"
#include "input/play_context.h"
#include "input/puzzle_commands.h"
#include "input/puzzle_file_commands.h"
#include "input/release_rules.h"

namespace {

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

// The commands of a release over `id` that `release` decided, before its digit step.
void RunReleaseCommand(const PlayContext& play, const LeftRelease& release, int id) {
  // Sounds before the action, so it is also heard when the release only closes a page or does
  // nothing more.
  if (release.hitSound) play.PlaySound(kHitSound);
  switch (release.action) {
    case ReleaseAction::Nothing: break;
    case ReleaseAction::PageCommand: RunPageCommand(play, id); break;
    // Differs from ClosePage only in the sound.
    case ReleaseAction::ClosePageWithCloseSound:
      play.PlaySound(kCloseSound);
      play.scene.ClosePage();
      break;
    case ReleaseAction::ClosePage: play.scene.ClosePage(); break;
    case ReleaseAction::RunMenuCommand: RunMenuCommand(play, release.menuCommand); break;
  }
}

}  // namespace

void ReleaseLeftButton(const PlayContext& play) {
  PuzzleScene& scene = play.scene;
  const int id = scene.PointedId();
  // Decided once, before any command runs: a command may open or close a page, and that must not
  // change what this same release means.
  const LeftRelease release = DecideLeftRelease(id, bool(scene.PagePanel()), bool(scene.PopupPanel()));
  RunReleaseCommand(play, release, id);
  // Independent of the action above; zero means the release was not over a digit. It runs before
  // the popup closes.
  if (release.digit) RunDigitStep(play, release.digit);
  // Unconditional, so a release that hits no digit button closes the popup too.
  scene.ClosePopup();
}

// Passes false for the popup and ignores the decision's digit, so a key's click enters nothing and
// leaves popups alone. The id comes from the caller, not from what the mouse points at.
void ClickButton(const PlayContext& play, int id) {
  RunReleaseCommand(play, DecideLeftRelease(id, bool(play.scene.PagePanel()), false), id);
}
