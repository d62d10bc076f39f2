/*
 * Solves a grid by repeating the easiest technique that applies, and rates a puzzle by the hardest
 * one it needed. RatePuzzle sets up the grid with StartLogicGrid, checks that there is exactly one
 * solution, and hands the grid to SolveByLogic. That loop asks FindNextStep for a step, shows it
 * to the visitor, and changes the grid through ApplyStep until it is full or no step is found. The
 * order of the techniques ties it together: the finders, the name and rating table and the hardest
 * technique so far all depend on it.
 */
#include "engine/logical_solver.h"

#include "engine/candidate_counter.h"
#include "engine/logic_scan.h"
#include "engine/logic_techniques.h"

namespace {

struct TechniqueInfo {
  const char* name;
  PuzzleRating rating;
};

// Indexed by Technique.
constexpr TechniqueInfo kTechniques[kTechniqueCount] = {
    {"naked-single", PuzzleRating::kEasy},    {"hidden-single", PuzzleRating::kEasy},
    {"pointing", PuzzleRating::kModerate},    {"claiming", PuzzleRating::kModerate},
    {"naked-pair", PuzzleRating::kModerate},  {"naked-triple", PuzzleRating::kModerate},
    {"naked-quad", PuzzleRating::kModerate},  {"hidden-pair", PuzzleRating::kModerate},
    {"hidden-triple", PuzzleRating::kModerate}, {"hidden-quad", PuzzleRating::kModerate},
    {"x-wing", PuzzleRating::kHard},          {"swordfish", PuzzleRating::kHard},
    {"xy-wing", PuzzleRating::kHard},         {"xyz-wing", PuzzleRating::kHard},
    {"skyscraper", PuzzleRating::kHard},      {"two-string-kite", PuzzleRating::kHard},
    {"empty-rectangle", PuzzleRating::kHard}, {"w-wing", PuzzleRating::kHard},
    {"unique-rectangle", PuzzleRating::kHard},
    {"bug-plus-one", PuzzleRating::kHard},    {"simple-colouring", PuzzleRating::kExtreme},
    {"x-chain", PuzzleRating::kExtreme},      {"xy-chain", PuzzleRating::kExtreme},
    {"forcing-chain", PuzzleRating::kExtreme},
};

// Indexed by PuzzleRating.
constexpr const char* kRatingNames[] = {"none", "many", "easy", "moderate", "hard", "extreme", "fiendish"};

using ScanFinder = bool (*)(const LogicScan& scan, LogicStep* step);

// The techniques past the singles, easiest first.
constexpr ScanFinder kScanFinders[] = {
    FindPointing,    FindClaiming,     FindNakedPair,    FindNakedTriple, FindNakedQuad,
    FindHiddenPair,  FindHiddenTriple, FindHiddenQuad,   FindXWing,       FindSwordfish,
    FindXYWing,      FindXYZWing,      FindSkyscraper,   FindTwoStringKite, FindEmptyRectangle,
    FindWWing,       FindUniqueRectangle, FindBugPlusOne, FindSimpleColouring, FindXChain,
    FindXYChain,     FindForcingChain,
};

// Every step places a digit in an empty cell or takes a candidate from one, so a path
// has at most one step per cell and candidate.
constexpr int kMaxPathSteps = 81 * 10;

// Anything outside 1..9, negative values included, counts as an empty cell.
bool HoldsDigit(int32_t digit) { return digit >= 1 && digit <= 9; }
unsigned DigitBit(int digit) { return 1u << (digit - 1); }

// A cell with a digit is left alone, so it keeps the single bit of its own digit.
void TakeCandidate(int cell, unsigned bit, LogicGrid* grid) {
  if (!HoldsDigit(grid->digits[cell])) grid->candidates[cell] = static_cast<uint16_t>(grid->candidates[cell] & ~bit);
}

}  // namespace

const char* TechniqueName(Technique technique) {
  const int index = static_cast<int>(technique);
  return index < kTechniqueCount ? kTechniques[index].name : "";
}

// Ratings never fall along the table, so the technique with the highest index in a path also gives
// the path's highest rating.
PuzzleRating TechniqueRating(Technique technique) {
  const int index = static_cast<int>(technique);
  return index < kTechniqueCount ? kTechniques[index].rating : PuzzleRating::kFiendish;
}

const char* RatingName(PuzzleRating rating) {
  // As unsigned, a negative value becomes a huge index and fails the range check below.
  const unsigned index = static_cast<unsigned>(rating);
  return index < sizeof kRatingNames / sizeof kRatingNames[0] ? kRatingNames[index] : "";
}

