#include "game/hint_ladder.h"

#include <algorithm>
#include <cctype>

#include "engine/exact_cover_solver.h"
#include "engine/logic_scan.h"
#include "engine/puzzle_kind.h"
#include "engine/step_text_writer.h"
#include "game/puzzle_command_rules.h"

namespace {

// More steps than any grid can take: a placement per cell and a removal per candidate.
constexpr int kMaxStepsLooked = 81 * 10;
constexpr int kNoUnit = -1;
constexpr int kUnitKinds = 3;  // boxes, rows, columns
constexpr size_t kCellNameLength = 4;  // "r3c7"

// The board's entries against the solution they are checked by.
struct BoardCheck {
  bool wrong[81] = {};
  int wrongCount = 0;
  bool hasSolution = false;  // the board as it stands can still be completed
  bool oneSolution = false;  // and in exactly one way
};

bool IsEntry(const PuzzleBoard& board, int cell) {
  return board.givenFlags[cell] == 0 && board.cellDigits[cell] >= 1 && board.cellDigits[cell] <= 9;
}

void MarkEntriesAgainst(const PuzzleBoard& board, const int32_t solution[81], BoardCheck* check) {
  for (int cell = 0; cell < 81; ++cell) {
    check->wrong[cell] = IsEntry(board, cell) && board.cellDigits[cell] != solution[cell];
    check->wrongCount += check->wrong[cell];
  }
}

// A generated puzzle holds its one solution. A custom one has the count of `solver`, the
// board's: while it has a solution no entry is wrong, and without one the entries that
// "Solve" would change are.
BoardCheck CheckBoard(const PuzzleBoard& board, const ExactCoverSolver& solver) {
  BoardCheck check;
  if (!IsCustomPuzzle(board)) {
    MarkEntriesAgainst(board, board.solution, &check);
    check.hasSolution = check.oneSolution = check.wrongCount == 0;
    return check;
  }
  check.hasSolution = solver.solutionCount >= 1;
  check.oneSolution = solver.solutionCount == 1;
  if (check.hasSolution) return check;
  int32_t solved[81];
  bool changes[81];
  if (!PlanSolve(board.cellDigits, board.givenFlags, solver, false, solved, changes)) return check;
  MarkEntriesAgainst(board, solved, &check);
  return check;
}

bool HoldsMarks(const PuzzleBoard& board, int cell) {
  const uint8_t* marks = board.pencilMarks + cell * 9;
  return std::any_of(marks, marks + 9, [](uint8_t mark) { return mark != 0; });
}

bool HoldsMark(const PuzzleBoard& board, int cell, int digit) { return board.pencilMarks[cell * 9 + digit - 1] != 0; }

// A removal the player's marks show already: every cell it acts on holds marks, none the
// digit.
bool MarksShowRemoval(const PuzzleBoard& board, const LogicStep& step) {
  if (step.placedCell >= 0) return false;
  for (int k = 0; k < step.removedCount; ++k) {
    const int cell = step.removedCells[k];
    if (!HoldsMarks(board, cell) || HoldsMark(board, cell, step.digit)) return false;
  }
  return true;
}

// ---- The board's geometry as the words need it.

bool UnitHolds(int unit, int cell) { return Geometry().unitSet[unit].Has(cell); }

int RowUnit(int cell) { return Geometry().rowOf[cell]; }
int ColumnUnit(int cell) { return Geometry().columnOf[cell]; }
int BoxUnit(int cell) { return Geometry().boxOf[cell]; }

bool Sees(int a, int b) { return a != b && Geometry().peers[a].Has(b); }

// Bit `unit` of a unit mask; none for kNoUnit.
uint32_t UnitBit(int unit) { return unit == kNoUnit ? 0 : 1u << unit; }

bool UnitHoldsAll(int unit, const int8_t cells[], int count) {
  return std::all_of(cells, cells + count, [unit](int8_t cell) { return UnitHolds(unit, cell); });
}

// The first unit from `firstUnit` on (boxes, rows, columns) holding every one of `cells`,
// and, when `alsoCells` is given, every one of those too; kNoUnit when none does.
int UnitHoldingAll(const int8_t cells[], int count, const int8_t alsoCells[] = nullptr, int alsoCount = 0,
                   int firstUnit = kFirstBoxUnit) {
  for (int unit = firstUnit; unit < kUnitCount; ++unit) {
    if (UnitHoldsAll(unit, cells, count) && UnitHoldsAll(unit, alsoCells, alsoCount)) return unit;
  }
  return kNoUnit;
}

// A pointing or claiming step's box and line: the units its proof cells share.
int LockedBox(const LogicStep& step) { return UnitHoldingAll(step.proofCells, step.proofCount); }
int LockedLine(const LogicStep& step) {
  return UnitHoldingAll(step.proofCells, step.proofCount, nullptr, 0, kFirstRowUnit);
}

// A naked subset's unit: the one holding its cells and those it acts on.
int NakedSubsetUnit(const LogicStep& step) {
  const int unit = UnitHoldingAll(step.proofCells, step.proofCount, step.removedCells, step.removedCount);
  return unit != kNoUnit ? unit : UnitHoldingAll(step.proofCells, step.proofCount);
}

// The row or column two cells share, else their box, else kNoUnit.
int LinkUnit(int a, int b) {
  if (RowUnit(a) == RowUnit(b)) return RowUnit(a);
  if (ColumnUnit(a) == ColumnUnit(b)) return ColumnUnit(a);
  if (BoxUnit(a) == BoxUnit(b)) return BoxUnit(a);
  return kNoUnit;
}

// The places of `digit` in `unit` of `grid`: its empty cells holding the candidate.
CellSet PlacesOf(const LogicGrid& grid, int unit, int digit) {
  CellSet places;
  for (int8_t cell : Geometry().unitCells[unit]) {
    if (grid.digits[cell] == 0 && (grid.candidates[cell] >> (digit - 1) & 1) != 0) places.Add(cell);
  }
  return places;
}

CellSet SetOf(const int8_t cells[], int count) {
  CellSet set;
  for (int k = 0; k < count; ++k) set.Add(cells[k]);
  return set;
}

// The first unit a hidden single's digit has its one place in (boxes, rows, columns, as
// the solver looks).
int HiddenSingleUnit(const LogicGrid& grid, int cell, int digit) {
  for (int unit : {BoxUnit(cell), RowUnit(cell), ColumnUnit(cell)}) {
    if (PlacesOf(grid, unit, digit).Single()) return unit;
  }
  return BoxUnit(cell);
}

// A hidden subset's unit and digits: a unit holding all its cells in which as many digits
// as it has cells have no place outside them.
int HiddenSubsetUnit(const LogicGrid& grid, const LogicStep& step, unsigned* digits) {
  const CellSet subset = SetOf(step.proofCells, step.proofCount);
  for (int unit = kFirstBoxUnit; unit < kUnitCount; ++unit) {
    if (!UnitHoldsAll(unit, step.proofCells, step.proofCount)) continue;
    unsigned confined = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      const CellSet places = PlacesOf(grid, unit, digit);
      if (!places.Empty() && places.Without(subset).Empty()) confined |= 1u << (digit - 1);
    }
    if (DigitCount(confined) == step.proofCount && (confined >> (step.digit - 1) & 1) == 0) {
      *digits = confined;
      return unit;
    }
  }
  *digits = 0;
  return UnitHoldingAll(step.proofCells, step.proofCount);
}

