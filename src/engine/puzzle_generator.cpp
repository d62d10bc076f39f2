#include "puzzle_state.h"
#include "random_source.h"
void PuzzleState::GeneratePuzzle(int, int) {}
