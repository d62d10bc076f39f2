// A step of many cells on a view in a real Mesa context, frame by frame: its pieces come
// edge-on in different frames, yet every autosave written holds the board of before the
// step or the board after it, never a mix.
#include <algorithm>
#include <string>
#include <vector>

#include "io/puzzle_file.h"
#include "scene_view_fixture.h"
#include "scratch_directory.h"
#include "input/puzzle_commands.h"

namespace {

using Digits = std::vector<int32_t>;

// The display's rate: the commit windows are met frame by frame as in the game.
constexpr uint32_t kFrameMilliseconds = 16;
// Far more frames than any spin takes to wind down.
constexpr int kMostFrames = 600;

class StepAutosaveTest : public SceneViewTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Open(400, 300));
    std::vector<int> empty;
    for (int cell = 0; cell < 81; cell += 2) empty.push_back(cell);
    SetPuzzle(empty);
    // A stored solution other than the grid Solve fills in: the board Solve leaves is not
    // solved, so its step can be undone and redone.
    EditBoard(view->session, [&](PuzzleBoard& b) {
      for (int cell = 0; cell < 81; ++cell) b.solution[cell] = grid[cell] % 9 + 1;
    });
    Frames(3);
    view->session.WriteAutosave();
  }
  Digits Shown() const {
    const int32_t* digits = view->session.Puzzle().board.cellDigits;
    return Digits(digits, digits + 81);
  }
  // What the board shows once every waiting digit is in.
  Digits Committed() const {
    Digits digits = Shown();
    for (int cell = 0; cell < 81; ++cell)
      if (view->session.PendingDigits()[cell] >= 0) digits[cell] = view->session.PendingDigits()[cell];
    return digits;
  }
  Digits Autosaved() const {
    const std::vector<uint8_t> bytes = ReadBytes(ProgramFile(kAutosaveFileName));
    PuzzleBoard board;
    if (!DecodePuzzleFile(bytes.data(), bytes.size(), board)) return {};
    return Digits(board.cellDigits, board.cellDigits + 81);
  }
  // Frames until the step that `act` starts is in, every autosave written meanwhile read
  // back: each holds the board of before the step or the one after it, and the last the
  // one after it.
  void ExpectWholeStepsInTheAutosave(const char* what, void (*act)(CPuzzleView&)) {
    const Digits before = Shown();
    act(*view);
    const Digits after = Committed();
    ASSERT_NE(after, before) << what;
    Digits seen = Autosaved();
    int frames = 0;
    for (; frames < kMostFrames && view->session.EntriesAwaitCommit(); ++frames) {
      Frame(kFrameMilliseconds);
      const Digits written = Autosaved();
      if (written == seen) continue;
      seen = written;
      const int changed = int(std::count_if(written.begin(), written.end(), [&, i = 0](int32_t d) mutable {
        return d != before[size_t(i++)];
      }));
      EXPECT_TRUE(written == before || written == after)
          << what << ": a mix after frame " << frames << ", " << changed << " cells of the step";
    }
    ASSERT_LT(frames, kMostFrames) << what << ": the step never ended";
    Frame(kFrameMilliseconds);
    EXPECT_EQ(Autosaved(), after) << what;
  }
};

TEST_F(StepAutosaveTest, SolveItsUndoAndItsRedoReachTheAutosaveWhole) {
  ExpectWholeStepsInTheAutosave("Solve", [](CPuzzleView& v) { SolveCommand(v.Play()); });
  ASSERT_FALSE(view->session.Puzzle().board.solved);
  ExpectWholeStepsInTheAutosave("undo", [](CPuzzleView& v) { v.OnKeyDown(PlatformLetterKey('z'), kPlatformCtrl, false); });
  ExpectWholeStepsInTheAutosave("redo", [](CPuzzleView& v) { v.OnKeyDown(PlatformLetterKey('y'), kPlatformCtrl, false); });
}

}  // namespace
