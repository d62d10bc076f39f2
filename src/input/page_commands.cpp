#include "input/page_commands.h"

#include "input/new_puzzle_page.h"
#include "input/options_page.h"
#include "input/play_context.h"

bool RunPageCommand(const PlayContext& play, int id) {
  // Only the open page's own buttons are its commands.
  if (!play.scene.PagePanel() || !play.scene.PagePanel()->FindButton(id)) return false;
  return RunNewPuzzleCommand(play, id) || RunOptionsCommand(play, id);
}
