#include "io/print_layout.h"
#include "platform/platform.h"
#include "scene/puzzle_view.h"
#include "ui/interaction/output_commands.h"

namespace {

// The print job's page: the board as it stands, titled with the chosen difficulty.
void DrawBoardPage(void* user, const PlatformPageCanvas& canvas, int width, int height) {
  const CPuzzleView& view = *static_cast<const CPuzzleView*>(user);
  PrintPage(canvas, view.session.puzzle.board.cellDigits, view.session.settings.difficulty, width, height);
}

}  // namespace

void PrintPuzzleCommand(CPuzzleView& view) {
  const PlatformPrintJob job = {kPrintDocumentName, DrawBoardPage, &view};
  // The game window comes back to the front of a cancelled dialog; a printed page or a
  // failure (GTK has told the player) leaves it as it is.
  if (PlatformPrintOnePage(view.window, job) == PlatformPrintResult::Cancelled) PlatformPresentWindow(view.window);
}
