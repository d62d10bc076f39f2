#include "game/game_session.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

#include "engine/puzzle_kind.h"
#include "game/puzzle_command_rules.h"
#include "io/atomic_file.h"
#include "io/history_file.h"
#include "io/puzzle_file.h"
#include "io/save_note.h"
#include "platform/platform.h"

namespace {

// The path of the file `name` in `folder`, one of the player-file folders; false, leaving
// it empty, when the folder is unknown or the path does not fit.
bool PlayerFilePath(char (&out)[kProgramPathSize], const char* folder, const char* name) {
  out[0] = '\0';
  return folder[0] != '\0' && FormatProgramPath(out, folder, name);
}

bool IsCell(int cell) { return cell >= 0 && cell < 81; }
bool IsDigit(int digit) { return digit >= 1 && digit <= 9; }

}  // namespace

GameSession::GameSession(const char* directory) {
  // The puzzle record and its solver's matrix are built by now (member order).
  StartAfresh();
  // A directory cut short would point somewhere else; with an empty one the game reads
  // its data relative to the current directory and keeps its files in the user's folders.
  if (directory && std::strlen(directory) < sizeof programDirectory)
    std::snprintf(programDirectory, sizeof programDirectory, "%s", directory);
  FindFileFolders();
  RemoveLeftoverTemporaryFiles();
  settings.SetDefaults(dataDirectory);
  char settingsPath[kProgramPathSize];
  if (PlayerFilePath(settingsPath, playerFiles.settings, kSettingsFileName)) settings.LoadSettings(settingsPath);
}

void GameSession::FindFileFolders() {
  PlatformFindDataDirectory(programDirectory, dataDirectory, sizeof dataDirectory);
  playerFiles = FindPlayerFileFolders(programDirectory, dataDirectory);
}

void GameSession::RemoveLeftoverTemporaryFiles() {
  // An unknown folder stays alone: an empty one would mean the current directory.
  if (playerFiles.settings[0]) RemoveStaleTemporaryFiles(playerFiles.settings, {kSettingsFileName});
  if (!playerFiles.autosave[0]) return;
  RemoveStaleTemporaryFiles(playerFiles.autosave, {kAutosaveFileName, kSaveNoteFileName});
  char note[kProgramPathSize];
  if (PlayerFilePath(note, playerFiles.autosave, kSaveNoteFileName)) CleanUpAfterCutSave(note);
  if (playerFiles.history[0]) RemoveStaleTemporaryFiles(playerFiles.history, {kHistoryFileName});
}

void GameSession::StartAfresh() {
  std::fill(std::begin(pendingDigits), std::end(pendingDigits), -1);
  history.Clear();
  playCounts = PlayCounts();
  lastFinishedGame.reset();
}

CellState GameSession::StateOf(int cell) const {
  CellState state;
  state.digit = int8_t(pendingDigits[cell] >= 0 ? pendingDigits[cell] : puzzle.board.cellDigits[cell]);
  for (int digit = 1; digit <= 9; ++digit)
    if (puzzle.board.pencilMarks[cell * 9 + digit - 1]) state.marks |= uint16_t(1u << (digit - 1));
  return state;
}

void GameSession::NewPuzzle(RandomSource& random) {
  puzzle.GeneratePuzzle(settings.symmetryType, settings.difficulty, random);
  StartAfresh();
}

bool GameSession::LoadPuzzle(const char* path) {
  if (!LoadPuzzleFile(puzzle.board, path)) return false;
  StartAfresh();
  Recount();
  return true;
}

bool GameSession::LoadAutosave() {
  char path[kProgramPathSize];
  if (!PlayerFilePath(path, playerFiles.autosave, kAutosaveFileName) || !LoadPuzzle(path)) return false;
  autosaveFile.Holds(puzzle.board);
  return true;
}

