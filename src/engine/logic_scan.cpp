/*
 * Lays out the board's units and peers as constant tables, then sorts a grid's candidates by unit
 * and digit for the technique finders. ScanLogicGrid goes through the 81 cells once and files each
 * empty cell's candidates under its box, row and column. Finders report through SetPlacement or
 * SetElimination, which wipe the step, so further proof cells have to be added after that call.
 */
#include "engine/logic_scan.h"

namespace {

// The order of the loops matters: unitSet is gathered from unitCells, and peers are cut from
// unitSet.
constexpr BoardGeometry BuildGeometry() {
  BoardGeometry geometry;
  for (int cell = 0; cell < 81; ++cell) {
    const int row = cell / 9, column = cell % 9, box = row / 3 * 3 + column / 3;
    geometry.boxOf[cell] = static_cast<int8_t>(kFirstBoxUnit + box);
    geometry.rowOf[cell] = static_cast<int8_t>(kFirstRowUnit + row);
    geometry.columnOf[cell] = static_cast<int8_t>(kFirstColumnUnit + column);
    // Cell 50 is in row 5, column 5, so in box 3 + 1 = 4, at position 2 * 3 + 2 = 8.
    geometry.unitCells[kFirstBoxUnit + box][row % 3 * 3 + column % 3] = static_cast<int8_t>(cell);
    geometry.unitCells[kFirstRowUnit + row][column] = static_cast<int8_t>(cell);
    geometry.unitCells[kFirstColumnUnit + column][row] = static_cast<int8_t>(cell);
  }
  for (int unit = 0; unit < kUnitCount; ++unit) {
    for (int position = 0; position < 9; ++position) geometry.unitSet[unit].Add(geometry.unitCells[unit][position]);
  }
  for (int cell = 0; cell < 81; ++cell) {
    CellSet seen = geometry.unitSet[geometry.boxOf[cell]] | geometry.unitSet[geometry.rowOf[cell]] |
                   geometry.unitSet[geometry.columnOf[cell]];
    CellSet self;
    self.Add(cell);
    geometry.peers[cell] = seen.Without(self);
  }
  return geometry;
}

constexpr BoardGeometry kGeometry = BuildGeometry();

bool HoldsDigit(int32_t digit) { return digit >= 1 && digit <= 9; }

}  // namespace

const BoardGeometry& Geometry() { return kGeometry; }

void ScanLogicGrid(const LogicGrid& grid, LogicScan* scan) {
  *scan = LogicScan{};
  scan->oneSolution = grid.oneSolution;
  for (int cell = 0; cell < 81; ++cell) {
    const int units[3] = {kGeometry.boxOf[cell], kGeometry.rowOf[cell], kGeometry.columnOf[cell]};
    // A placed cell adds no places, even though its grid entry may still carry its own digit as a
    // candidate.
    if (HoldsDigit(grid.digits[cell])) {
      for (int unit : units) scan->placed[unit] |= static_cast<uint16_t>(1u << (grid.digits[cell] - 1));
      continue;
    }
    scan->emptyCells.Add(cell);
    const unsigned candidates = grid.candidates[cell] & kAllDigits;
    scan->candidates[cell] = static_cast<uint16_t>(candidates);
    if (DigitCount(candidates) == 2) scan->bivalueCells.Add(cell);
    const int row = cell / 9, column = cell % 9;
    // Same order as `units`: a cell's position in its row is its column, and the other way round.
    const int positions[3] = {row % 3 * 3 + column % 3, column, row};
    for (unsigned bits = candidates; bits != 0; bits &= bits - 1) {
      const int index = LowestDigitIndex(bits);
      scan->digitCells[index].Add(cell);
      for (int k = 0; k < 3; ++k) scan->places[units[k]][index] |= static_cast<uint16_t>(1u << positions[k]);
    }
  }
}

void SetPlacement(Technique technique, int cell, int digit, LogicStep* step) {
  *step = LogicStep{};
  step->technique = technique;
  step->placedCell = static_cast<int8_t>(cell);
  step->digit = static_cast<int8_t>(digit);
  AddProofCell(cell, step);
}

// Leaves placedCell at its default, which has to lie outside 0..80 for ApplyStep to take the step
// as an elimination.
void SetElimination(Technique technique, int digit, CellSet removed, LogicStep* step) {
  *step = LogicStep{};
  step->technique = technique;
  step->digit = static_cast<int8_t>(digit);
  ForEachCell(removed, [step](int cell) { step->removedCells[step->removedCount++] = static_cast<int8_t>(cell); });
}

void AddProofCell(int cell, LogicStep* step) {
  if (step->proofCount < kMaxProofCells) step->proofCells[step->proofCount++] = static_cast<int8_t>(cell);
}

void AddProofCells(CellSet cells, LogicStep* step) {
  ForEachCell(cells, [step](int cell) { AddProofCell(cell, step); });
}
