#pragma once
#include "engine/puzzle_board.h"
#include "game/game_session.h"
#include "io/settings_record.h"

// Positions set up for a test or a benchmark through the session's set-up operations:
// they change what they name and nothing else, and write no file.

// `edit` changes a copy of the board in play, which then becomes the board as it stands
// (no recount; the waiting digits and the history kept).
template <class Edit>
void EditBoard(GameSession& session, Edit edit) {
  PuzzleBoard board = session.Puzzle().board;
  edit(board);
  session.SetUpBoard(board);
}

// The option `field` of the settings becomes `value`; the settings file is left as it is.
template <class Field, class Value>
void SetUpSetting(GameSession& session, Field SettingsRecord::*field, Value value) {
  SettingsRecord settings = session.Settings();
  settings.*field = Field(value);
  session.SetUpSettings(settings);
}