unsigned CandidatesOf(const LogicGrid& grid, const int8_t cells[], int count) {
  unsigned mask = 0;
  for (int k = 0; k < count; ++k) mask |= grid.candidates[cells[k]];
  return mask;
}

// A fish's base lines are rows when no cell it acts on lies in one of its proof rows.
bool FishOnRows(const LogicStep& step) {
  for (int k = 0; k < step.removedCount; ++k) {
    for (int p = 0; p < step.proofCount; ++p) {
      if (RowUnit(step.proofCells[p]) == RowUnit(step.removedCells[k])) return false;
    }
  }
  return true;
}

// The distinct lines (rows or columns) of the proof cells, as a unit mask.
uint32_t ProofLines(const LogicStep& step, bool rows) {
  uint32_t units = 0;
  for (int p = 0; p < step.proofCount; ++p) {
    const int cell = step.proofCells[p];
    units |= UnitBit(rows ? RowUnit(cell) : ColumnUnit(cell));
  }
  return units;
}

// ---- The sentence.

// A hint's sentence as it is written: cells as "r3c7", lists as "a, b and c".
class Sentence {
 public:
  explicit Sentence(char text[kHintTextSize]) : writer_{text, kHintTextSize} { text[0] = '\0'; }

  Sentence& Words(const char* words) {
    writer_.Add(words);
    return *this;
  }
  Sentence& Number(long number) {
    writer_.AddNumber(number);
    return *this;
  }
  Sentence& Cell(int cell) {
    const char name[] = {'r', static_cast<char>('1' + cell / 9), 'c', static_cast<char>('1' + cell % 9), '\0'};
    return Words(name);
  }
  // "box 5", "row 3", "column 9"; "the grid" for no unit.
  Sentence& Unit(int unit) {
    if (unit == kNoUnit) return Words("the grid");
    writer_.AddUnit(unit);
    return *this;
  }
  // "r1c1", "r1c1 and r1c2", "r1c1, r1c2 and r1c3".
  Sentence& Cells(const int8_t cells[], int count) {
    for (int k = 0; k < count; ++k) {
      if (k > 0) Words(k + 1 < count ? ", " : " and ");
      Cell(cells[k]);
    }
    return *this;
  }
  // "4 and 7", "2, 3 or 5": the digits of `mask`, the last joined by `last`.
  Sentence& Digits(unsigned mask, const char* last) {
    const int count = DigitCount(mask);
    int written = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      if ((mask >> (digit - 1) & 1) == 0) continue;
      if (written > 0) Words(written + 1 < count ? ", " : last);
      Number(digit);
      ++written;
    }
    return *this;
  }
  // "rows 5 and 8", "column 1 or 7", "row 6 and column 7": the units of `units`, the last
  // joined by `last`. Units of one kind name it once, in the plural when `plural` and
  // there are several; units of several kinds name each its own.
  Sentence& Units(uint32_t units, const char* last, bool plural) {
    // [plural][kind]: a table of both forms, indexed by the form and the unit's kind.
    static const char* const kUnitWords[2][kUnitKinds] = {{"box ", "row ", "column "},
                                                          {"boxes ", "rows ", "columns "}};
    int kinds = 0;
    int count = 0;
    for (int kind = 0; kind < kUnitKinds; ++kind) {
      const int ofKind = DigitCount(units >> (kind * 9) & kAllDigits);
      kinds += ofKind > 0;
      count += ofKind;
    }
    int written = 0;
    for (int unit = 0; unit < kUnitCount; ++unit) {
      if ((units >> unit & 1) == 0) continue;
      if (written > 0) Words(written + 1 < count ? ", " : last);
      const bool pluralForm = plural && kinds == 1 && count > 1;
      if (kinds > 1 || written == 0) Words(kUnitWords[pluralForm ? 1 : 0][unit / 9]);
      Number(unit % 9 + 1);
      ++written;
    }
    return *this;
  }
  // "so r6c7 and r6c8 cannot hold 7".
  Sentence& CannotHold(const LogicStep& step) {
    Words("so ").Cells(step.removedCells, step.removedCount).Words(" cannot hold ").Number(step.digit);
    return *this;
  }
  Sentence& Chain(const LogicStep& step) {
    if (step.technique == Technique::kForcingChain) writer_.AddForcingChainProof(step.chain);
    else writer_.AddAlternatingChainProof(step.chain);
    return *this;
  }
  // Makes the sentence's first letter a capital.
  void Capitalise() {
    if (writer_.length > 0) writer_.text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(writer_.text[0])));
  }

 private:
  StepTextWriter writer_;
};

