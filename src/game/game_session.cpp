#include "game/game_session.h"

#include "io/local_date_time.h"
#include "io/puzzle_file.h"

GameSession::GameSession(const char* directory) : files_(directory) {
  settings_.SetDefaults(files_.DataDirectory());
  files_.ReadSettings(settings_);
}

void GameSession::NewPuzzle(RandomSource& random) {
  play_.NewPuzzle(settings_.symmetryType, settings_.difficulty, random);
  lastFinishedGame_.reset();
}

void GameSession::PlayBoard(const PuzzleBoard& board) {
  play_.PlayBoard(board);
  lastFinishedGame_.reset();
}

bool GameSession::LoadPuzzle(const char* path) {
  PuzzleBoard board;
  if (!LoadPuzzleFile(board, path)) return false;
  PlayBoard(board);
  return true;
}

bool GameSession::LoadAutosave() {
  PuzzleBoard board;
  if (!files_.ReadAutosave(board)) return false;
  PlayBoard(board);
  return true;
}

bool GameSession::SavePuzzle(const char* path) const { return files_.SavePuzzle(Puzzle().board, path); }

void GameSession::ChangeSettings(const SettingsRecord& settings) {
  settings_ = settings;
  WriteSettings();
}

bool GameSession::CommitCell(int cell) {
  const bool solved = play_.CommitCell(cell);
  commitsUnsaved_ = true;
  if (solved) RecordFinishedGame();
  return solved;
}

void GameSession::RecordFinishedGame() {
  const GameEnding ending =
      History().HoldsSolve() ? GameEnding::kSolvedBySolve : GameEnding::kSolvedByPlayer;
  const HistoryRecord record = FinishedGameRecord(Puzzle().board, settings_.symmetryType, settings_.difficulty,
                                                  ending, Counts(), CurrentLocalDateTime());
  lastFinishedGame_ = files_.AppendToHistory(record);
}

void GameSession::WriteFilesDue(float frameSeconds) {
  // A step of many cells commits them over several frames, as their pieces come edge-on:
  // a write between two of them would keep half the step.
  if (EntriesAwaitCommit()) return;
  // "Solve" commits dozens of cells in one frame: each pair of fsync'd writes would add
  // to that frame's stall, yet only the last pair's content survives the frame.
  const bool committed = commitsUnsaved_;
  commitsUnsaved_ = false;
  // Failed writes are silent: the game goes on, and the next commit or delay tries again.
  if (files_.AutosaveDueAfterFrame(Puzzle().board, committed, frameSeconds)) WriteAutosave();
  if (committed) WriteSettings();
}

void GameSession::KeepGameAtQuit() {
  // The player saw these entries made; the commits would only have waited for their spins.
  for (int cell = 0; cell < 81; ++cell)
    if (AwaitsCommit(cell)) CommitCell(cell);
  commitsUnsaved_ = false;
  if (files_.AutosaveDiffers(Puzzle().board)) WriteAutosave();
}
