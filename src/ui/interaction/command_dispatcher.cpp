// The dispatcher: every button of every panel is a command, and all of them run from the
// release of the left button.
#include "scene/puzzle_view.h"
#include "ui/interaction/cell_input.h"
#include "ui/interaction/output_commands.h"
#include "ui/interaction/page_commands.h"
#include "ui/interaction/puzzle_commands.h"
#include "ui/interaction/puzzle_file_commands.h"
#include "ui/interaction/release_rules.h"

namespace {

void RunMenuCommand(CPuzzleView& view, MenuCommand command) {
  switch (command) {
    case MenuCommand::None: break;
    case MenuCommand::NewPuzzle: OpenNewPuzzlePage(view); break;
    case MenuCommand::Options: OpenOptionsPage(view); break;
    case MenuCommand::Instructions: OpenInstructionsPage(view); break;
    case MenuCommand::About: OpenAboutPage(view); break;
    case MenuCommand::AutoFill: AutoFillCommand(view); break;
    case MenuCommand::Solve: SolveCommand(view); break;
    case MenuCommand::PrintPuzzle: PrintPuzzleCommand(view); break;
    case MenuCommand::Export: ExportHtmlCommand(view); break;
    case MenuCommand::Quit: QuitCommand(view); break;
    case MenuCommand::SavePuzzle: SavePuzzleCommand(view); break;
    case MenuCommand::LoadPuzzle: LoadPuzzleCommand(view); break;
  }
}

}  // namespace

void CPuzzleView::OnLeftButtonUp(int, int) {
  LeftRelease release = DecideLeftRelease(pickedId, bool(pagePanel), bool(popupPanel));
  if (release.hitSound) PlaySound(kHitSound);
  switch (release.action) {
    case ReleaseAction::Nothing: break;
    case ReleaseAction::PageCommand: RunPageCommand(*this, pickedId); break;
    case ReleaseAction::ClosePageWithCloseSound:
      PlaySound(kCloseSound);
      ClosePage();
      break;
    case ReleaseAction::ClosePage: ClosePage(); break;
    case ReleaseAction::RunMenuCommand: RunMenuCommand(*this, release.menuCommand); break;
  }
  if (release.digit) RunDigitStep(*this, release.digit);
  popupPanel.Close();
}