// "In row 6 every 7 lies in box 4" and the rest of a locked candidate.
void SayLockedCandidates(const LogicStep& step, Sentence& words) {
  const int box = LockedBox(step);
  const int line = LockedLine(step);
  const bool pointing = step.technique == Technique::kPointing;
  words.Words("In ").Unit(pointing ? box : line).Words(" every ").Number(step.digit).Words(" lies in ");
  words.Unit(pointing ? line : box).Words(", ").CannotHold(step);
}

void SayNakedSubset(const LogicGrid& grid, const LogicStep& step, Sentence& words) {
  words.Words("In ").Unit(NakedSubsetUnit(step)).Words(", ");
  words.Cells(step.proofCells, step.proofCount).Words(" can hold only ");
  words.Digits(CandidatesOf(grid, step.proofCells, step.proofCount), " and ").Words(", ").CannotHold(step);
}

void SayHiddenSubset(const LogicGrid& grid, const LogicStep& step, Sentence& words) {
  unsigned digits = 0;
  const int unit = HiddenSubsetUnit(grid, step, &digits);
  words.Words("In ").Unit(unit).Words(", ").Digits(digits, " and ").Words(" fit only in ");
  words.Cells(step.proofCells, step.proofCount).Words(", ").CannotHold(step);
}

void SayFish(const LogicStep& step, Sentence& words) {
  const bool rows = FishOnRows(step);
  words.Words("Every ").Number(step.digit).Words(" of ").Units(ProofLines(step, rows), " and ", true);
  words.Words(" lies in ").Units(ProofLines(step, !rows), " or ", false).Words(", ").CannotHold(step);
}

