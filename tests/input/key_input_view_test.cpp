// The keys on a view in a real Mesa context, pressed as the window hands them over: the
// same operations, sounds, spins, commits and files as the mouse, the keys that wait for
// the entries before them, and undo and redo against the autosave byte for byte.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "io/puzzle_file.h"
#include "board_in_play_fixture.h"
#include "scratch_directory.h"
#include "widgets/command_ids.h"

namespace {

using Sounds = std::vector<std::string>;
const std::string kHit = "sounds/hit.wav", kRoll = "sounds/roll.wav";
constexpr int kCtrl = kPlatformCtrl, kShift = kPlatformShift;
constexpr PlatformKey Digit(int d) { return PlatformDigitKey(d); }
constexpr PlatformKey Letter(char c) { return PlatformLetterKey(c); }

class KeyboardTest : public BoardInPlayTest {
 protected:
  void Press(PlatformKey key, int modifiers = 0, bool repeat = false) { view->OnKeyDown(key, modifiers, repeat); }
  void Select(int cell) { view->scene.Hover(cell); }
  // Frames without time: with animation off every waiting entry commits in the next one,
  // and the clock, which the autosave holds, stands still.
  void CommitFrame() { Frame(0); }
  void AnimationOff() { SetUpSetting(view->session, &SettingsRecord::animation, 0); }
  std::vector<uint8_t> Autosave() const { return ReadBytes(ProgramFile(kAutosaveFileName)); }
  const PuzzleBoard& Board() const { return view->session.Puzzle().board; }
  // A release of the left button over button `id` of whatever is open.
  void Click(int id) {
    view->scene.Hover(id);
    view->OnLeftButtonDown(0, 0);
    view->OnLeftButtonUp(0, 0);
  }
};

TEST_F(KeyboardTest, ArrowsMoveTheHoverAndAMouseMoveTakesItBack) {
  ASSERT_EQ(view->scene.HoveredCell(), -1);
  struct Step {
    PlatformKey key;
    bool repeat;
    int hovered;
  } steps[] = {
      {PlatformKey::Right, false, 40},  // the first press selects the centre
      {PlatformKey::Left, false, 39},  {PlatformKey::Up, false, 30},   {PlatformKey::Down, true, 39},
      {PlatformKey::Down, true, 48},   {PlatformKey::Right, false, 49}, {Digit(5), true, 49},
  };
  for (const Step& s : steps) {
    Press(s.key, 0, s.repeat);
    EXPECT_EQ(view->scene.HoveredCell(), s.hovered) << int(s.key);
  }
  // Drawn as the hovered piece: white.
  Settle();
  int px, py;
  ProjectCell(49, &px, &py);
  EXPECT_EQ(PixelAt(px, py), (std::vector<uint8_t>{255, 255, 255}));
  Screenshot("keyboard_selection");

  ProjectCell(3, &px, &py);
  view->OnMouseMove(px, py);
  EXPECT_EQ(view->scene.HoveredCell(), 3);
  Press(PlatformKey::Down);
  EXPECT_EQ(view->scene.HoveredCell(), 12);
  // The pointer reported where it rests, as when a dialog closes over the window, is no
  // move; one pixel off is.
  view->OnMouseMove(px, py);
  EXPECT_EQ(view->scene.HoveredCell(), 12);
  view->OnMouseMove(px + 1, py);
  EXPECT_EQ(view->scene.HoveredCell(), 3);
  EXPECT_TRUE(Recorder().sounds.empty());

  // A solved board takes no more input, from the mouse or the keys.
  EditBoard(view->session, [&](PuzzleBoard& b) { b.solved = 1; });
  Press(PlatformKey::Down);
  EXPECT_EQ(view->scene.HoveredCell(), 3);
}

// The keys' selection shows from the next frame on: its piece raised and white at once,
// while the piece it left fades back and a mouse hover fades in as before.
TEST_F(KeyboardTest, TheKeysSelectionShowsAtOnceAndWhatItLeavesFades) {
  const float* colour = view->scene.Pieces().colours[41];
  const float* offset = view->scene.Pieces().offsets[41];
  Press(PlatformKey::Right);
  Press(PlatformKey::Right);
  Frame(17);
  EXPECT_EQ(std::vector<float>(colour, colour + 3), (std::vector<float>{1, 1, 1}));
  EXPECT_EQ(std::vector<float>(offset, offset + 3), (std::vector<float>{0, 0, 0.05f}));
  const float* left = view->scene.Pieces().colours[40];
  EXPECT_GT(left[0] + left[1] + left[2], 2.0f) << "not yet faded back";
  EXPECT_LT(left[0] + left[1] + left[2], 3.0f) << "fading back";

  int px, py;
  ProjectCell(3, &px, &py);
  view->OnMouseMove(px, py);
  Frame(17);
  const float* hovered = view->scene.Pieces().colours[3];
  EXPECT_LT(hovered[0] + hovered[1] + hovered[2], 3.0f) << "the mouse's hover fades in";
}

// A press acts on what lies under the pointer, not on where the keys moved the selection:
// on the cell under a pointer that did not move, and on nothing, so opening no pad, over
// an empty part of the menu after the end-of-game page closed.
TEST_F(KeyboardTest, APressActsOnWhatLiesUnderThePointer) {
  int px, py;
  ProjectCell(40, &px, &py);
  view->OnMouseMove(px, py);
  Press(PlatformKey::Right);
  ASSERT_EQ(view->scene.HoveredCell(), 41);
  view->OnLeftButtonDown(px, py);
  EXPECT_TRUE(view->scene.PopupPanel());
  EXPECT_EQ(view->scene.HoveredCell(), 40);
  view->OnLeftButtonUp(px, py);
  Press(PlatformKey::Right);
  view->OnRightButtonDown(px, py);
  EXPECT_TRUE(view->scene.PopupPanel());
  EXPECT_EQ(view->scene.HoveredCell(), 40);
  view->OnRightButtonUp(px, py);

  // Solved by the keys, the pointer resting on the menu's title.
  AnimationOff();
  int mx, my;
  Project(-2.1f, 1.0f, 0, &mx, &my);
  view->OnMouseMove(mx, my);
  ASSERT_EQ(view->scene.PointedId(), -1);
  int selected = -1;
  for (int cell : {3, 4, 30, 40, 41}) {
    while (selected != cell) {
      Press(selected < 0 || cell / 9 == selected / 9 ? PlatformKey::Right : PlatformKey::Down);
      selected = view->scene.HoveredCell();
    }
    Press(Digit(grid[cell]));
    CommitFrame();
  }
  ASSERT_TRUE(Board().solved);
  ASSERT_TRUE(view->scene.PagePanel());
  Press(PlatformKey::Escape);
  ASSERT_FALSE(view->scene.PagePanel());
  view->OnLeftButtonDown(mx, my);
  EXPECT_FALSE(view->scene.PopupPanel()) << "a pad over the solved board";
  view->OnLeftButtonUp(mx, my);
  view->OnRightButtonDown(mx, my);
  EXPECT_FALSE(view->scene.PopupPanel()) << "a pencil pad over the solved board";
}

TEST_F(KeyboardTest, ADigitKeyEntersTheDigitAsTheNumberPopupDoes) {
  EditBoard(view->session, [&](PuzzleBoard& b) { b.pencilMarks[40 * 9 + 1] = b.pencilMarks[40 * 9 + 6] = 1; });
  Select(40);
  Press(Digit(grid[40]));
  EXPECT_EQ(view->session.PendingDigits()[40], grid[40]);
  EXPECT_EQ(Marks(40), "");
  EXPECT_TRUE(Spinning(40));
  EXPECT_EQ(Recorder().sounds, Sounds{kRoll});
  EXPECT_EQ(Board().cellDigits[40], 0) << "not before the commit";
  Frames(10);
  EXPECT_EQ(Board().cellDigits[40], grid[40]);
  auto saved = std::make_unique<PuzzleBoard>();
  ASSERT_TRUE(LoadPuzzleFile(*saved, ProgramFile(kAutosaveFileName).c_str()));
  EXPECT_EQ(saved->cellDigits[40], grid[40]);

  // Held, it goes in once: its repeats enter nothing.
  Recorder().Clear();
  Select(41);
  Press(Digit(3), 0, true);
  EXPECT_EQ(view->session.PendingDigits()[41], -1);
  // Nothing on a given, without a selection, or on a solved board.
  struct Case {
    int cell;
    bool solved;
  } cases[] = {{0, false}, {-1, false}, {41, true}};
  for (const Case& c : cases) {
    Select(c.cell);
    EditBoard(view->session, [&](PuzzleBoard& b) { b.solved = c.solved; });
    Press(Digit(3));
    for (int cell = 0; cell < 81; ++cell) ASSERT_EQ(view->session.PendingDigits()[cell], -1) << c.cell;
    EditBoard(view->session, [&](PuzzleBoard& b) { b.solved = 0; });
  }
  EXPECT_TRUE(Recorder().sounds.empty());
}

TEST_F(KeyboardTest, CtrlOrShiftWithADigitTogglesAMarkAndDeleteEmptiesTheCell) {
  const std::vector<uint8_t> autosave = Autosave();
  Select(3);
  Press(Digit(3), kCtrl);
  Press(Digit(5), kShift);
  Press(Digit(7), kCtrl | kShift);
  Press(Digit(7), kCtrl);
  EXPECT_EQ(Marks(3), "35");
  EXPECT_FALSE(Spinning(3));
  EXPECT_TRUE(Recorder().sounds.empty());
  Select(0);
  Press(Digit(3), kCtrl);
  EXPECT_EQ(Marks(0), "") << "a given";
  Frames(3);
  EXPECT_EQ(Autosave(), autosave) << "a mark writes nothing";

  // A digit shown goes with the commit, its marks stay; an empty cell has nothing to lose.
  for (PlatformKey key : {PlatformKey::Delete, PlatformKey::Backspace, Digit(0)}) {
    EditBoard(view->session, [&](PuzzleBoard& b) { b.cellDigits[3] = grid[3]; });
    view->session.Recount();
    Recorder().Clear();
    Select(3);
    Press(key);
    EXPECT_EQ(view->session.PendingDigits()[3], 0) << int(key);
    EXPECT_TRUE(Spinning(3)) << int(key);
    EXPECT_EQ(Recorder().sounds, Sounds{kRoll}) << int(key);
    Frames(10);
    EXPECT_EQ(Board().cellDigits[3], 0) << int(key);
    EXPECT_EQ(Marks(3), "35") << int(key);
    Recorder().Clear();
    Press(key);
    EXPECT_EQ(view->session.PendingDigits()[3], -1) << int(key);
    EXPECT_TRUE(Recorder().sounds.empty()) << int(key);
  }
}

TEST_F(KeyboardTest, EscapeClosesThePopupOrThePageAsAClickOutsideIt) {
  Select(40);
  view->OnLeftButtonDown(0, 0);
  ASSERT_TRUE(view->scene.PopupPanel());
  // A held button's popup takes no keys.
  for (PlatformKey key : {Digit(5), PlatformKey::Right, PlatformKey::Delete}) Press(key);
  Press(Letter('n'), kCtrl);
  EXPECT_EQ(view->session.PendingDigits()[40], -1);
  EXPECT_EQ(view->scene.HoveredCell(), 40);
  EXPECT_FALSE(view->scene.PagePanel());
  Press(PlatformKey::Escape);
  EXPECT_FALSE(view->scene.PopupPanel());
  EXPECT_TRUE(Recorder().sounds.empty());
  view->OnLeftButtonUp(0, 0);
  EXPECT_EQ(view->session.PendingDigits()[40], -1);

  // A page: modal to the keys too, and Escape closes it with the button sound.
  Press(Letter('n'), kCtrl);
  ASSERT_TRUE(view->scene.PagePanel());
  EXPECT_EQ(Recorder().sounds, Sounds{kHit});
  for (PlatformKey key : {Digit(5), PlatformKey::Right, PlatformKey::Delete}) Press(key);
  Press(Digit(5), kCtrl);
  Press(Letter('z'), kCtrl);
  EXPECT_EQ(view->session.PendingDigits()[40], -1);
  EXPECT_EQ(Marks(40), "");
  EXPECT_EQ(view->scene.HoveredCell(), 40);
  EXPECT_EQ(Recorder().sounds, Sounds{kHit});
  Press(PlatformKey::Escape);
  EXPECT_FALSE(view->scene.PagePanel());
  EXPECT_EQ(Recorder().sounds, (Sounds{kHit, kHit}));
  Press(PlatformKey::Escape);
  EXPECT_EQ(Recorder().sounds, (Sounds{kHit, kHit}));
}

TEST_F(KeyboardTest, TheMenusKeysClickItsButtons) {
  struct Case {
    PlatformKey key;
    int modifiers;
    const char* title;  // the page it opens, or none
    bool saveDialog, openDialog;
  } cases[] = {
      {Letter('n'), kCtrl, "New Puzzle", false, false}, {PlatformKey::F1, 0, "Instructions", false, false},
      {Letter('s'), kCtrl, nullptr, true, false},       {Letter('o'), kCtrl, nullptr, false, true},
      {Letter('e'), kCtrl, nullptr, true, false},
  };
  for (const Case& c : cases) {
    Recorder().Clear();
    Press(c.key, c.modifiers);
    EXPECT_EQ(bool(view->scene.PagePanel()), c.title != nullptr) << int(c.key);
    if (c.title) {
      EXPECT_STREQ(view->scene.PagePanel()->Label(0).text, c.title);
    }
    ASSERT_EQ(Recorder().dialogs.size(), size_t(c.saveDialog || c.openDialog)) << int(c.key);
    if (!Recorder().dialogs.empty()) {
      EXPECT_EQ(Recorder().dialogs[0].save, c.saveDialog) << int(c.key);
    }
    // With the page open, the menu's keys click its buttons and so close it, as the
    // mouse's clicks do: "Quit" then only closes the page.
    if (c.title) {
      Press(Letter('q'), kCtrl);
      EXPECT_FALSE(view->scene.PagePanel());
      EXPECT_EQ(Recorder().sounds, (Sounds{kHit, kHit}));
    }
  }
}

// A page that a key waiting for a commit opens shows in the frame of that commit with the
// frame's fade step, as a page opened between frames does.
TEST_F(KeyboardTest, APageAWaitingKeyOpensFadesInFromTheFrameThatOpensIt) {
  AnimationOff();
  Select(3);
  Press(Digit(grid[3]));
  ASSERT_TRUE(view->session.EntriesAwaitCommit());
  Press(PlatformKey::F1);
  ASSERT_FALSE(view->scene.PagePanel());
  Frame(50);
  ASSERT_TRUE(view->scene.PagePanel());
  EXPECT_FLOAT_EQ(view->scene.PagePanel()->Alpha(), 0.2f);
}

TEST_F(KeyboardTest, KeysPressedWhileAnEntrySpinsActAfterItsCommitInOrder) {
  Select(3);
  Press(Digit(grid[3]));
  ASSERT_TRUE(Spinning(3));
  Press(PlatformKey::Right);
  Press(Digit(grid[4]));
  Press(PlatformKey::Right, 0, true);
  EXPECT_EQ(view->scene.HoveredCell(), 3) << "the keys wait";
  EXPECT_EQ(view->session.PendingDigits()[4], -1);
  int frames = 0;
  while (Board().cellDigits[3] == 0 && frames++ < 20) Frame(16);
  // In the frame of the commit: the arrow and the digit, which then waits itself.
  EXPECT_EQ(view->scene.HoveredCell(), 4);
  EXPECT_EQ(view->session.PendingDigits()[4], grid[4]);
  Frames(10);
  EXPECT_EQ(Board().cellDigits[4], grid[4]);
  EXPECT_EQ(view->scene.HoveredCell(), 5);
  EXPECT_EQ(Recorder().sounds, (Sounds{kRoll, kRoll}));
}

// Keys typed far faster than entries commit all wait and act in order: 60 pairs of an
// arrow and a digit over two cells, typed while the first entry spins, make 60 entries.
TEST_F(KeyboardTest, EveryKeyTypedWhileEntriesSpinActsInOrder) {
  Select(40);
  Press(Digit(1));
  constexpr int kPairs = 60;
  for (int pair = 1; pair <= kPairs; ++pair) {
    Press(pair % 2 ? PlatformKey::Right : PlatformKey::Left);
    Press(Digit(pair % 9 + 1));
  }
  for (int frames = 0; (view->keys.count || view->session.EntriesAwaitCommit()) && frames < 5000; ++frames) Frame(17);
  EXPECT_EQ(Recorder().sounds.size(), size_t(kPairs + 1)) << "one entry per digit typed";
  EXPECT_EQ(view->scene.HoveredCell(), 40);
  EXPECT_EQ(Board().cellDigits[40], kPairs % 9 + 1);
  EXPECT_EQ(Board().cellDigits[41], (kPairs - 1) % 9 + 1);
}

// A seed of the view's random source whose next two draws kick a piece as `first` and
// then as `second`: StartSpin's kinds, 0 to 3 for +x, -x, +y and -y.
uint32_t SeedKicking(int first, int second) {
  for (uint32_t seed = 0;; ++seed) {
    RandomSource random;
    random.Seed(seed);
    if (random.Next() % 4 == first && random.Next() % 4 == second) return seed;
  }
}

// Whatever kicks the second spin and wherever the first one stands, an entry that follows
// another on the same cell commits within the frames a spin from rest needs: the piece
// passes edge-on within one spin. A key waits for the first entry's commit, which takes
// such a spin itself; the mouse's second entry replaces the first at once. Frames at 60 Hz
// step the clock by 17 ms, at 30 Hz by 33.
TEST_F(KeyboardTest, AnEntryOnASpinningCellCommitsWithinOneSpin) {
  enum class Then { Backspace, Undo, Digit, PopupDigit };
  struct Case {
    const char* name;
    Then then;
    int framesBetween;  // for the mouse: frames between the two popup entries
  } cases[] = {
      {"7 Backspace", Then::Backspace, 0},
      {"7 Ctrl+Z", Then::Undo, 0},
      {"7 8", Then::Digit, 0},
      {"popup 7, popup 8 at once", Then::PopupDigit, 0},
      {"popup 8 three frames later", Then::PopupDigit, 3},
      {"popup 8 seven frames later", Then::PopupDigit, 7},
  };
  const int other = grid[3] % 9 + 1;
  for (uint32_t period : {17u, 33u}) {
    // A spin from rest, kicked by the first draw of seed 0.
    SetPuzzle({3, 4, 30, 40, 41});
    view->random.Seed(0);
    Select(3);
    Press(Digit(grid[3]));
    int oneSpin = 0;
    while (view->session.AwaitsCommit(3)) {
      Frame(period);
      ++oneSpin;
    }
    for (const Case& c : cases)
      for (int first = 0; first < 4; ++first)
        for (int second = 0; second < 4; ++second) {
          const std::string round = std::string(c.name) + ", " + std::to_string(period) + " ms, kicks " +
                                    std::to_string(first) + " then " + std::to_string(second);
          SetPuzzle({3, 4, 30, 40, 41});
          for (int axis = 0; axis < 3; ++axis) view->scene.SpinPiece(3, axis, 0);
          view->random.Seed(SeedKicking(first, second));
          Select(3);
          int allowed = 2 * oneSpin;
          if (c.then == Then::PopupDigit) {
            Click(kCommandDigitBase + grid[3]);
            for (int f = 0; f < c.framesBetween; ++f) Frame(period);
            Click(kCommandDigitBase + other);
            allowed = oneSpin;
          } else {
            Press(Digit(grid[3]));
            if (c.then == Then::Backspace) Press(PlatformKey::Backspace);
            if (c.then == Then::Undo) Press(Letter('z'), kCtrl);
            if (c.then == Then::Digit) Press(Digit(other));
          }
          int frames = 0;
          while ((view->session.EntriesAwaitCommit() || view->keys.count) && frames <= allowed) {
            Frame(period);
            ++frames;
          }
          EXPECT_LE(frames, allowed) << round;
          const bool digitLast = c.then == Then::Digit || c.then == Then::PopupDigit;
          EXPECT_EQ(Board().cellDigits[3], digitLast ? other : 0) << round;
        }
  }
}

// Undo takes an entry back through a waiting digit and its commit: the autosave is then
// the one written before the entry, byte for byte; redo writes the one after it again.
TEST_F(KeyboardTest, UndoAndRedoOfEntriesGiveBackTheirAutosavesByteForByte) {
  AnimationOff();
  std::vector<std::vector<uint8_t>> autosaves;
  for (int cell : {3, 4, 30}) {
    Select(cell);
    Press(Digit(grid[cell]));
    CommitFrame();
    autosaves.push_back(Autosave());
  }
  Select(30);
  Press(PlatformKey::Delete);
  CommitFrame();
  autosaves.push_back(Autosave());
  Recorder().Clear();
  for (int step = int(autosaves.size()) - 2; step >= 0; --step) {
    Press(Letter('z'), kCtrl);
    CommitFrame();
    EXPECT_EQ(Autosave(), autosaves[size_t(step)]) << step;
  }
  EXPECT_EQ(Recorder().sounds, (Sounds{kRoll, kRoll, kRoll}));
  for (size_t step = 1; step < autosaves.size(); ++step) {
    Press(step % 2 ? Letter('y') : Letter('z'), step % 2 ? kCtrl : kCtrl | kShift);
    CommitFrame();
    EXPECT_EQ(Autosave(), autosaves[step]) << step;
  }
}

// A mark, a right press's digit moved into the marks and "Auto fill" undone: marks come
// back at once and, as the mouse's marks, reach the autosave with the next commit.
TEST_F(KeyboardTest, UndoAndRedoOfMarksAndAutoFill) {
  AnimationOff();
  Select(3);
  Press(Digit(grid[3]));
  CommitFrame();
  const std::vector<uint8_t> entered = Autosave();

  Select(4);
  Press(Digit(2), kCtrl);
  Click(kCommandAutoFill);
  const std::vector<uint8_t> filled(Board().pencilMarks, Board().pencilMarks + 81 * 9);
  ASSERT_EQ(Marks(4), std::string(1, char('0' + grid[4])));
  Recorder().Clear();
  Press(Letter('z'), kCtrl);
  EXPECT_EQ(Marks(4), "2");
  EXPECT_EQ(Marks(30), "");
  Press(Letter('z'), kCtrl);
  EXPECT_EQ(Marks(4), "");
  EXPECT_TRUE(Recorder().sounds.empty());
  EXPECT_FALSE(Spinning(4));
  CommitFrame();
  EXPECT_EQ(Autosave(), entered) << "nothing committed, nothing written";
  Press(Letter('y'), kCtrl);
  Press(Letter('y'), kCtrl);
  EXPECT_EQ(std::vector<uint8_t>(Board().pencilMarks, Board().pencilMarks + 81 * 9), filled);

  // The right press's move is one step with the marks it set.
  Select(3);
  view->OnRightButtonDown(0, 0);
  view->OnRightButtonUp(0, 0);
  CommitFrame();
  EXPECT_EQ(Board().cellDigits[3], 0);
  EXPECT_EQ(Marks(3), std::string(1, char('0' + grid[3])));
  Press(Letter('z'), kCtrl);
  CommitFrame();
  EXPECT_EQ(Board().cellDigits[3], grid[3]);
  EXPECT_EQ(Marks(3), "");
}

// Ctrl+Z right after "Solve", over the end-of-game page, closes it and gives back the game
// as it was: byte for byte in the autosave, not solved, the clock going on. Also when the
// key was pressed while the solved digits still spun in: it waits for them, then acts.
TEST_F(KeyboardTest, UndoAfterSolveClosesTheEndOfGamePageAndGivesTheGameBack) {
  AnimationOff();
  Select(3);
  Press(Digit(grid[4]));  // wrong
  CommitFrame();
  const std::vector<uint8_t> before = Autosave();
  Click(kCommandSolve);
  CommitFrame();
  ASSERT_TRUE(Board().solved);
  ASSERT_TRUE(view->scene.EndOfGamePageOpen());
  Press(Letter('z'), kCtrl);
  EXPECT_FALSE(view->scene.PagePanel());
  EXPECT_FALSE(Board().solved);
  CommitFrame();
  EXPECT_EQ(Autosave(), before);
  const float stopped = Board().elapsedSeconds;
  Frame(100);
  EXPECT_NEAR(Board().elapsedSeconds, stopped + 0.1f, 1e-4f) << "the clock goes on";

  // The key acts in the frame of the commit that solves the board, after its page opened.
  // The pieces start at rest, as they are after a while.
  PieceAnimation still = view->scene.Pieces();
  std::memset(still.angles, 0, sizeof still.angles);
  view->scene.PlacePieces(still);
  SetUpSetting(view->session, &SettingsRecord::animation, 1);
  Click(kCommandSolve);
  Press(Letter('z'), kCtrl);
  for (int frame = 0; frame < 200 && view->session.EntriesAwaitCommit(); ++frame) Frame(16);
  EXPECT_FALSE(view->scene.PagePanel());
  EXPECT_FALSE(Board().solved);
  EXPECT_EQ(view->session.History().UndoneCount(), 1) << "the Solve, undone";
  auto saved = std::make_unique<PuzzleBoard>();
  ASSERT_TRUE(LoadPuzzleFile(*saved, ProgramFile(kAutosaveFileName).c_str()));
  EXPECT_EQ(saved->solved, 0);
  EXPECT_EQ(saved->cellDigits[3], grid[4]);
  EXPECT_EQ(saved->cellDigits[4], 0);
}

// A board the player solved with their own entries stays final, over the end-of-game page
// and after it. A load and a new puzzle start the history afresh.
TEST_F(KeyboardTest, NothingIsUndoneOnABoardThePlayerSolvedNorAcrossALoadOrANewPuzzle) {
  AnimationOff();
  for (int cell : {3, 4, 30, 40, 41}) {
    Select(cell);
    Press(Digit(grid[cell]));
    CommitFrame();
  }
  ASSERT_TRUE(Board().solved);
  const std::vector<uint8_t> solved = Autosave();
  ASSERT_TRUE(view->scene.EndOfGamePageOpen());
  Press(Letter('z'), kCtrl);
  EXPECT_TRUE(view->scene.EndOfGamePageOpen()) << "the page stays";
  view->scene.ClosePage();
  Press(Letter('z'), kCtrl);
  CommitFrame();
  EXPECT_EQ(Autosave(), solved);

  SetPuzzle({3, 4});
  ASSERT_TRUE(SavePuzzleFile(Board(), ProgramFile("game.qrx").c_str()));
  Select(3);
  Press(Digit(grid[3]));
  CommitFrame();
  Recorder().dialogAnswer = ProgramFile("game.qrx");
  Press(Letter('o'), kCtrl);
  ASSERT_EQ(Board().cellDigits[3], 0);
  Press(Letter('z'), kCtrl);
  Press(Letter('y'), kCtrl);
  CommitFrame();
  EXPECT_EQ(Board().cellDigits[3], 0) << "the load forgot the entry";

  Select(4);
  Press(Digit(grid[4]));
  CommitFrame();
  Press(Letter('n'), kCtrl);
  Click(kCommandGenerate);
  ASSERT_FALSE(view->scene.PagePanel());
  const std::vector<uint8_t> generated(Board().cellDigits, Board().cellDigits + 81);
  Press(Letter('z'), kCtrl);
  CommitFrame();
  EXPECT_EQ(std::vector<uint8_t>(Board().cellDigits, Board().cellDigits + 81), generated);
}

}  // namespace
