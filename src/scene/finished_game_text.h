#pragma once
#include <cstddef>

#include "game/finished_game_record.h"

// The end-of-game page's lines about the history, below the result text: the best and the
// average time of the game's type and difficulty (this game among them), then whether the
// game was recorded, and "New best time!" when it is one. Written into `out` of `size`
// bytes, cut short if need be and always zero-terminated; every line fits in
// kFinishedGameTextColumns characters.
void ComposeFinishedGameText(char* out, size_t size, const FinishedGame& game);

// The most characters a line of ComposeFinishedGameText holds, for times below 100 hours.
constexpr int kFinishedGameTextColumns = 32;
