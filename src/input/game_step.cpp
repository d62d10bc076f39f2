/*
 * Runs one frame of the game, alternating piece fades with commits.
 */
#include "input/game_step.h"

#include "input/play_context.h"

void StepGame(const PlayContext& play, float frameSeconds) {
  GameSession& session = play.session;
  PuzzleScene& scene = play.scene;
  session.AdvanceClock(frameSeconds);
  PieceStep step = scene.BeginStep(session, frameSeconds);
  // Each pass resumes the same step after the last commit; a negative cell ends it.
  for (int cell = scene.StepToNextCommit(session, step); cell >= 0; cell = scene.StepToNextCommit(session, step))
    if (session.CommitCell(cell) && !scene.PagePanel()) scene.OpenEndOfGamePage(session);
  session.WriteFilesDue(frameSeconds);
}
