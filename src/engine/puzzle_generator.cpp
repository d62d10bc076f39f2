#include <algorithm>
#include <cstdlib>

#include "puzzle_state.h"
#include "random_source.h"
#include "symmetry_orbits.h"

namespace {

// One orbit chosen by a placement draw, with the digit for each of its cells.
struct OrbitPlacement {
  int cells[kMaxOrbitCells];
  int digits[kMaxOrbitCells];
  int count;
};

bool SameUnit(int a, int b) {
  const int ra = a / 9, ca = a % 9, rb = b / 9, cb = b % 9;
  return ra == rb || ca == cb || (ra / 3 == rb / 3 && ca / 3 == cb / 3);
}

// True when `cell`'s digit also stands in another cell of its row, column or box: the
// grid then has no solution, which is exactly what a recount would find.
bool DigitRepeatedInUnits(const int32_t grid[81], int cell) {
  const int digit = grid[cell];
  if (digit <= 0) return false;
  for (int other = 0; other < 81; ++other) {
    if (other != cell && grid[other] == digit && SameUnit(cell, other)) return true;
  }
  return false;
}

class PuzzleGenerator {
 public:
  PuzzleGenerator(PuzzleState& state, int symmetryType, RandomSource& random)
      : state_(state), type_(symmetryType), random_(random) {}

  void Run(int target) {
    state_.targetGivens = target;
    for (;;) {
      EmptyEngineGrid();
      if (type_ != kSymmetryCustom) PlaceOrbits();
      if (state_.solver.solutionCount == 1 || type_ == kSymmetryCustom) {
        state_.bestFilled = 2147483647;
        ReduceGivens(0);
        const int best = state_.bestFilled;
        if (target - 4 < best && best < target + 4) break;
      }
    }
    WriteOut();
  }

 private:
  int Target() const { return state_.targetGivens; }

  void EmptyEngineGrid() {
    for (int i = 0; i < 81; ++i) {
      if (state_.engineGrid[i] > 0) state_.SetEngineCell(i, 0);
    }
  }

  void SetOrbit(const int cells[], const int digits[], int count) {
    for (int k = 0; k < count; ++k) state_.SetEngineCell(cells[k], digits ? digits[k] : 0);
  }

  // Adds random orbits, each kept only while the grid still has a solution, until the
  // solution is unique with enough givens or the grid holds too many.
  void PlaceOrbits() {
    ExactCoverSolver& solver = state_.solver;
    while (state_.engineFilled < Target() + 6) {
      const OrbitPlacement placement = DrawPlacement();
      SetOrbit(placement.cells, placement.digits, placement.count);
      if (OrbitBreaksRules(placement)) {
        solver.solutionCount = 0;
      } else {
        solver.Solve();
      }
      if (solver.solutionCount == 0) SetOrbit(placement.cells, nullptr, placement.count);
      if (solver.solutionCount == 1 && state_.engineFilled > Target() - 4) return;
    }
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
  void ReduceGivens(int firstPosition) {
    const int target = Target();
    if (std::llabs(static_cast<long long>(state_.engineFilled) - target) <
        std::llabs(static_cast<long long>(state_.bestFilled) - target)) {
      for (int i = 0; i < 81; ++i) state_.bestGrid[i] = state_.engineGrid[i];
      state_.bestFilled = state_.engineFilled;
    }
    if (state_.bestFilled <= target || type_ == kSymmetryCustom) return;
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
    state_.solver.Solve();
    if (state_.solver.solutionCount == 1) ReduceGivens(p + 1);
    SetOrbit(cells, digits, count);
  }

  // Installs bestGrid as the new puzzle, with the pieces' fly-in start values.
  void WriteOut() {
    for (int i = 0; i < 81; ++i) {
      const int m = std::max(i / 9, i % 9);
      const float factor = static_cast<float>(m + 1);
      const int g = state_.bestGrid[i];
      state_.SetEngineCell(i, g);
      state_.cellDigits[i] = g;
      state_.givenFlags[i] = g > 0 ? 1 : 0;
      state_.pieceOffsets[i][0] = 0.0f;
      state_.pieceOffsets[i][1] = 0.0f;
      state_.pieceOffsets[i][2] = -0.05f * factor;
      for (int axis = 0; axis < 3; ++axis) {
        const float r = static_cast<float>(random_.Next());
        state_.pieceAngles[i][axis] = (r * 0.021973327f - 360.0f) * factor;
      }
      state_.pieceColours[i][0] = 1.0f;
      state_.pieceColours[i][1] = 1.0f;
      state_.pieceColours[i][2] = 1.0f;
      state_.pieceColours[i][3] = -factor;
      state_.pendingDigits[i] = -1;
      for (int d = 0; d < 9; ++d) state_.pencilMarks[i * 9 + d] = 0;
    }
    state_.solver.Solve();
    for (int i = 0; i < 81; ++i) state_.solution[i] = state_.solver.solutionDigits[i];
    state_.elapsedSeconds = 0.0f;
    state_.solved = 0;
  }

  PuzzleState& state_;
  const int type_;
  RandomSource& random_;
};

}  // namespace

void PuzzleState::GeneratePuzzle(int symmetryType, int difficulty) {
  // The settings loader only lets valid values through; anything else would leave the
  // generator without orbits to draw, so it falls back to asymmetric, normal.
  if (symmetryType < 0 || symmetryType > kSymmetryCustom) symmetryType = 0;
  if (difficulty < 0 || difficulty > 2) difficulty = 1;
  PuzzleGenerator(*this, symmetryType, ProgramRandom()).Run(TargetGivens(symmetryType, difficulty));
}