bool GameSession::SavePuzzle(const char* path) const {
  // The note lets the next start clean up beside the player's file after a crash here.
  char note[kProgramPathSize];
  const bool noted = PlayerFilePath(note, playerFiles.autosave, kSaveNoteFileName) &&
                     PlatformCreatePrivateDirectory(playerFiles.autosave);
  return SavePuzzleFile(puzzle.board, path, noted ? note : "");
}

void GameSession::AdvanceClock(float seconds) {
  if (!puzzle.board.solved) puzzle.board.elapsedSeconds += seconds;
}

bool GameSession::TakesInput(int cell) const {
  return IsCell(cell) && !puzzle.board.givenFlags[cell] && !puzzle.board.solved;
}

bool GameSession::ChooseDigit(int cell, int digit) {
  if (!IsCell(cell) || !IsDigit(digit) || puzzle.board.givenFlags[cell]) return false;
  const CellState before = StateOf(cell);
  pendingDigits[cell] = digit;
  std::memset(&puzzle.board.pencilMarks[cell * 9], 0, 9);
  history.RecordEntry(ChangeOf(cell, before));
  return true;
}

bool GameSession::EmptyCell(int cell) {
  if (!IsCell(cell) || puzzle.board.givenFlags[cell]) return false;
  const CellState before = StateOf(cell);
  if (before.digit == 0) return false;
  pendingDigits[cell] = 0;
  history.RecordEntry(ChangeOf(cell, before));
  return true;
}

bool GameSession::MoveShownDigitToMarks(int cell) {
  if (!IsCell(cell)) return false;
  const int shown = puzzle.board.cellDigits[cell];
  if (!IsDigit(shown)) return false;
  const CellState before = StateOf(cell);
  puzzle.board.pencilMarks[cell * 9 + shown - 1] = 1;
  pendingDigits[cell] = 0;
  history.RecordEntry(ChangeOf(cell, before));
  return true;
}

void GameSession::ToggleMark(int cell, int digit) {
  if (!IsCell(cell) || !IsDigit(digit) || puzzle.board.givenFlags[cell]) return;
  const CellState before = StateOf(cell);
  uint8_t& mark = puzzle.board.pencilMarks[cell * 9 + digit - 1];
  mark = !mark;
  history.Record(UndoStep{{ChangeOf(cell, before)}});
}

void GameSession::AutoFill() {
  CellState before[81];
  for (int cell = 0; cell < 81; ++cell) before[cell] = StateOf(cell);
  AutoFillMarks(puzzle.board.cellDigits, puzzle.board.pencilMarks);
  history.Record(ChangedCells(before));
}

bool GameSession::PlanSolve(bool spins[81]) {
  const PuzzleBoard& board = puzzle.board;
  CellState before[81];
  for (int cell = 0; cell < 81; ++cell) before[cell] = StateOf(cell);
  if (!::PlanSolve(board.cellDigits, board.givenFlags, puzzle.solver, board.solved != 0, pendingDigits, spins))
    return false;
  UndoStep step = ChangedCells(before);
  step.solve = true;
  history.Record(std::move(step));
  return true;
}

UndoStep GameSession::ChangedCells(const CellState before[81]) const {
  UndoStep step;
  for (int cell = 0; cell < 81; ++cell) {
    // A given's digit never changes; marks on one, from a file, are no part of the game.
    if (puzzle.board.givenFlags[cell]) continue;
    const CellChange change = ChangeOf(cell, before[cell]);
    if (change.before != change.after) step.cells.push_back(change);
  }
  return step;
}

bool GameSession::Undo(bool spins[81]) {
  // A "Solve" clicked by mistake gives the game back; a board the player solved is final.
  if (puzzle.board.solved && !history.NewestIsSolve()) return false;
  const UndoStep* step = history.Undo();
  if (!step) return false;
  puzzle.board.solved = 0;
  RestoreCells(*step, &CellChange::before, spins);
  ++playCounts.undosUsed;
  return true;
}

