#include "ui/interaction/page_commands.h"

#include "scene/puzzle_view.h"
#include "ui/interaction/new_puzzle_page.h"
#include "ui/interaction/options_page.h"

bool RunPageCommand(CPuzzleView& view, int id) {
  // Only the open page's own buttons are its commands.
  if (!view.pagePanel || !view.pagePanel->FindButton(id)) return false;
  return RunNewPuzzleCommand(view, id) || RunOptionsCommand(view, id);
}