// "r6c6 holds 3 or 5".
void SayHolds(const LogicGrid& grid, int cell, Sentence& words) {
  words.Cell(cell).Words(" holds ").Digits(grid.candidates[cell], " or ");
}

void SayWing(const LogicGrid& grid, const LogicStep& step, Sentence& words) {
  const int8_t* cells = step.proofCells;
  SayHolds(grid, cells[0], words);
  words.Words(", ");
  SayHolds(grid, cells[1], words);
  words.Words(" and ");
  SayHolds(grid, cells[2], words);
  if (step.technique == Technique::kXYWing) {
    words.Words(": whichever ").Cell(cells[0]).Words(" holds, ").Cell(cells[1]).Words(" or ").Cell(cells[2]);
    words.Words(" is ").Number(step.digit);
  } else {
    words.Words(": one of the three is ").Number(step.digit);
  }
  words.Words(", ").CannotHold(step);
}

// "column 3, 6 goes only in r3c3 or r7c3": a strong link, after "in".
void SayLink(int a, int b, int digit, Sentence& words) {
  words.Unit(LinkUnit(a, b)).Words(", ").Number(digit).Words(" goes only in ").Cell(a).Words(" or ").Cell(b);
}

// Of two links (cells 0 and 1, cells 2 and 3), the first ends that see each other; 0 and 2
// when none do.
void FindJoinedEnds(const int8_t cells[4], int* nearA, int* nearB) {
  for (int a = 0; a < 2; ++a) {
    for (int b = 2; b < 4; ++b) {
      if (!Sees(cells[a], cells[b])) continue;
      *nearA = a;
      *nearB = b;
      return;
    }
  }
}

// A skyscraper or kite: two links of the digit, an end of one seeing an end of the other,
// so that one of the two far ends holds it.
void SayTwoLinks(const LogicStep& step, Sentence& words) {
  const int8_t* cells = step.proofCells;
  int nearA = 0;
  int nearB = 2;
  FindJoinedEnds(cells, &nearA, &nearB);
  const int farA = cells[1 - nearA];
  const int farB = cells[5 - nearB];
  words.Words("In ");
  SayLink(cells[0], cells[1], step.digit, words);
  words.Words(" and in ");
  SayLink(cells[2], cells[3], step.digit, words);
  words.Words("; ").Cell(cells[nearA]).Words(" and ").Cell(cells[nearB]).Words(" cannot both hold it, so ");
  words.Cell(farA).Words(" or ").Cell(farB).Words(" does, and ").Cells(step.removedCells, step.removedCount);
  words.Words(" cannot hold ").Number(step.digit);
}

void SayEmptyRectangle(const LogicStep& step, Sentence& words) {
  const int boxCount = step.proofCount - 2;
  const int nearEnd = step.proofCells[boxCount];
  const int farEnd = step.proofCells[boxCount + 1];
  const int target = step.removedCells[0];
  const bool linkOnRow = RowUnit(nearEnd) == RowUnit(farEnd);
  const int crossRow = linkOnRow ? RowUnit(target) : RowUnit(nearEnd);
  const int crossColumn = linkOnRow ? ColumnUnit(nearEnd) : ColumnUnit(target);
  words.Words("In ").Unit(BoxUnit(step.proofCells[0])).Words(" every ").Number(step.digit).Words(" lies in ");
  words.Unit(crossRow).Words(" or ").Unit(crossColumn).Words(", and in ");
  SayLink(nearEnd, farEnd, step.digit, words);
  words.Words(", ").CannotHold(step);
}

void SayWWing(const LogicGrid& grid, const LogicStep& step, Sentence& words) {
  const int8_t* cells = step.proofCells;
  const unsigned pair = grid.candidates[cells[0]];
  const int linked = LowestDigitIndex(pair & ~(1u << (step.digit - 1))) + 1;
  words.Cell(cells[0]).Words(" and ").Cell(cells[1]).Words(" both hold only ").Digits(pair, " and ").Words("; in ");
  SayLink(cells[2], cells[3], linked, words);
  words.Words(", each end seeing one of them, so one of the two is ").Number(step.digit).Words(", and ");
  words.Cells(step.removedCells, step.removedCount).Words(" cannot hold ").Number(step.digit);
}

void SayUniqueRectangle(const LogicGrid& grid, const LogicStep& step, Sentence& words) {
  const unsigned pair = grid.candidates[step.proofCells[0]];
  const int odd = step.proofCells[3];
  words.Cells(step.proofCells, 3).Words(" hold only ").Digits(pair, " and ").Words("; were ").Cell(odd);
  words.Words(" ").Digits(pair, " or ").Words(" too, the four could swap them and the puzzle would have two ");
  words.Words("solutions, ").CannotHold(step);
}

