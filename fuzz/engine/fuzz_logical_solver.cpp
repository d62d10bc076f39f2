// Feeds arbitrary boards to the logical solver: each 81 bytes a board (a byte '0'..'9' its
// digit, '.' empty, any other its value modulo 11, where 10 is a digit out of range that
// must count as empty), taken through
// StartLogicGrid, every step of its path checked as the grid allows it (a chain
// technique's proof well formed, and no other step carrying one) and the
// path bounded (with the uniqueness techniques when RatePuzzle counts one solution), then
// SolveByLogic, and RatePuzzle's path, which must agree.
#include <cstdint>
#include <cstdlib>

#include "engine/logical_solver.h"

namespace {

constexpr int kMaxSteps = 81 * 10;  // a placement per cell and a removal per candidate
constexpr int kDigitValues = 11;  // 0..9 and one out of range

int CellDigit(uint8_t byte) {
  if (byte >= '0' && byte <= '9') return byte - '0';
  return byte == '.' ? 0 : byte % kDigitValues;
}

bool Allows(const LogicGrid& grid, int cell, int digit) {
  return cell >= 0 && cell < 81 && grid.digits[cell] == 0 && (grid.candidates[cell] >> (digit - 1) & 1);
}

bool IsChainTechnique(Technique technique) {
  return technique == Technique::kSimpleColouring || technique == Technique::kXChain ||
         technique == Technique::kXYChain || technique == Technique::kForcingChain;
}

// A chain technique's proof names real cells and digits; a forcing chain removes the
// candidate it assumes, from that one cell, and ends in a real cell's or unit's
// contradiction; an X- or XY-Chain starts and ends on the digit it removes; a colouring
// has two colours. No other step carries a proof.
void CheckChain(const LogicStep& step) {
  const LogicChain& chain = step.chain;
  if (!IsChainTechnique(step.technique)) {
    if (chain.count != 0) std::abort();
    return;
  }
  if (chain.count < 1 || chain.count > kMaxChainLinks) std::abort();
  for (int link = 0; link < chain.count; ++link) {
    if (chain.cells[link] < 0 || chain.cells[link] > 80 || chain.digits[link] < 1 || chain.digits[link] > 9) std::abort();
  }
  switch (step.technique) {
    case Technique::kForcingChain: {
      if (step.removedCount != 1 || chain.cells[0] != step.removedCells[0] || chain.digits[0] != step.digit) std::abort();
      const bool cellEnd = chain.emptyCell >= 0 && chain.emptyCell <= 80 && chain.emptyUnit == -1;
      const bool unitEnd = chain.emptyCell == -1 && chain.emptyUnit >= 0 && chain.emptyUnit < 27 &&
                           chain.emptyDigit >= 1 && chain.emptyDigit <= 9;
      if (!cellEnd && !unitEnd) std::abort();
      break;
    }
    case Technique::kSimpleColouring:
      if (chain.colourSplit < 1 || chain.colourSplit >= chain.count) std::abort();
      break;
    default:
      if (chain.count % 2 != 0 || chain.digits[0] != step.digit || chain.digits[chain.count - 1] != step.digit) {
        std::abort();
      }
      break;
  }
}

void CheckStep(const LogicGrid& grid, const LogicStep& step) {
  if (step.digit < 1 || step.digit > 9) std::abort();
  if (step.proofCount < 0 || step.proofCount > kMaxProofCells) std::abort();
  CheckChain(step);
  if (step.placedCell >= 0) {
    if (!Allows(grid, step.placedCell, step.digit)) std::abort();
    return;
  }
  if (step.removedCount < 1 || step.removedCount > 81) std::abort();
  for (int k = 0; k < step.removedCount; ++k) {
    if (!Allows(grid, step.removedCells[k], step.digit)) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (size_t start = 0; start + 81 <= size; start += 81) {
    int32_t digits[81];
    for (int cell = 0; cell < 81; ++cell) digits[cell] = CellDigit(data[start + cell]);
    // The count first: a board with one solution is walked as RatePuzzle walks it, with
    // the uniqueness techniques.
    const RatingResult rating = RatePuzzle(digits);
    const bool counted = rating.rating == PuzzleRating::kNone || rating.rating == PuzzleRating::kMany;
    LogicGrid grid;
    StartLogicGrid(digits, &grid);
    grid.oneSolution = !counted;
    LogicStep step;
    int steps = 0;
    while (FindNextStep(grid, &step)) {
      CheckStep(grid, step);
      if (++steps > kMaxSteps) std::abort();
      ApplyStep(step, &grid);
    }
    LogicGrid again;
    StartLogicGrid(digits, &again);
    again.oneSolution = !counted;
    const LogicSummary summary = SolveByLogic(&again, nullptr, nullptr);
    if (summary.steps != steps || summary.stuck == LogicGridFull(grid)) std::abort();
    if (counted && rating.path.steps != 0) std::abort();
    if (!counted && rating.path.steps != steps) std::abort();
  }
  return 0;
}
