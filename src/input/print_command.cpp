#include "io/print_layout.h"
#include "platform/platform.h"
#include "input/output_commands.h"
#include "input/play_context.h"

namespace {

// The print job's page: the board as it stands, titled with the chosen difficulty.
void DrawBoardPage(void* user, const PlatformPageCanvas& canvas, int width, int height) {
  const GameSession& session = *static_cast<const GameSession*>(user);
  PrintPage(canvas, session.Puzzle().board.cellDigits, session.Settings().difficulty, width, height);
}

}  // namespace

void PrintPuzzleCommand(const PlayContext& play) {
  const PlatformPrintJob job = {kPrintDocumentName, DrawBoardPage, &play.session};
  // The game window comes back to the front of a cancelled dialog; a printed page or a
  // failure (GTK has told the player) leaves it as it is.
  if (PlatformPrintOnePage(play.window, job) == PlatformPrintResult::Cancelled) PlatformPresentWindow(play.window);
}