void SayBugPlusOne(const LogicStep& step, Sentence& words) {
  words.Words("Every open cell but ").Cell(step.placedCell).Words(" has two candidates left; were it not ");
  words.Number(step.digit).Words(", the puzzle would have two solutions, so ").Cell(step.placedCell);
  words.Words(" is ").Number(step.digit);
}

// Two cells of the first colour that see each other: why a colour wraps.
void SayWrap(const LogicChain& chain, Sentence& words) {
  for (int a = 0; a < chain.colourSplit; ++a) {
    for (int b = a + 1; b < chain.colourSplit; ++b) {
      if (!Sees(chain.cells[a], chain.cells[b])) continue;
      words.Cell(chain.cells[a]).Words(" and ").Cell(chain.cells[b]).Words(" of the first see each other, ");
      return;
    }
  }
}

void SayColouring(const LogicStep& step, Sentence& words) {
  const LogicChain& chain = step.chain;
  words.Words("Along the units where ").Number(step.digit).Words(" has two places, it goes either in ");
  words.Cells(chain.cells, chain.colourSplit).Words(" or in ");
  words.Cells(chain.cells + chain.colourSplit, chain.count - chain.colourSplit).Words("; ");
  const bool wrap = SetOf(step.removedCells, step.removedCount).Without(SetOf(chain.cells, chain.colourSplit)).Empty();
  if (wrap) {
    SayWrap(chain, words);
    words.CannotHold(step);
  } else {
    words.Cells(step.removedCells, step.removedCount).Words(step.removedCount > 1 ? " see" : " sees");
    words.Words(" both, so cannot hold ").Number(step.digit);
  }
}

void SayChain(const LogicStep& step, Sentence& words) {
  words.Chain(step);
  words.Capitalise();
  if (step.technique == Technique::kForcingChain) return;
  words.Words(", and ").Cells(step.removedCells, step.removedCount).Words(" cannot hold ").Number(step.digit);
}

// The rung-2 sentence of `step`, found on `grid`, without its full stop.
void SayStep(const LogicGrid& grid, const LogicStep& step, Sentence& words) {
  switch (step.technique) {
    case Technique::kNakedSingle:
      words.Cell(step.placedCell).Words(" can hold only ").Number(step.digit);
      return;
    case Technique::kHiddenSingle:
      words.Words("In ").Unit(HiddenSingleUnit(grid, step.placedCell, step.digit)).Words(", ").Number(step.digit);
      words.Words(" fits only in ").Cell(step.placedCell);
      return;
    case Technique::kPointing:
    case Technique::kClaiming:
      return SayLockedCandidates(step, words);
    case Technique::kNakedPair:
    case Technique::kNakedTriple:
    case Technique::kNakedQuad:
      return SayNakedSubset(grid, step, words);
    case Technique::kHiddenPair:
    case Technique::kHiddenTriple:
    case Technique::kHiddenQuad:
      return SayHiddenSubset(grid, step, words);
    case Technique::kXWing:
    case Technique::kSwordfish:
      return SayFish(step, words);
    case Technique::kXYWing:
    case Technique::kXYZWing:
      return SayWing(grid, step, words);
    case Technique::kSkyscraper:
    case Technique::kTwoStringKite:
      return SayTwoLinks(step, words);
    case Technique::kEmptyRectangle:
      return SayEmptyRectangle(step, words);
    case Technique::kWWing:
      return SayWWing(grid, step, words);
    case Technique::kUniqueRectangle:
      return SayUniqueRectangle(grid, step, words);
    case Technique::kBugPlusOne:
      return SayBugPlusOne(step, words);
    case Technique::kSimpleColouring:
      return SayColouring(step, words);
    case Technique::kXChain:
    case Technique::kXYChain:
    case Technique::kForcingChain:
      return SayChain(step, words);
  }
}

// "7 fits only in r6c2 in row 6": the placement a removal leads to.
void SayLedPlacement(const LogicGrid& grid, const LogicStep& placement, Sentence& words) {
  const int cell = placement.placedCell;
  if (placement.technique == Technique::kHiddenSingle) {
    words.Number(placement.digit).Words(" fits only in ").Cell(cell).Words(" in ");
    words.Unit(HiddenSingleUnit(grid, cell, placement.digit));
  } else if (placement.technique == Technique::kNakedSingle) {
    words.Cell(cell).Words(" can hold only ").Number(placement.digit);
  } else {
    words.Cell(cell).Words(" must be ").Number(placement.digit).Words(" (").Words(HintTechniqueName(placement.technique));
    words.Words(")");
  }
}

