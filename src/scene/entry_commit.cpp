#include "scene/entry_rules.h"
#include "scene/puzzle_view.h"

namespace {
constexpr int kLastCell = 80;
}  // namespace

void CPuzzleView::CommitCheck(int cell) {
  if (session.AwaitsCommit(cell)) {
    const float* angles = pieces.angles[cell];
    if (IsInCommitWindow(angles[0], angles[1], session.settings.animation != 0) && session.CommitCell(cell) &&
        !pagePanel)
      OpenEndOfGamePage();
  }
  if (cell == kLastCell) session.WriteFilesOfCommits();
}
