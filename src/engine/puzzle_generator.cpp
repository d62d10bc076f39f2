#include <algorithm>
#include <cstdlib>

#include "engine/board_units.h"
#include "engine/known_solutions.h"
#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "engine/symmetry_orbits.h"

namespace {

// One orbit chosen by a placement draw, with the digit for each of its cells.
struct OrbitPlacement {
  int cells[kMaxOrbitCells];
  int digits[kMaxOrbitCells];
  int count;
};

// True when `cell`'s digit also stands in another cell of its row, column or box: the
// grid then has no solution, which is exactly what a recount would find.
bool DigitRepeatedInUnits(const int32_t grid[81], int cell) {
  return grid[cell] > 0 && DigitElsewhereInUnits(grid, cell, grid[cell]);
}

// The trials of an attempt need only a count of solutions, never the first solution
// that Solve would decode (the write-out's own Solve sets solutionCount and
// solutionDigits afterwards), and no trial changes the matrix; so the trials search with
// CountSolutions and HasSolutionDifferingIn and leave the solver's fields alone.
class PuzzleGenerator {
 public:
  PuzzleGenerator(PuzzleState& state, int symmetryType, RandomSource& random)
      : state_(state), type_(symmetryType), random_(random) {}

  void Run(int target) {
    target_ = target;
    for (;;) {
      EmptyEngineGrid();
      if (type_ == kSymmetryCustom || PlaceOrbits()) {
        bestFilled_ = 2147483647;
        ReduceGivens(0);
        const int best = bestFilled_;
        if (target - 4 < best && best < target + 4) break;
      }
    }
    WriteOut();
  }

 private:
  int Target() const { return target_; }

  void EmptyEngineGrid() {
    for (int i = 0; i < 81; ++i) {
      if (state_.engineGrid[i] > 0) state_.SetEngineCell(i, 0);
    }
  }

  void SetOrbit(const int cells[], const int digits[], int count) {
    for (int k = 0; k < count; ++k) state_.SetEngineCell(cells[k], digits ? digits[k] : 0);
  }

  // Adds random orbits, each kept only while the grid still has a solution, until the
  // solution is unique with enough givens (true; solution_ holds it) or the grid holds
  // too many (false).
  bool PlaceOrbits() {
    while (state_.engineFilled < Target() + 6) {
      const OrbitPlacement placement = DrawPlacement();
      SetOrbit(placement.cells, placement.digits, placement.count);
      // Up to T - 4 givens a unique solution ends nothing, so only whether there is one
      // matters.
      const bool uniqueEnds = state_.engineFilled > Target() - 4;
      const int count = CountAfterPlacement(placement, uniqueEnds ? 2 : 1);
      if (count == 0) SetOrbit(placement.cells, nullptr, placement.count);
      if (count == 1 && uniqueEnds) return true;
    }
    return false;
  }

  // Solutions of the engine grid, which holds a new placement, counted up to `limit`.
  int CountAfterPlacement(const OrbitPlacement& placement, int limit) {
    if (OrbitBreaksRules(placement)) return 0;
    if (limit == 1 ? known_.MatchesRenamed(state_.engineGrid)
                   : known_.CountMatching(state_.engineGrid, limit) == limit) {
      return limit;
    }
    int32_t found[2 * 81];
    const int count = state_.solver.CountSolutions(nullptr, limit, found);
    for (int k = 0; k < count; ++k) known_.Add(found + 81 * k);
    if (count > 0) std::copy(found, found + 81, solution_);
    return count;
  }

  bool OrbitBreaksRules(const OrbitPlacement& placement) const {
    for (int k = 0; k < placement.count; ++k) {
      if (DigitRepeatedInUnits(state_.engineGrid, placement.cells[k])) return true;
    }
    return false;
  }