// The units rung 1 shades for `step` and names after the technique: where it acts.
uint32_t WhereOf(const LogicGrid& grid, const LogicStep& step) {
  const int8_t* proof = step.proofCells;
  switch (step.technique) {
    case Technique::kNakedSingle:
      return UnitBit(BoxUnit(step.placedCell));
    case Technique::kHiddenSingle:
      return UnitBit(HiddenSingleUnit(grid, step.placedCell, step.digit));
    case Technique::kPointing:
      return UnitBit(LockedBox(step));
    case Technique::kClaiming:
      return UnitBit(LockedLine(step));
    case Technique::kNakedPair:
    case Technique::kNakedTriple:
    case Technique::kNakedQuad:
      return UnitBit(NakedSubsetUnit(step));
    case Technique::kHiddenPair:
    case Technique::kHiddenTriple:
    case Technique::kHiddenQuad: {
      unsigned digits = 0;
      return UnitBit(HiddenSubsetUnit(grid, step, &digits));
    }
    case Technique::kXWing:
    case Technique::kSwordfish:
      return ProofLines(step, FishOnRows(step));
    case Technique::kSkyscraper:
    case Technique::kTwoStringKite:
      return UnitBit(LinkUnit(proof[0], proof[1])) | UnitBit(LinkUnit(proof[2], proof[3]));
    case Technique::kEmptyRectangle:
      return UnitBit(BoxUnit(proof[0]));
    case Technique::kWWing:
      return UnitBit(LinkUnit(proof[2], proof[3]));
    case Technique::kUniqueRectangle:
      return ProofLines(step, true);
    default:
      return 0;
  }
}

// "Hidden single in box 5.", "XY-Wing around r6c6.", "X-Chain of the 2s.".
void SayWhere(const LogicStep& step, uint32_t units, Sentence& words) {
  words.Words(HintTechniqueName(step.technique));
  if (units != 0) {
    words.Words(" in ").Units(units, " and ", true);
  } else if (step.technique == Technique::kXYWing || step.technique == Technique::kXYZWing) {
    words.Words(" around ").Cell(step.proofCells[0]);
  } else if (step.technique == Technique::kSimpleColouring || step.technique == Technique::kXChain) {
    words.Words(" of the ").Number(step.digit).Words("s");
  }
  words.Words(".");
}

// ---- The hint.

void AddCellTo(int cell, int8_t cells[], int8_t* count) {
  if (std::find(cells, cells + *count, cell) == cells + *count) cells[(*count)++] = static_cast<int8_t>(cell);
}

void SayWrongEntry(const PuzzleBoard& board, const BoardCheck& check, int rung, Hint* hint) {
  hint->kind = HintKind::kWrongEntry;
  Sentence words(hint->sentence);
  const int cell = static_cast<int>(std::find(check.wrong, check.wrong + 81, true) - check.wrong);
  if (rung == kFirstHintRung) {
    words.Words("A digit on the board is wrong.");
  } else {
    words.Words("The ").Number(board.cellDigits[cell]).Words(" in ").Cell(cell).Words(" is wrong.");
    AddCellTo(cell, hint->actedCells, &hint->actedCount);
  }
  if (rung == kLastHintRung) {
    hint->action.kind = HintActionKind::kEmptyCell;
    hint->action.cell = static_cast<int8_t>(cell);
  }
  hint->canClimb = rung < kLastHintRung;
}

// The step a hint shows, with what it leads to.
struct ShownStep {
  LogicGrid before;       // the grid the step was found on
  LogicStep step;
  bool leadsOn = false;   // a removal from cells without marks, gone on to a placement
  LogicGrid placementGrid;
  LogicStep placement;
  int extraRemovals = 0;  // removals between the step and its placement
};

// Goes on from the removal of `shown` to the placement it leads to; false when the grid
// is stuck before one.
bool LeadOn(ShownStep* shown) {
  LogicGrid grid = shown->before;
  ApplyStep(shown->step, &grid);
  for (int looked = 0; looked < kMaxStepsLooked; ++looked) {
    LogicStep next;
    if (!FindNextStep(grid, &next)) return false;
    if (next.placedCell >= 0) {
      shown->placementGrid = grid;
      shown->placement = next;
      return true;
    }
    ApplyStep(next, &grid);
    ++shown->extraRemovals;
  }
  return false;
}

