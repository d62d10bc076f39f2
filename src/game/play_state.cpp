#include "game/play_state.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "engine/puzzle_kind.h"
#include "game/puzzle_command_rules.h"

namespace {

bool IsCell(int cell) { return cell >= 0 && cell < 81; }
bool IsDigit(int digit) { return digit >= 1 && digit <= 9; }

}  // namespace

PlayState::PlayState() {
  // The puzzle record and its solver's matrix are built by now (member order).
  StartAfresh();
}

void PlayState::StartAfresh() {
  std::fill(std::begin(pendingDigits_), std::end(pendingDigits_), kNoWaitingDigit);
  history_.Clear();
  counts_ = PlayCounts();
  paused_ = false;
}

void PlayState::NewPuzzle(int symmetryType, int difficulty, RandomSource& random) {
  puzzle_.GeneratePuzzle(symmetryType, difficulty, random);
  StartAfresh();
}

void PlayState::PlayBoard(const PuzzleBoard& board) {
  puzzle_.board = board;
  StartAfresh();
  Recount();
}

void PlayState::SetUpWaitingDigit(int cell, int32_t digit) {
  if (IsCell(cell)) pendingDigits_[cell] = digit;
}

CellState PlayState::StateOf(int cell) const {
  CellState state;
  state.digit = int8_t(pendingDigits_[cell] >= 0 ? pendingDigits_[cell] : puzzle_.board.cellDigits[cell]);
  for (int digit = 1; digit <= 9; ++digit)
    if (puzzle_.board.pencilMarks[cell * 9 + digit - 1]) state.marks |= uint16_t(1u << (digit - 1));
  return state;
}

void PlayState::StatesOfAllCells(CellState states[81]) const {
  for (int cell = 0; cell < 81; ++cell) states[cell] = StateOf(cell);
}

bool PlayState::Pause() {
  // A finished game has no clock to stop and no board to hide.
  if (puzzle_.board.solved) return false;
  paused_ = true;
  return true;
}

bool PlayState::Resume() {
  const bool wasPaused = paused_;
  paused_ = false;
  return wasPaused;
}

void PlayState::AdvanceClock(float seconds) {
  if (!puzzle_.board.solved && !paused_) puzzle_.board.elapsedSeconds += seconds;
}

bool PlayState::TakesInput(int cell) const {
  return IsCell(cell) && !puzzle_.board.givenFlags[cell] && !puzzle_.board.solved && !paused_;
}

bool PlayState::CountHint() {
  if (paused_) return false;
  ++counts_.hintsUsed;
  return true;
}

bool PlayState::ChooseDigit(int cell, int digit) {
  if (paused_ || !IsCell(cell) || !IsDigit(digit) || puzzle_.board.givenFlags[cell]) return false;
  const CellState before = StateOf(cell);
  pendingDigits_[cell] = digit;
  std::memset(&puzzle_.board.pencilMarks[cell * 9], 0, 9);
  history_.RecordEntry(ChangeOf(cell, before));
  return true;
}

bool PlayState::EmptyCell(int cell) {
  if (paused_ || !IsCell(cell) || puzzle_.board.givenFlags[cell]) return false;
  const CellState before = StateOf(cell);
  if (before.digit == 0) return false;
  pendingDigits_[cell] = 0;
  history_.RecordEntry(ChangeOf(cell, before));
  return true;
}

bool PlayState::MoveShownDigitToMarks(int cell) {
  if (paused_ || !IsCell(cell)) return false;
  const int shown = puzzle_.board.cellDigits[cell];
  if (!IsDigit(shown)) return false;
  const CellState before = StateOf(cell);
  puzzle_.board.pencilMarks[cell * 9 + shown - 1] = 1;
  pendingDigits_[cell] = 0;
  history_.RecordEntry(ChangeOf(cell, before));
  return true;
}