bool GameSession::Redo(bool spins[81]) {
  if (puzzle.board.solved) return false;
  const UndoStep* step = history.Redo();
  if (!step) return false;
  RestoreCells(*step, &CellChange::after, spins);
  return true;
}

void GameSession::RestoreCells(const UndoStep& step, CellState CellChange::*state, bool spins[81]) {
  std::fill(spins, spins + 81, false);
  for (const CellChange& change : step.cells) {
    const int cell = change.cell;
    if (puzzle.board.givenFlags[cell]) continue;
    const CellState& restored = change.*state;
    for (int digit = 1; digit <= 9; ++digit)
      puzzle.board.pencilMarks[cell * 9 + digit - 1] = (restored.marks >> (digit - 1)) & 1;
    if (StateOf(cell).digit == restored.digit) continue;
    pendingDigits[cell] = restored.digit;
    spins[cell] = true;
  }
}

bool GameSession::EntriesAwaitCommit() const {
  for (int cell = 0; cell < 81; ++cell)
    if (AwaitsCommit(cell)) return true;
  return false;
}

bool GameSession::CommitCell(int cell) {
  PuzzleBoard& board = puzzle.board;
  board.cellDigits[cell] = pendingDigits[cell];
  pendingDigits[cell] = -1;
  history.EntryCommitted(cell);
  Recount();
  board.solved = BoardIsSolved(board, puzzle.solver.solutionDigits) ? 1 : 0;
  commitsUnsaved = true;
  if (board.solved) RecordFinishedGame();
  return board.solved != 0;
}

void GameSession::RecordFinishedGame() {
  const GameEnding ending = history.HoldsSolve() ? GameEnding::kSolvedBySolve : GameEnding::kSolvedByPlayer;
  const HistoryRecord record = FinishedGameRecord(puzzle.board, settings.symmetryType, settings.difficulty, ending,
                                                  playCounts, CurrentLocalDateTime());
  HistoryReading earlier = ReadHistoryFile(playerFiles.history);
  const HistoryAppend append = AppendHistoryRecord(playerFiles.history, record);
  // A file the game cannot read gives no earlier games: this one stands alone.
  if (earlier.problem != HistoryProblem::kNone) earlier.records.clear();
  lastFinishedGame = SummariseFinishedGame(record, append, std::move(earlier.records));
}

void GameSession::WriteFilesDue(float frameSeconds) {
  // A step of many cells commits them over several frames, as their pieces come edge-on:
  // a write between two of them would keep half the step.
  if (EntriesAwaitCommit()) return;
  // "Solve" commits dozens of cells in one frame: each pair of fsync'd writes would add
  // to that frame's stall, yet only the last pair's content survives the frame.
  const bool committed = commitsUnsaved;
  commitsUnsaved = false;
  // Failed writes are silent: the game goes on, and the next commit or delay tries again.
  if (autosaveFile.DueAfterFrame(puzzle.board, committed, frameSeconds)) WriteAutosave();
  if (committed) WriteSettings();
}

void GameSession::KeepGameAtQuit() {
  // The player saw these entries made; the commits would only have waited for their spins.
  for (int cell = 0; cell < 81; ++cell)
    if (AwaitsCommit(cell)) CommitCell(cell);
  commitsUnsaved = false;
  if (autosaveFile.Differs(puzzle.board)) WriteAutosave();
}

void GameSession::WriteAutosave() {
  char path[kProgramPathSize];
  if (PlayerFilePath(path, playerFiles.autosave, kAutosaveFileName) &&
      PlatformCreatePrivateDirectory(playerFiles.autosave) && SavePuzzleFile(puzzle.board, path))
    autosaveFile.Holds(puzzle.board);
}

void GameSession::WriteSettings() {
  char path[kProgramPathSize];
  if (PlayerFilePath(path, playerFiles.settings, kSettingsFileName) &&
      PlatformCreatePrivateDirectory(playerFiles.settings))
    settings.SaveSettings(path);
}
