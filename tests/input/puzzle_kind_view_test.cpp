// The kind of the puzzle in play on a view in a real Mesa context: a board without givens
// is a custom puzzle whatever type the New Puzzle page chose for the next one, so that
// finishing it ends the game and "Show all mistakes" holds it to its own rules.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/symmetry_orbits.h"
#include "io/puzzle_file.h"
#include "board_in_play_fixture.h"
#include "widgets/command_ids.h"
#include "widgets/permanent_panels.h"

namespace {

class PuzzleKindTest : public BoardInPlayTest {
 protected:
  void Press(PlatformKey key, int modifiers = 0) { view->OnKeyDown(key, modifiers, false); }
  // A release of the left button over button `id` of whatever is open.
  void Click(int id) {
    view->scene.Hover(id);
    view->OnLeftButtonDown(0, 0);
    view->OnLeftButtonUp(0, 0);
  }
  const PuzzleBoard& Board() const { return view->session.Puzzle().board; }
  // The known grid as a custom puzzle the player typed in, the cells of `emptyCells` still
  // to fill: no givens, and the stored solution that of the empty grid, another grid.
  void SetCustomPuzzle(const std::vector<int>& emptyCells) {
    SetPuzzle(emptyCells);
    EditBoard(view->session, [&](PuzzleBoard& b) {
      std::memset(b.givenFlags, 0, sizeof b.givenFlags);
      for (int cell = 0; cell < 81; ++cell) b.solution[cell] = grid[cell] % 9 + 1;
    });
    view->session.Recount();
  }
  // Enters the right digit into `cell` and commits it.
  void Finish(int cell) {
    view->scene.Hover(cell);
    Press(PlatformDigitKey(grid[cell]));
    Frame(0);
  }
  bool NoGivens() {
    return std::none_of(Board().givenFlags, Board().givenFlags + 81, [](uint8_t given) { return given != 0; });
  }
  const char* StatusText() { return view->scene.StatusLabel()->text; }
};

// Two ways for the settings to name another type than the custom puzzle in play: a
// generated asymmetric puzzle before the custom one is loaded, and "Asymmetric" chosen
// on the New Puzzle page, then "Cancel". Either way the finished board is solved: the
// end-of-game page opens, the clock stops and the autosave holds it solved.
TEST_F(PuzzleKindTest, AFinishedCustomPuzzleEndsWhateverTypeThePageChose) {
  SetUpSetting(view->session, &SettingsRecord::animation, 0);
  SetCustomPuzzle({3});
  ASSERT_TRUE(SavePuzzleFile(Board(), ProgramFile("custom.qrx").c_str()));
  struct Case {
    const char* what;
    std::function<void()> chooseAnotherType;
  } cases[] = {
      {"loaded after an asymmetric puzzle",
       [&] {
         Press(PlatformLetterKey('n'), kPlatformCtrl);
         Click(kCommandAsymmetric);
         Click(kCommandGenerate);
         ASSERT_FALSE(NoGivens());
         Recorder().dialogAnswer = ProgramFile("custom.qrx");
         Press(PlatformLetterKey('o'), kPlatformCtrl);
       }},
      {"asymmetric chosen, then cancelled",
       [&] {
         SetCustomPuzzle({3});
         view->session.ChoosePuzzleType(kSymmetryCustom);
         Press(PlatformLetterKey('n'), kPlatformCtrl);
         Click(kCommandAsymmetric);
         Click(kCommandClosePage);
       }},
  };
  for (const Case& c : cases) {
    c.chooseAnotherType();
    ASSERT_TRUE(NoGivens()) << c.what;
    ASSERT_FALSE(view->scene.PagePanel()) << c.what;
    ASSERT_EQ(view->session.Settings().symmetryType, 0) << c.what;
    EditBoard(view->session, [&](PuzzleBoard& b) { b.elapsedSeconds = 42; });
    Finish(3);
    EXPECT_TRUE(Board().solved) << c.what;
    ASSERT_TRUE(view->scene.PagePanel()) << c.what;
    EXPECT_NE(std::string(view->scene.PagePanel()->Label(1).text).find("Puzzle type: custom\n"), std::string::npos)
        << c.what;
    Frame(100);
    EXPECT_FLOAT_EQ(Board().elapsedSeconds, 42) << c.what << ": the clock stopped";
    EXPECT_STREQ(StatusText(), "Custom puzzle\nPuzzle solved.\nTime elapsed: 0:42") << c.what;
    auto saved = std::make_unique<PuzzleBoard>();
    ASSERT_TRUE(LoadPuzzleFile(*saved, ProgramFile(kAutosaveFileName).c_str())) << c.what;
    EXPECT_EQ(saved->solved, 1) << c.what;
    view->scene.ClosePage();
  }
}

// "Show all mistakes" on a custom board while the settings name asymmetric: a right digit
// is not held against the empty grid's stored solution; only a repeated digit is red.
TEST_F(PuzzleKindTest, ShowAllMistakesMarksOnlyRepeatedDigitsOfACustomBoard) {
  SetCustomPuzzle({3, 4});
  SettingsRecord settings = view->session.Settings();
  settings.symmetryType = 0;
  settings.showBasicMistakes = 0;
  settings.showAllMistakes = 1;
  settings.animation = 0;
  view->session.SetUpSettings(settings);
  view->scene.Hover(3);
  Press(PlatformDigitKey(grid[5]));  // the digit of cell 5, in the same row and box
  Frame(0);
  view->scene.Hover(-1);
  Settle();
  auto red = [&](int cell) {
    const float* colour = view->scene.Pieces().colours[cell];
    return colour[0] == 1 && colour[1] < 0.2f && colour[2] < 0.2f;
  };
  for (int cell : {0, 1, 2, 40, 80}) EXPECT_FALSE(red(cell)) << "right digit in cell " << cell;
  EXPECT_TRUE(red(3)) << "the repeated digit";
  EXPECT_TRUE(red(5)) << "the other cell of the conflict";
}

}  // namespace