bool PlayState::ToggleMark(int cell, int digit) {
  if (paused_ || !IsCell(cell) || !IsDigit(digit) || puzzle_.board.givenFlags[cell]) return false;
  const CellState before = StateOf(cell);
  uint8_t& mark = puzzle_.board.pencilMarks[cell * 9 + digit - 1];
  mark = !mark;
  history_.Record(UndoStep{{ChangeOf(cell, before)}});
  return true;
}

bool PlayState::AutoFill() {
  if (paused_) return false;
  CellState before[81];
  StatesOfAllCells(before);
  AutoFillMarks(puzzle_.board.cellDigits, puzzle_.board.pencilMarks);
  history_.Record(ChangedCells(before));
  return true;
}

bool PlayState::PlanSolve(bool spins[81]) {
  if (paused_) return false;
  const PuzzleBoard& board = puzzle_.board;
  CellState before[81];
  StatesOfAllCells(before);
  if (!::PlanSolve(board.cellDigits, board.givenFlags, puzzle_.solver, board.solved != 0, pendingDigits_, spins))
    return false;
  UndoStep step = ChangedCells(before);
  step.solve = true;
  history_.Record(std::move(step));
  return true;
}

UndoStep PlayState::ChangedCells(const CellState before[81]) const {
  UndoStep step;
  for (int cell = 0; cell < 81; ++cell) {
    // A given's digit never changes; marks on one, from a file, are no part of the game.
    if (puzzle_.board.givenFlags[cell]) continue;
    const CellChange change = ChangeOf(cell, before[cell]);
    if (change.before != change.after) step.cells.push_back(change);
  }
  return step;
}

bool PlayState::Undo(bool spins[81]) {
  if (paused_) return false;
  // A "Solve" clicked by mistake gives the game back; a board the player solved is final.
  if (puzzle_.board.solved && !history_.NewestIsSolve()) return false;
  const UndoStep* step = history_.Undo();
  if (!step) return false;
  puzzle_.board.solved = 0;
  RestoreCells(*step, &CellChange::before, spins);
  ++counts_.undosUsed;
  return true;
}

bool PlayState::Redo(bool spins[81]) {
  if (paused_ || puzzle_.board.solved) return false;
  const UndoStep* step = history_.Redo();
  if (!step) return false;
  RestoreCells(*step, &CellChange::after, spins);
  return true;
}

void PlayState::RestoreCells(const UndoStep& step, CellState CellChange::*state, bool spins[81]) {
  std::fill(spins, spins + 81, false);
  for (const CellChange& change : step.cells) {
    const int cell = change.cell;
    if (puzzle_.board.givenFlags[cell]) continue;
    const CellState& restored = change.*state;
    for (int digit = 1; digit <= 9; ++digit)
      puzzle_.board.pencilMarks[cell * 9 + digit - 1] = (restored.marks >> (digit - 1)) & 1;
    if (StateOf(cell).digit == restored.digit) continue;
    pendingDigits_[cell] = restored.digit;
    spins[cell] = true;
  }
}

bool PlayState::EntriesAwaitCommit() const {
  for (int cell = 0; cell < 81; ++cell)
    if (AwaitsCommit(cell)) return true;
  return false;
}

bool PlayState::CommitCell(int cell) {
  PuzzleBoard& board = puzzle_.board;
  board.cellDigits[cell] = pendingDigits_[cell];
  pendingDigits_[cell] = kNoWaitingDigit;
  history_.EntryCommitted(cell);
  Recount();
  board.solved = BoardIsSolved(board, puzzle_.solver.solutionDigits) ? 1 : 0;
  if (board.solved) EndWaitingForFinishedGame();
  return board.solved != 0;
}

void PlayState::EndWaitingForFinishedGame() {
  // An entry made before the pause may still finish the game: a finished game is not paused.
  paused_ = false;
  // "Solve" makes every cell wait, also those that show their digit already, and one whose
  // piece is still turning between its commit windows may still wait now. Kept, such a
  // digit would commit once Undo takes the Solve back, onto a board still showing the
  // solution, and finish the game again before the undone cells come back.
  std::fill(std::begin(pendingDigits_), std::end(pendingDigits_), kNoWaitingDigit);
}
