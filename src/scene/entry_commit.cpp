/*
 * Commits a cell's waiting digit once its piece's angles allow it, and opens the end-of-game page
 * when CommitCell returns true and no page is open.
 */
#include "scene/entry_rules.h"
#include "scene/puzzle_scene.h"

void PuzzleScene::CommitIfDue(GameSession& session, int cell) {
  if (!session.AwaitsCommit(cell)) return;
  const float* angles = pieces.angles[cell];
  if (!IsInCommitWindow(angles[0], angles[1], session.Settings().animation != 0)) return;
  if (session.CommitCell(cell) && !pagePanel) OpenEndOfGamePage(session);
}