bool AnyMarked(const PuzzleBoard& board, const LogicStep& step) {
  return std::any_of(step.removedCells, step.removedCells + step.removedCount,
                     [&](int8_t cell) { return HoldsMark(board, cell, step.digit); });
}

// The logical solver's next step on the board, past the removals the marks show; false
// when it is stuck.
bool FindShownStep(const PuzzleBoard& board, bool oneSolution, ShownStep* shown) {
  StartLogicGrid(board.cellDigits, &shown->before);
  shown->before.oneSolution = oneSolution;
  for (int looked = 0; looked < kMaxStepsLooked; ++looked) {
    if (!FindNextStep(shown->before, &shown->step)) return false;
    if (!MarksShowRemoval(board, shown->step)) {
      shown->leadsOn = shown->step.placedCell < 0 && !AnyMarked(board, shown->step) && LeadOn(shown);
      return true;
    }
    ApplyStep(shown->step, &shown->before);
  }
  return false;
}

void LightStep(const ShownStep& shown, Hint* hint) {
  const LogicStep& step = shown.step;
  for (int k = 0; k < step.removedCount; ++k) AddCellTo(step.removedCells[k], hint->actedCells, &hint->actedCount);
  if (step.placedCell >= 0) AddCellTo(step.placedCell, hint->actedCells, &hint->actedCount);
  if (shown.leadsOn) AddCellTo(shown.placement.placedCell, hint->actedCells, &hint->actedCount);
  std::sort(hint->actedCells, hint->actedCells + hint->actedCount);
  for (int k = 0; k < step.proofCount; ++k) {
    const int cell = step.proofCells[k];
    if (std::find(hint->actedCells, hint->actedCells + hint->actedCount, cell) == hint->actedCells + hint->actedCount)
      AddCellTo(cell, hint->provingCells, &hint->provingCount);
  }
}

void SetStepAction(const PuzzleBoard& board, const ShownStep& shown, Hint* hint) {
  const LogicStep& step = shown.step;
  HintAction& action = hint->action;
  if (step.placedCell >= 0 || shown.leadsOn) {
    const LogicStep& placement = shown.leadsOn ? shown.placement : step;
    action.kind = HintActionKind::kPlaceDigit;
    action.cell = placement.placedCell;
    action.digit = placement.digit;
    return;
  }
  action.kind = HintActionKind::kRemoveMarks;
  action.digit = step.digit;
  for (int k = 0; k < step.removedCount; ++k) {
    if (HoldsMark(board, step.removedCells[k], step.digit)) action.cells[action.cellCount++] = step.removedCells[k];
  }
}

void SayShownStep(const ShownStep& shown, Sentence& words) {
  SayStep(shown.before, shown.step, words);
  if (shown.leadsOn) {
    if (shown.extraRemovals == 0) {
      words.Words(", so ");
    } else {
      words.Words(". After ").Number(shown.extraRemovals).Words(shown.extraRemovals == 1 ? " more removal, " : " more removals, ");
    }
    SayLedPlacement(shown.placementGrid, shown.placement, words);
  }
  words.Words(".");
}

void SayLogicStep(const PuzzleBoard& board, const ShownStep& shown, int rung, Hint* hint) {
  hint->kind = HintKind::kStep;
  hint->technique = shown.step.technique;
  hint->shadedUnits = WhereOf(shown.before, shown.step);
  Sentence words(hint->sentence);
  if (rung == kFirstHintRung) {
    SayWhere(shown.step, hint->shadedUnits, words);
    hint->canClimb = true;
    return;
  }
  SayShownStep(shown, words);
  LightStep(shown, hint);
  // A removal that found neither marks to take nor a placement to lead to leaves nothing
  // for rung 3 to do.
  const bool nothingToDo = shown.step.placedCell < 0 && !shown.leadsOn && !AnyMarked(board, shown.step);
  if (nothingToDo) {
    hint->offerSolve = true;
    return;
  }
  if (rung == kLastHintRung) SetStepAction(board, shown, hint);
  hint->canClimb = rung < kLastHintRung;
}

// ---- The sentence bounds.

// A list of n cells: n names and n - 1 joins of at most five characters (" and ").
constexpr size_t CellListLength(size_t cells) { return cells * (kCellNameLength + 5); }
// ". After 729 more removals, " (a removal per candidate at the most) and the longest
// placement clause, "r4c9 must be 2 (Simple colouring)", with the full stop.
constexpr size_t kLeadOnTail = 28 + 34 + 1;
// The most cells a removal seen from two cells can act on: those two in one row and box
// share seven other cells of the row and six of the box.
constexpr size_t kSeenByTwo = 13;
constexpr size_t kAlternatingLinkLength = 12;  // " r3c6 not 2,"
constexpr size_t kForcingLinkLength = 8;       // " r3c6=2,"

