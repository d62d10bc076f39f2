#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "engine/candidate_counter.h"
#include "engine/known_solutions.h"
#include "engine/matrix_change_log.h"
#include "engine/puzzle_state.h"
#include "engine/random_source.h"
#include "engine/symmetry_orbits.h"

namespace {

bool ShareAUnit(int a, int b) {
  return a / 9 == b / 9 || a % 9 == b % 9 || (a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3);
}

// A placement's digits and the candidates they must be among are packed nine bits per
// write of the orbit, in orbit order (bit 9k + d - 1 for digit d of write k), so that
// one mask test holds all of a placement's digits against their cells at once.
constexpr int kDigitBitsPerWrite = 9;
constexpr uint64_t kAllDigitBits = 0x1ff;

constexpr int WriteShift(int write) { return kDigitBitsPerWrite * write; }

// One orbit of a symmetry type: its cells in orbit order, and the cells that a placement
// leaves filled, each once, with the index of the write that stays there (an orbit
// through the centre of the symmetry names a cell more than once, and the last digit
// written to it stays), and the pairs of those that share a unit.
struct Orbit {
  int cells[kMaxOrbitCells];
  int count;
  int filled[kMaxOrbitCells];
  int lastWrite[kMaxOrbitCells];
  int filledCount;
  // For writes i < j that stay in cells sharing a unit, the nine bits of write i in
  // entry j - i - 1: where the packed digits, shifted down by j - i writes, must not
  // meet themselves.
  uint64_t sharingAtDistance[kMaxOrbitCells - 1];
  bool repeatsACell;
};

// The orbits of every symmetry type, by position, from OrbitCells.
const Orbit* OrbitsOfType(int type) {
  static const struct Table {
    Orbit orbits[kSymmetryCustom][81];
    Table() {
      for (int type = 0; type < kSymmetryCustom; ++type) {
        for (int p = 0; p < OrbitPositionCount(type); ++p) {
          Orbit& orbit = orbits[type][p];
          orbit.count = OrbitCells(type, p, orbit.cells);
          orbit.filledCount = 0;
          for (int k = orbit.count - 1; k >= 0; --k) {
            int* const end = orbit.filled + orbit.filledCount;
            if (std::find(orbit.filled, end, orbit.cells[k]) != end) continue;
            orbit.filled[orbit.filledCount] = orbit.cells[k];
            orbit.lastWrite[orbit.filledCount++] = k;
          }
          orbit.repeatsACell = orbit.filledCount < orbit.count;
          std::fill(std::begin(orbit.sharingAtDistance), std::end(orbit.sharingAtDistance), 0);
          for (int k = 0; k < orbit.filledCount; ++k) {
            for (int j = k + 1; j < orbit.filledCount; ++j) {
              if (!ShareAUnit(orbit.filled[k], orbit.filled[j])) continue;
              const int a = std::min(orbit.lastWrite[k], orbit.lastWrite[j]);
              const int b = std::max(orbit.lastWrite[k], orbit.lastWrite[j]);
              orbit.sharingAtDistance[b - a - 1] |= kAllDigitBits << WriteShift(a);
            }
          }
        }
      }
    }
  } table;
  return type >= 0 && type < kSymmetryCustom ? table.orbits[type] : nullptr;
}

// One orbit chosen by a placement draw, with the digit for each of its writes in orbit
// order, also packed.
struct OrbitPlacement {
  int position;
  const Orbit* orbit;
  int digits[kMaxOrbitCells];
  uint64_t digitBits;

  // Takes the digits of the orbit's writes, as many as it has, in orbit order.
  template <int count>
  void SetDigits(const int (&written)[count]) {
    SetDigits(written, std::make_integer_sequence<int, count>());
  }

  // Written out write by write: a loop is not unrolled at the usual optimisation level,
  // and this runs for every placement drawn.
  template <int count, int... write>
  void SetDigits(const int (&written)[count], std::integer_sequence<int, write...>) {
    ((digits[write] = written[write]), ...);
    digitBits = ((uint64_t{1} << (WriteShift(write) + written[write] - 1)) | ...);
  }
};

// The digits that a placement leaves in the grid, for the orbit's filled cells.
struct PlacedDigits {
  const int* cells;
  int digits[kMaxOrbitCells];
  int count;