// Takes two passes, because a cell's candidates depend on digits that may come later in the grid.
// An empty cell whose units hold 1, 2 and 9 gets 0x1ff & ~0x103 = 0xfc, the digits 3 to 8.
void StartLogicGrid(const int32_t digits[81], LogicGrid* grid) {
  const BoardGeometry& geometry = Geometry();
  grid->oneSolution = false;
  unsigned used[kUnitCount] = {};
  for (int cell = 0; cell < 81; ++cell) {
    grid->digits[cell] = HoldsDigit(digits[cell]) ? digits[cell] : 0;
    if (grid->digits[cell] == 0) continue;
    const unsigned bit = DigitBit(grid->digits[cell]);
    used[geometry.boxOf[cell]] |= bit;
    used[geometry.rowOf[cell]] |= bit;
    used[geometry.columnOf[cell]] |= bit;
  }
  for (int cell = 0; cell < 81; ++cell) {
    const unsigned seen = used[geometry.boxOf[cell]] | used[geometry.rowOf[cell]] | used[geometry.columnOf[cell]];
    // A given gets just its own bit, which RatePuzzle passes on to the solution count. An empty
    // cell that sees all nine digits gets 0.
    grid->candidates[cell] =
        static_cast<uint16_t>(grid->digits[cell] != 0 ? DigitBit(grid->digits[cell]) : kAllDigits & ~seen);
  }
}

bool LogicGridFull(const LogicGrid& grid) {
  for (int32_t digit : grid.digits) {
    if (!HoldsDigit(digit)) return false;
  }
  return true;
}

// The scan is built only when there is no single, and afresh on each call, since every applied
// step changes the candidates.
bool FindNextStep(const LogicGrid& grid, LogicStep* step) {
  if (FindNakedSingle(grid, step) || FindHiddenSingle(grid, step)) return true;
  LogicScan scan;
  ScanLogicGrid(grid, &scan);
  for (ScanFinder find : kScanFinders) {
    if (find(scan, step)) return true;
  }
  return false;
}

// A step with a placed cell in 0..80 is a placement and its removed cells are ignored; otherwise
// it is an elimination.
void ApplyStep(const LogicStep& step, LogicGrid* grid) {
  if (!HoldsDigit(step.digit)) return;
  const unsigned bit = DigitBit(step.digit);
  const int cell = step.placedCell;
  if (cell >= 0 && cell < 81) {
    // A filled cell is never overwritten, and its peers keep their candidates.
    if (HoldsDigit(grid->digits[cell])) return;
    grid->digits[cell] = step.digit;
    grid->candidates[cell] = static_cast<uint16_t>(bit);
    // Without this the peers would still offer the digit, and later finders would reason from
    // stale candidates.
    ForEachCell(Geometry().peers[cell], [grid, bit](int peer) { TakeCandidate(peer, bit, grid); });
    return;
  }
  for (int k = 0; k < step.removedCount && k < 81; ++k) {
    const int removed = step.removedCells[k];
    if (removed >= 0 && removed < 81) TakeCandidate(removed, bit, grid);
  }
}

// Changes the caller's grid in place; when it gets stuck, the grid keeps the progress made so far.
LogicSummary SolveByLogic(LogicGrid* grid, LogicStepVisitor visit, void* context) {
  LogicSummary summary;
  LogicStep step;
  // Counted once and kept by the placements, rather than looked for before every step.
  int emptyCells = 0;
  for (int32_t digit : grid->digits) emptyCells += !HoldsDigit(digit);
  while (emptyCells > 0) {
    // The cap ends the loop even if a finder kept returning steps that change nothing.
    if (summary.steps == kMaxPathSteps || !FindNextStep(*grid, &step)) {
      summary.stuck = true;
      break;
    }
    // Called before the step is applied, so the visitor sees the grid in which the step was found.
    if (visit != nullptr) visit(step, *grid, context);
    // Has to be read before ApplyStep, which fills the cell; afterwards a new placement would look
    // like one in a filled cell.
    const bool fills = step.placedCell >= 0 && step.placedCell < 81 && !HoldsDigit(grid->digits[step.placedCell]);
    ApplyStep(step, grid);
    if (fills && HoldsDigit(grid->digits[step.placedCell])) --emptyCells;
    ++summary.steps;
    if (static_cast<int>(step.technique) > summary.hardest) summary.hardest = static_cast<int8_t>(step.technique);
  }
  return summary;
}

RatingResult RatePuzzle(const int32_t digits[81]) {
  RatingResult result;
  LogicGrid grid;
  StartLogicGrid(digits, &grid);
  uint16_t givens[81];
  for (int cell = 0; cell < 81; ++cell) {
    // Empty cells go in with all nine digits, so the count starts from the givens alone and not
    // from candidates already thinned out.
    givens[cell] = static_cast<uint16_t>(grid.digits[cell] != 0 ? grid.candidates[cell] : kAllDigits);
  }
  // Stopping at 2 is enough to tell none, one and many apart.
  const int count = CountCandidateSolutions(givens, 2, nullptr);
  if (count != 1) {
    result.rating = count == 0 ? PuzzleRating::kNone : PuzzleRating::kMany;
    return result;
  }
  // Set only once the count has shown a single solution, because the uniqueness techniques draw on
  // that fact.
  grid.oneSolution = true;
  result.path = SolveByLogic(&grid, nullptr, nullptr);
  if (result.path.stuck) {
    result.rating = PuzzleRating::kFiendish;
  } else if (result.path.hardest < 0) {
    // Not stuck and no technique used: the grid was full from the start.
    result.rating = PuzzleRating::kEasy;
  } else {
    result.rating = TechniqueRating(static_cast<Technique>(result.path.hardest));
  }
  return result;
}