  // Draws until the first cell of the orbit is empty, then the orbit's digits.
  OrbitPlacement DrawPlacement() {
    OrbitPlacement placement;
    int position = 0;
    int q = 0;
    do {
      const int r = random_.Next();
      switch (type_) {
        case 0: position = r % 729 % 81; q = r % 729 / 81; break;
        case 1: position = r % 25; break;
        case 2: position = r % 3321 % 41; q = r % 3321 / 41; break;
        default: position = r % 3645 % 45; q = r % 3645 / 45; break;
      }
      placement.count = OrbitCells(type_, position, placement.cells);
    } while (state_.engineGrid[placement.cells[0]] > 0);
    if (type_ == 0) {
      placement.digits[0] = q + 1;
    } else if (type_ == 1) {
      for (int k = 0; k < 4; ++k) placement.digits[k] = random_.Next() % 9 + 1;
    } else {
      placement.digits[0] = q % 9 + 1;
      placement.digits[1] = q / 9 + 1;
    }
    return placement;
  }

  // Depth-first walk over the filled orbits from `firstPosition` on, keeping each orbit
  // before trying without it, recording the unique-solution grid nearest the target.
  // Every grid it tries without an orbit keeps solution_ as a solution, so it is unique
  // exactly when no solution differs from solution_ in one of the orbit's cells.
  void ReduceGivens(int firstPosition) {
    const int target = Target();
    if (std::llabs(static_cast<long long>(state_.engineFilled) - target) <
        std::llabs(static_cast<long long>(bestFilled_) - target)) {
      for (int i = 0; i < 81; ++i) bestGrid_[i] = state_.engineGrid[i];
      bestFilled_ = state_.engineFilled;
    }
    if (bestFilled_ <= target || type_ == kSymmetryCustom) return;
    int cells[kMaxOrbitCells];
    int count = 0;
    int p = firstPosition;
    for (const int end = OrbitPositionCount(type_); p < end; ++p) {
      count = OrbitCells(type_, p, cells);
      if (state_.engineGrid[cells[0]] > 0) break;
    }
    if (p >= OrbitPositionCount(type_)) return;
    int digits[kMaxOrbitCells];
    for (int k = 0; k < count; ++k) digits[k] = state_.engineGrid[cells[k]];
    ReduceGivens(p + 1);
    SetOrbit(cells, nullptr, count);
    if (StaysUnique(cells, count)) ReduceGivens(p + 1);
    SetOrbit(cells, digits, count);
  }

  // Whether the engine grid, just emptied in `cells`, still has solution_ as its only
  // solution. A second solution found for one grid is a solution of every grid whose
  // digits it agrees with, so it is kept to answer later trials without a search.
  bool StaysUnique(const int cells[], int count) {
    if (known_.MatchesOtherThan(state_.engineGrid, solution_)) return false;
    int32_t witness[81];
    if (!state_.solver.HasSolutionDifferingIn(solution_, cells, count, witness)) return true;
    known_.Add(witness);
    return false;
  }

  // Installs bestGrid_ as the new puzzle.
  void WriteOut() {
    PuzzleBoard& board = state_.board;
    for (int i = 0; i < 81; ++i) {
      const int g = bestGrid_[i];
      state_.SetEngineCell(i, g);
      board.cellDigits[i] = g;
      board.givenFlags[i] = g > 0 ? 1 : 0;
      for (int d = 0; d < 9; ++d) board.pencilMarks[i * 9 + d] = 0;
    }
    state_.solver.Solve();
    for (int i = 0; i < 81; ++i) board.solution[i] = state_.solver.solutionDigits[i];
    board.elapsedSeconds = 0.0f;
    board.solved = 0;
  }

  PuzzleState& state_;
  const int type_;
  RandomSource& random_;
  KnownSolutions known_;
  int32_t solution_[81] = {};  // the last solution a placement's search found
  int target_ = 0;             // givens aimed at; 0 for a custom puzzle
  int32_t bestGrid_[81] = {};  // the reducer's best grid so far
  int bestFilled_ = 0;         // givens in bestGrid_
};

}  // namespace

void PuzzleState::GeneratePuzzle(int symmetryType, int difficulty, RandomSource& random) {
  // The settings loader only lets valid values through; anything else would leave the
  // generator without orbits to draw, so it falls back to asymmetric, normal.
  if (symmetryType < 0 || symmetryType > kSymmetryCustom) symmetryType = 0;
  if (difficulty < 0 || difficulty > 2) difficulty = 1;
  PuzzleGenerator(*this, symmetryType, random).Run(TargetGivens(symmetryType, difficulty));
}
