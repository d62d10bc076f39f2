#include "page_commands.h"

#include "new_puzzle_page.h"
#include "options_page.h"
#include "puzzle_view.h"

bool RunPageCommand(CPuzzleView& view, int id) {
  // Only the open page's own buttons are its commands.
  if (!view.pagePanel || !view.pagePanel->FindButton(id)) return false;
  return RunNewPuzzleCommand(view, id) || RunOptionsCommand(view, id);
}
