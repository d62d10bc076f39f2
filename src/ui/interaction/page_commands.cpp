#include "ui/interaction/page_commands.h"

#include "ui/interaction/new_puzzle_page.h"
#include "ui/interaction/options_page.h"
#include "ui/interaction/play_context.h"

bool RunPageCommand(const PlayContext& play, int id) {
  // Only the open page's own buttons are its commands.
  if (!play.scene.PagePanel() || !play.scene.PagePanel()->FindButton(id)) return false;
  return RunNewPuzzleCommand(play, id) || RunOptionsCommand(play, id);
}