  explicit PlacedDigits(const OrbitPlacement& placement)
      : cells(placement.orbit->filled), count(placement.orbit->filledCount) {
    for (int k = 0; k < count; ++k) digits[k] = placement.digits[placement.orbit->lastWrite[k]];
  }
};

// The trials of an attempt need only a count of solutions, never the first solution
// that Solve would decode (the write-out's own Solve sets solutionCount and
// solutionDigits afterwards), so they count with the candidate counter on the engine
// grid, and the solver's matrix is not needed until the write-out. Every change of the
// engine grid still makes the solver's row changes, recorded in a log and applied just
// before that Solve, so the matrix ends up exactly as if each had been made at once.
class PuzzleGenerator {
 public:
  PuzzleGenerator(PuzzleState& state, int symmetryType, RandomSource& random)
      : state_(state), type_(symmetryType), random_(random), orbits_(OrbitsOfType(symmetryType)) {}

  void Run(int target) {
    target_ = target;
    log_.Start(state_.solver);
    for (int i = 0; i < 81; ++i) candidates_[i] = CandidatesOf(state_.engineGrid[i]);
    std::fill(std::begin(positionOf_), std::end(positionOf_), -1);
    for (int p = 0; p < OrbitPositionCount(type_); ++p) {
      positionOf_[orbits_[p].cells[0]] = static_cast<int8_t>(p);
      positionFilled_[p] = state_.engineGrid[orbits_[p].cells[0]] > 0;
    }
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

  static uint16_t CandidatesOf(int digit) {
    return static_cast<uint16_t>(digit > 0 ? 1u << (digit - 1) : 0x1ffu);
  }

  // PuzzleState::SetEngineCell with the solver's part going to the log, and the
  // candidates kept in step.
  void SetEngineCell(int cell, int digit) {
    if (state_.engineGrid[cell] > 0) --state_.engineFilled;
    if (digit > 0) ++state_.engineFilled;
    state_.engineGrid[cell] = digit;
    if (positionOf_[cell] >= 0) positionFilled_[positionOf_[cell]] = digit > 0;
    candidates_[cell] = CandidatesOf(digit);
    log_.SetCellDigit(cell, digit);
  }

  void EmptyEngineGrid() {
    for (int i = 0; i < 81; ++i) {
      if (state_.engineGrid[i] > 0) SetEngineCell(i, 0);
    }
    ForgetGrid();
  }

  void SetOrbit(const Orbit& orbit, const int digits[]) {
    for (int k = 0; k < orbit.count; ++k) SetEngineCell(orbit.cells[k], digits ? digits[k] : 0);
  }

  // Adds random orbits, each kept only while the grid still has a solution, until the
  // solution is unique with enough givens (true; solution_ holds it) or the grid holds
  // too many (false).
  bool PlaceOrbits() {
    while (state_.engineFilled < Target() + 6) {
      const OrbitPlacement placement = DrawPlacement();
      if (!SettleGrid() || RuledOut(placement)) {
        LogRejectedPlacement(placement);
        continue;
      }
      const PlacedDigits placed(placement);
      SetOrbit(*placement.orbit, placement.digits);
      // Up to T - 4 givens a unique solution ends nothing, so only whether there is one
      // matters.
      const bool uniqueEnds = state_.engineFilled > Target() - 4;
      const int count = CountAfterPlacement(placed, uniqueEnds ? 2 : 1);
      if (count == 0) {
        SetOrbit(*placement.orbit, nullptr);
      } else {
        ForgetGrid();
      }
      if (count == 1 && uniqueEnds) return true;
    }
    return false;
  }

  // The grid that placements are tried on, settled once for all of them; false when it
  // has no solution (never the case here: the grid keeps a solution all along).
  bool SettleGrid() {
    if (!gridSettled_) {
      if (!SettleCandidates(candidates_, &grid_)) return false;
      gridSettled_ = true;
      GatherPositionCandidates();
    }
    return true;
  }

  // Packs, for every position, the settled candidates of the cells its orbit's writes
  // leave digits in, write by write; all nine digits for a write that a later one
  // overwrites (its digit does not stay, so it rules nothing out).
  void GatherPositionCandidates() {
    const int positions = OrbitPositionCount(type_);
    for (int p = 0; p < positions; ++p) {
      const Orbit& orbit = orbits_[p];
      uint64_t packed = (uint64_t{1} << WriteShift(orbit.count)) - 1;
      for (int k = 0; k < orbit.filledCount; ++k) {
        const int shift = WriteShift(orbit.lastWrite[k]);
        packed &= ~(kAllDigitBits << shift);
        packed |= uint64_t{grid_.candidates[orbit.filled[k]]} << shift;
      }
      positionCandidates_[p] = packed;
    }
  }

  // Whether the grid with the placement plainly has no solution: a digit placed where the
  // settled grid leaves no room for it, or twice in one unit. That is exactly what a
  // recount would find. Most placements are ruled out, at no foreseeable cell, so every
  // test is made and one answer taken at the end.
  bool RuledOut(const OrbitPlacement& placement) const {
    const Orbit& orbit = *placement.orbit;
    const uint64_t bits = placement.digitBits;
    const uint64_t clash = bits & ~positionCandidates_[placement.position];
    const uint64_t repeated = (bits & (bits >> WriteShift(1)) & orbit.sharingAtDistance[0]) |
                              (bits & (bits >> WriteShift(2)) & orbit.sharingAtDistance[1]) |
                              (bits & (bits >> WriteShift(3)) & orbit.sharingAtDistance[2]);
    return (clash | repeated) != 0;
  }

  // A placement that is ruled out is written and emptied again at once: the grid is as
  // before, but the solver's rows of its cells have moved to the tops of their columns.
  // When every cell comes once, each write finds the cell empty and restores nothing, so
  // only the emptying counts, cell by cell in orbit order.
  void LogRejectedPlacement(const OrbitPlacement& placement) {
    const Orbit& orbit = *placement.orbit;
    if (!orbit.repeatsACell) {
      log_.FillAndEmptyEach(orbit.cells, placement.digits, orbit.count);
      return;
    }
    for (int k = 0; k < orbit.count; ++k) log_.SetCellDigit(orbit.cells[k], placement.digits[k]);
    for (int k = 0; k < orbit.count; ++k) log_.SetCellDigit(orbit.cells[k], 0);
  }

  // Solutions of the engine grid, which holds the new placement `placed`, counted up to
  // `limit`, from the settled grid without it.
  int CountAfterPlacement(const PlacedDigits& placed, int limit) {
    if (limit == 1 ? known_.MatchesRenamed(state_.engineGrid)
                   : known_.CountMatching(state_.engineGrid, limit) == limit) {
      return limit;
    }
    int32_t found[2 * 81];
    const int count = CountSolutionsWith(grid_, placed.cells, placed.digits, placed.count, limit, found);
    for (int k = 0; k < count; ++k) known_.Add(found + 81 * k);
    if (count > 0) std::copy(found, found + 81, solution_);
    return count;
  }

  void ForgetGrid() { gridSettled_ = false; }

  // Draws until the first cell of the orbit is empty, then the orbit's digits. The draws
  // run on a copy of the random source, which goes back when they are done.
  OrbitPlacement DrawPlacement() {
    RandomSource random = random_;
    OrbitPlacement placement;
    int q = 0;
    switch (type_) {
      case 0: q = DrawOrbit(random, 729, 81, &placement); break;
      case 1: q = DrawOrbit(random, 25, 25, &placement); break;
      case 2: q = DrawOrbit(random, 3321, 41, &placement); break;
      default: q = DrawOrbit(random, 3645, 45, &placement); break;
    }
    if (type_ == 0) {
      placement.SetDigits<1>({q + 1});
    } else if (type_ == 1) {
      // Braced lists are evaluated left to right: the draws come in orbit order.
      placement.SetDigits<4>({random.Next() % 9 + 1, random.Next() % 9 + 1, random.Next() % 9 + 1,
                              random.Next() % 9 + 1});
    } else {
      placement.SetDigits<2>({q % 9 + 1, q / 9 + 1});
    }
    random_ = random;
    return placement;
  }

  // One draw R gives the position R mod `range` mod `positions` and returns the rest
  // of R mod `range`, the digits' part, for the last draw.
  int DrawOrbit(RandomSource& random, int range, int positions, OrbitPlacement* placement) const {
    int x = 0;
    do {
      x = random.Next() % range;
    } while (positionFilled_[x % positions]);
    placement->position = x % positions;
    placement->orbit = orbits_ + placement->position;
    return x / positions;
  }

  // Depth-first walk over the filled orbits from `firstPosition` on, keeping each orbit
  // before trying without it, recording the unique-solution grid nearest the target.
  void ReduceGivens(int firstPosition) {
    const int target = Target();
    if (std::llabs(static_cast<long long>(state_.engineFilled) - target) <
        std::llabs(static_cast<long long>(bestFilled_) - target)) {
      for (int i = 0; i < 81; ++i) bestGrid_[i] = state_.engineGrid[i];
      bestFilled_ = state_.engineFilled;
    }
    if (bestFilled_ <= target || type_ == kSymmetryCustom) return;
    const int end = OrbitPositionCount(type_);
    int p = firstPosition;
    while (p < end && state_.engineGrid[orbits_[p].cells[0]] <= 0) ++p;
    if (p >= end) return;
    const Orbit& orbit = orbits_[p];
    int digits[kMaxOrbitCells];
    for (int k = 0; k < orbit.count; ++k) digits[k] = state_.engineGrid[orbit.cells[k]];
    ReduceGivens(p + 1);
    SetOrbit(orbit, nullptr);
    if (StaysUnique()) ReduceGivens(p + 1);
    SetOrbit(orbit, digits);
  }

  // Whether the engine grid, just emptied in an orbit, still has solution_ as its only
  // solution; solution_ solves every grid the reducer tries, so a second solution is
  // all there is to look for. A second solution found for one grid is a solution of
  // every grid whose digits it agrees with, so it is kept to answer later trials without
  // a search.
  bool StaysUnique() {
    if (known_.MatchesOtherThan(state_.engineGrid, solution_)) return false;
    int32_t found[2 * 81];
    if (CountCandidateSolutions(candidates_, 2, found) < 2) return true;
    for (int k = 0; k < 2; ++k) known_.Add(found + 81 * k);
    return false;
  }

  // Installs bestGrid_ as the new puzzle.
  void WriteOut() {
    PuzzleBoard& board = state_.board;
    for (int i = 0; i < 81; ++i) {
      const int g = bestGrid_[i];
      SetEngineCell(i, g);
      board.cellDigits[i] = g;
      board.givenFlags[i] = g > 0 ? 1 : 0;
      for (int d = 0; d < 9; ++d) board.pencilMarks[i * 9 + d] = 0;
    }
    log_.ApplyTo(state_.solver);
    state_.solver.Solve();
    for (int i = 0; i < 81; ++i) board.solution[i] = state_.solver.solutionDigits[i];
    board.elapsedSeconds = 0.0f;
    board.solved = 0;
  }

  PuzzleState& state_;
  const int type_;
  RandomSource& random_;
  const Orbit* const orbits_;  // of the type, by position; none for custom
  KnownSolutions known_;
  int32_t solution_[81] = {};  // the last solution a placement's search found
  int target_ = 0;             // givens aimed at; 0 for a custom puzzle
  int32_t bestGrid_[81] = {};  // the reducer's best grid so far
  int bestFilled_ = 0;         // givens in bestGrid_
  MatrixChangeLog log_;        // the solver's row changes since the start
  uint16_t candidates_[81];    // of the engine grid: a digit's own, or all for empty
  // Per cell, the position whose orbit it comes first in (-1 for none), and per position
  // whether that cell holds a digit: what a placement draw asks, ready for it.
  int8_t positionOf_[81];
  uint8_t positionFilled_[81] = {};
  // The grid that placements are tried on, settled, once it is.
  CandidateBoard grid_;
  bool gridSettled_ = false;
  uint64_t positionCandidates_[81];  // of grid_, by position, as GatherPositionCandidates packs them
};

}  // namespace

void PuzzleState::GeneratePuzzle(int symmetryType, int difficulty, RandomSource& random) {
  // The settings loader only lets valid values through; anything else would leave the
  // generator without orbits to draw, so it falls back to asymmetric, normal.
  if (symmetryType < 0 || symmetryType > kSymmetryCustom) symmetryType = 0;
  if (difficulty < 0 || difficulty > 2) difficulty = 1;
  PuzzleGenerator(*this, symmetryType, random).Run(TargetGivens(symmetryType, difficulty));
}