// A technique's rung-2 sentence: its words around the cells (digits and units at their
// longest, with room to spare), the most cells it names, its chain's links at the most
// the record holds, and whether a lead-on tail may follow.
struct SentenceShape {
  size_t words;
  size_t cells;
  size_t chainLength;
  bool removal;
};

constexpr SentenceShape ShapeOf(Technique technique) {
  switch (technique) {
    case Technique::kNakedSingle: return {20, 1, 0, false};
    case Technique::kHiddenSingle: return {35, 1, 0, false};
    case Technique::kPointing:
    case Technique::kClaiming: return {65, 3 + 6, 0, true};             // a line's other six cells
    case Technique::kNakedPair:
    case Technique::kNakedTriple:
    case Technique::kNakedQuad: return {70, 4 + 7, 0, true};           // the unit's other cells
    case Technique::kHiddenPair:
    case Technique::kHiddenTriple:
    case Technique::kHiddenQuad: return {70, 4 + 4, 0, true};          // its own cells
    case Technique::kXWing: return {85, 2 * 7, 0, true};               // two cover lines
    case Technique::kSwordfish: return {85, 3 * 6, 0, true};           // three cover lines
    case Technique::kXYWing:
    case Technique::kXYZWing: return {110, 6 + kSeenByTwo, 0, true};
    case Technique::kSkyscraper:
    case Technique::kTwoStringKite: return {150, 8 + kSeenByTwo, 0, true};
    case Technique::kEmptyRectangle: return {115, 3, 0, true};
    case Technique::kWWing: return {155, 4 + kSeenByTwo, 0, true};
    case Technique::kUniqueRectangle: return {145, 5, 0, true};
    case Technique::kBugPlusOne: return {120, 3, 0, false};
    case Technique::kSimpleColouring: return {140, 2 * kMaxChainLinks + 2, 0, true};
    case Technique::kXChain:
    case Technique::kXYChain: return {70, 3 + kSeenByTwo, kMaxChainLinks * kAlternatingLinkLength, true};
    case Technique::kForcingChain: return {100, 3, kMaxChainLinks * kForcingLinkLength, true};
  }
  return {0, 0, 0, false};
}

}  // namespace

void ClimbHintLadder(const PuzzleBoard& board, const ExactCoverSolver& solver, int rung, Hint* hint) {
  *hint = Hint{};
  rung = std::clamp(rung, kFirstHintRung, kLastHintRung);
  hint->rung = static_cast<int8_t>(rung);
  const BoardCheck check = CheckBoard(board, solver);
  if (check.wrongCount > 0) return SayWrongEntry(board, check, rung, hint);
  const bool full = std::all_of(board.cellDigits, board.cellDigits + 81, [](int32_t d) { return d >= 1 && d <= 9; });
  if (full && check.hasSolution) {
    Sentence(hint->sentence).Words("Solved.");
    return;
  }
  ShownStep shown;
  if (!check.hasSolution || !FindShownStep(board, check.oneSolution, &shown)) {
    hint->kind = HintKind::kStuck;
    Sentence(hint->sentence).Words("No technique finds a next step.");
    hint->offerSolve = true;
    return;
  }
  SayLogicStep(board, shown, rung, hint);
}

size_t LongestHintSentence(Technique technique) {
  const SentenceShape shape = ShapeOf(technique);
  const size_t longest = shape.words + CellListLength(shape.cells) + shape.chainLength + (shape.removal ? kLeadOnTail : 1);
  return std::min(longest, kHintTextSize - 1);
}

const char* HintTechniqueName(Technique technique) {
  static const char* const kNames[kTechniqueCount] = {
      "Naked single",   "Hidden single", "Pointing",        "Claiming",         "Naked pair",   "Naked triple",
      "Naked quad",     "Hidden pair",   "Hidden triple",   "Hidden quad",      "X-Wing",       "Swordfish",
      "XY-Wing",        "XYZ-Wing",      "Skyscraper",      "Two-string kite",  "Empty rectangle", "W-Wing",
      "Unique rectangle", "BUG+1",       "Simple colouring", "X-Chain",         "XY-Chain",     "Forcing chain",
  };
  const int index = static_cast<int>(technique);
  return index >= 0 && index < kTechniqueCount ? kNames[index] : "Step";
}
