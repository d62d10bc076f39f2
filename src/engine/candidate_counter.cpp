#include "engine/candidate_counter.h"

#include <algorithm>

namespace {

constexpr unsigned kAllDigits = 0x1ff;
constexpr uint32_t kAllUnits = (1u << 27) - 1;
constexpr int kPeerCount = 20;  // cells that share a row, column or box with a cell
// Dead ends after which a search also looks for digits locked into a line of a box and
// for groups of cells or digits without enough room, and branches where its dead ends
// were: costly at every depth, but they cut short the searches that would otherwise
// wander for long through parts without a solution, meeting the same dead end again and
// again.
constexpr int kDeadEndsBeforeDeepChecks = 16;

// The 20 cells that share a row, column or box with each cell; the nine cells of each
// row (units 0..8), column (9..17) and box (18..26); each cell's three units, also as a
// set of unit bits; and the number of digits in each candidate mask.
struct Tables {
  uint8_t peers[81][kPeerCount];
  uint8_t unitCells[27][9];
  uint8_t cellUnits[81][3];
  uint32_t cellUnitBits[81];
  uint8_t digitCount[512];

  Tables() {
    for (int cell = 0; cell < 81; ++cell) {
      const int row = cell / 9, col = cell % 9, box = row / 3 * 3 + col / 3;
      const int units[3] = {row, 9 + col, 18 + box};
      cellUnitBits[cell] = 0;
      for (int k = 0; k < 3; ++k) {
        cellUnits[cell][k] = static_cast<uint8_t>(units[k]);
        cellUnitBits[cell] |= 1u << units[k];
      }
      unitCells[row][col] = static_cast<uint8_t>(cell);
      unitCells[9 + col][row] = static_cast<uint8_t>(cell);
      unitCells[18 + box][row % 3 * 3 + col % 3] = static_cast<uint8_t>(cell);
    }
    for (int cell = 0; cell < 81; ++cell) {
      int n = 0;
      for (int other = 0; other < 81; ++other) {
        const bool shares = other / 9 == cell / 9 || other % 9 == cell % 9 ||
                            (other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3);
        if (other != cell && shares) peers[cell][n++] = static_cast<uint8_t>(other);
      }
    }
    for (unsigned mask = 0; mask < 512; ++mask) {
      digitCount[mask] = static_cast<uint8_t>(mask == 0 ? 0 : digitCount[mask & (mask - 1)] + 1);
    }
  }
};

const Tables& Cells() {
  static const Tables tables;
  return tables;
}

bool IsSingle(unsigned mask) { return (mask & (mask - 1)) == 0; }

unsigned LowestBit(unsigned mask) { return mask & (0u - mask); }

// True when each of the `count` left nodes can be matched to its own right node (0..8)
// among those its mask allows: a first free right node for each where there is one, then
// Kuhn's augmenting paths over bit masks for the rest.
class Matching {
 public:
  bool Complete(const uint16_t allowed[], int count) {
    for (int8_t& left : leftOf_) left = -1;
    allowed_ = allowed;
    unsigned taken = 0;
    int waiting[9];
    int waitingCount = 0;
    for (int i = 0; i < count; ++i) {
      const unsigned free = allowed[i] & ~taken;
      if (free == 0) {
        waiting[waitingCount++] = i;
        continue;
      }
      const unsigned bit = LowestBit(free);
      taken |= bit;
      leftOf_[__builtin_ctz(bit)] = static_cast<int8_t>(i);
    }
    for (int k = 0; k < waitingCount; ++k) {
      seen_ = 0;
      if (!Augment(waiting[k])) return false;
    }
    return true;
  }

 private:
  bool Augment(int left) {
    for (unsigned options = allowed_[left] & ~seen_; options != 0; options = allowed_[left] & ~seen_) {
      const unsigned bit = LowestBit(options);
      seen_ |= bit;
      const int right = __builtin_ctz(bit);
      if (leftOf_[right] < 0 || Augment(leftOf_[right])) {
        leftOf_[right] = static_cast<int8_t>(left);
        return true;
      }
    }
    return false;
  }

  const uint16_t* allowed_ = nullptr;
  int8_t leftOf_[9];
  unsigned seen_ = 0;
};

// The search's state at one depth.
using Board = CandidateBoard;

// Depth-first search with naked and hidden singles after every choice (a search for one
// solution leaves hidden singles out until its first dead end), branching on an open
// cell with the fewest candidates; past kDeadEndsBeforeDeepChecks dead ends also with
// locked candidates, Hall's condition and digit patterns, branching where the dead ends
// were.
class CountingSearch {
 public:
  CountingSearch(int limit, int32_t* solutions)
      : cells_(Cells()), limit_(limit), solutions_(solutions) {}

  int Run(const uint16_t candidates[81]) {
    Board board;
    if (Start(board, candidates) && Settle(board)) Explore(board);
    return count_;
  }

  bool SettleOnly(const uint16_t candidates[81], Board& board) {
    narrowing_ = true;
    return Start(board, candidates) && Settle(board);
  }

  // The settled board has no single left to find; only the new givens change anything.
  int RunWith(const Board& settled, const int cells[], const int digits[], int count) {
    Board board = settled;
    for (int k = 0; k < count; ++k) {
      const unsigned bit = 1u << (digits[k] - 1);
      if ((board.candidates[cells[k]] & bit) == 0) return 0;
      if (board.IsOpen(cells[k])) Assign(board, cells[k], bit);
    }
    if (Settle(board)) Explore(board);
    return count_;
  }

 private:
  // The cells with one candidate are taken as given: their digits go into the units'
  // masks and straight out of the other cells' candidates. False when that leaves a
  // cell without candidates or gives a unit a digit twice.
  bool Start(Board& board, const uint16_t candidates[81]) {
    board.open[0] = ~0ull;
    board.open[1] = (1ull << (81 - 64)) - 1;
    for (uint16_t& placed : board.placed) placed = 0;
    for (int cell = 0; cell < 81; ++cell) {
      const unsigned mask = candidates[cell] & kAllDigits;
      if (mask == 0) return false;
      board.candidates[cell] = static_cast<uint16_t>(mask);
      if (!IsSingle(mask)) continue;
      for (int unit : cells_.cellUnits[cell]) {
        if (board.placed[unit] & mask) return false;
        board.placed[unit] = static_cast<uint16_t>(board.placed[unit] | mask);
      }
      board.Close(cell);
    }
    for (int cell = 0; cell < 81; ++cell) {
      if (!board.IsOpen(cell)) continue;
      const uint8_t* const units = cells_.cellUnits[cell];
      const unsigned taken = board.placed[units[0]] | board.placed[units[1]] | board.placed[units[2]];
      const unsigned left = board.candidates[cell] & ~taken;
      if (left == 0) return false;
      board.candidates[cell] = static_cast<uint16_t>(left);
      if (IsSingle(left)) Assign(board, cell, left);
    }
    dirtyUnits_ = kAllUnits;
    return true;
  }

  // Gives the open `cell` its digit `bit` and queues it for taking that digit from its
  // peers.
  void Assign(Board& board, int cell, unsigned bit) {
    NoteChange(cell, board.candidates[cell] & ~bit);
    board.candidates[cell] = static_cast<uint16_t>(bit);
    board.Close(cell);
    for (int unit : cells_.cellUnits[cell]) board.placed[unit] = static_cast<uint16_t>(board.placed[unit] | bit);
    dirtyUnits_ |= cells_.cellUnitBits[cell];
    queue_[queued_++] = static_cast<uint8_t>(cell);
  }

  // Takes every queued digit from its peers, assigning the cells left with one
  // candidate, then the digits left with one cell in a unit, until nothing changes.
  // False when some cell or some digit of a unit has no place left.
  bool Settle(Board& board) {
    for (;;) {
      if (!Eliminate(board)) return DeadEnd();
      // A search for any one solution may well run straight to one until its first dead
      // end, and looking for digits with one place left costs more than it saves there.
      if (limit_ == 1 && deadEnds_ == 0 && !narrowing_) {
        dirtyUnits_ = 0;
        return true;
      }
      if (!AssignHiddenSingles(board)) return DeadEnd();
      if (queued_ > 0) continue;
      if (board.Complete() || deadEnds_ < kDeadEndsBeforeDeepChecks) return true;
      if (!TakeLockedCandidates(board)) return DeadEnd();
      if (queued_ > 0 || dirtyUnits_ != 0) continue;
      if (!EveryGroupHasRoom(board)) return DeadEnd();
      return true;
    }
  }

  bool UnitDeadEnd(int unit) {
    ++unitDeadEnds_[unit];
    return false;
  }

  bool DeadEnd() {
    queued_ = 0;
    dirtyUnits_ = 0;
    // The deep checks start with a look at everything; after that, at what changed.
    const bool deepFromNow = ++deadEnds_ == kDeadEndsBeforeDeepChecks;
    changedUnits_ = deepFromNow ? kAllUnits : 0;
    changedDigits_ = deepFromNow ? kAllDigits : 0;
    return false;
  }

  // What the deep checks look at again: the units of a cell that lost `digits`, and
  // those digits.
  void NoteChange(int cell, unsigned digits) {
    changedUnits_ |= cells_.cellUnitBits[cell];
    changedDigits_ |= digits;
  }

  // The peers that hold the digit are gathered first, without a branch per peer: which
  // of them do follows no pattern, and a branch on each would often guess wrong.
  bool Eliminate(Board& board) {
    while (queued_ > 0) {
      const int cell = queue_[--queued_];
      const unsigned bit = board.candidates[cell];
      const int digit = __builtin_ctz(bit);
      const uint8_t* const peers = cells_.peers[cell];
      uint32_t holding = 0;  // bit k for peers[k]
      for (int k = 0; k < kPeerCount; ++k) holding |= ((board.candidates[peers[k]] & bit) >> digit) << k;
      for (; holding != 0; holding &= holding - 1) {
        const int peer = peers[__builtin_ctz(holding)];
        // A peer already assigned the same digit is left with nothing, like any other.
        if (!Remove(board, peer, board.candidates[peer] & ~bit)) return false;
      }
    }
    return true;
  }

  // Leaves `cell` with the candidates `left`, assigning it when one is left.
  bool Remove(Board& board, int cell, unsigned left) {
    if (left == 0) {
      for (int unit : cells_.cellUnits[cell]) ++unitDeadEnds_[unit];
      return false;
    }
    NoteChange(cell, board.candidates[cell] & ~left);
    board.candidates[cell] = static_cast<uint16_t>(left);
    dirtyUnits_ |= cells_.cellUnitBits[cell];
    if (IsSingle(left)) Assign(board, cell, left);
    return true;
  }

  // Assigns each digit that has only one cell left in a unit whose cells changed. False
  // when such a unit has a digit with no cell at all.
  bool AssignHiddenSingles(Board& board) {
    const uint32_t changed = dirtyUnits_;
    dirtyUnits_ = 0;  // the assignments below mark their own units again
    for (uint32_t units = changed; units != 0; units &= units - 1) {
      const int unit = __builtin_ctz(units);
      const uint8_t* const members = cells_.unitCells[unit];
      unsigned once = 0, twice = 0;
      for (int k = 0; k < 9; ++k) {
        const unsigned mask = board.candidates[members[k]];
        twice |= once & mask;
        once |= mask;
      }
      if (once != kAllDigits) return UnitDeadEnd(unit);
      for (unsigned hidden = once & ~twice & ~board.placed[unit]; hidden != 0; hidden &= hidden - 1) {
        const unsigned bit = LowestBit(hidden);
        int k = 0;
        while (k < 9 && (board.candidates[members[k]] & bit) == 0) ++k;
        // An assignment earlier in this pass may have taken the digit's only cell.
        if (k == 9) return UnitDeadEnd(unit);
        if (board.IsOpen(members[k])) Assign(board, members[k], bit);
      }
    }
    return true;
  }

  // Where a digit's open cells in a box all lie in one row (or column), the rest of that
  // line cannot hold it; where a line's open cells for a digit all lie in one box, the
  // rest of that box cannot. Works through the three boxes of each band and of each
  // stack, with the digits of the open cells of each line segment (three cells).
  bool TakeLockedCandidates(Board& board) {
    for (int across = 0; across < 2; ++across) {
      for (int band = 0; band < 3; ++band) {
        unsigned segment[3][3];
        for (int line = 0; line < 3; ++line) {
          for (int part = 0; part < 3; ++part) {
            unsigned digits = 0;
            for (int k = 0; k < 3; ++k) {
              const int cell = SegmentCell(across, band, line, part, k);
              if (board.IsOpen(cell)) digits |= board.candidates[cell];
            }
            segment[line][part] = digits;
          }
        }
        for (int line = 0; line < 3; ++line) {
          for (int part = 0; part < 3; ++part) {
            const int line1 = (line + 1) % 3, line2 = (line + 2) % 3;
            const int part1 = (part + 1) % 3, part2 = (part + 2) % 3;
            const unsigned inBoxOnlyOnLine = segment[line][part] & ~segment[line1][part] &
                                             ~segment[line2][part] & ~board.placed[BoxUnit(across, band, part)];
            const unsigned onLineOnlyInBox = segment[line][part] & ~segment[line][part1] &
                                             ~segment[line][part2] & ~board.placed[LineUnit(across, band, line)];
            const unsigned fromLine = inBoxOnlyOnLine & (segment[line][part1] | segment[line][part2]);
            const unsigned fromBox = onLineOnlyInBox & (segment[line1][part] | segment[line2][part]);
            if (fromLine != 0 && !(RemoveFromSegment(board, across, band, line, part1, fromLine) &&
                                   RemoveFromSegment(board, across, band, line, part2, fromLine))) {
              return false;
            }
            if (fromBox != 0 && !(RemoveFromSegment(board, across, band, line1, part, fromBox) &&
                                  RemoveFromSegment(board, across, band, line2, part, fromBox))) {
              return false;
            }
          }
        }
      }
    }
    return true;
  }

  // Cell k of the segment `part` (0..2) of line `line` (0..2) of band `band` (0..2):
  // rows and their column thirds when `across` is 0, columns and their row thirds
  // when it is 1.
  static int SegmentCell(int across, int band, int line, int part, int k) {
    const int lineIndex = band * 3 + line, position = part * 3 + k;
    return across == 0 ? lineIndex * 9 + position : position * 9 + lineIndex;
  }
  static int LineUnit(int across, int band, int line) { return across * 9 + band * 3 + line; }
  static int BoxUnit(int across, int band, int part) {
    return 18 + (across == 0 ? band * 3 + part : part * 3 + band);
  }

  bool RemoveFromSegment(Board& board, int across, int band, int line, int part, unsigned digits) {
    for (int k = 0; k < 3; ++k) {
      const int cell = SegmentCell(across, band, line, part, k);
      const unsigned mask = board.candidates[cell];
      if (!board.IsOpen(cell) || (mask & digits) == 0) continue;
      if (!Remove(board, cell, mask & ~digits)) return false;
    }
    return true;
  }

  // Hall's condition in every unit: the open cells can take the missing digits one
  // each; and every digit has a place in every row, column and box at once. Only the
  // units and digits that changed since the last look can have lost that.
  bool EveryGroupHasRoom(const Board& board) {
    uint16_t allowed[9];
    for (uint32_t units = changedUnits_; units != 0; units &= units - 1) {
      const int unit = __builtin_ctz(units);
      int count = 0;
      for (int cell : cells_.unitCells[unit]) {
        if (board.IsOpen(cell)) allowed[count++] = board.candidates[cell];
      }
      if (!matching_.Complete(allowed, count)) return UnitDeadEnd(unit);
    }
    for (unsigned digits = changedDigits_; digits != 0; digits &= digits - 1) {
      if (!DigitHasAPattern(board, __builtin_ctz(digits))) return false;
    }
    changedUnits_ = 0;
    changedDigits_ = 0;
    return true;
  }

  // Whether the digit can take one cell in each row so that no two share a column or a
  // box: a search over the rows, those with the fewest columns first.
  bool DigitHasAPattern(const Board& board, int digit) const {
    const unsigned bit = 1u << digit;
    RowColumns rows[9];
    for (int row = 0; row < 9; ++row) {
      unsigned columns = 0;
      // Bit by bit with a test, as MatrixChangeLog::Start does, for the same compiler.
      for (int col = 0; col < 9; ++col) {
        if (board.candidates[row * 9 + col] & bit) columns |= 1u << col;
      }
      rows[row] = {static_cast<uint8_t>(row), static_cast<uint16_t>(columns)};
    }
    std::sort(rows, rows + 9, [this](const RowColumns& a, const RowColumns& b) {
      return cells_.digitCount[a.columns] < cells_.digitCount[b.columns];
    });
    return PlaceInRows(rows, 0, 0, 0);
  }

  struct RowColumns {
    uint8_t row;
    uint16_t columns;
  };

  static bool PlaceInRows(const RowColumns rows[9], int k, unsigned usedColumns, unsigned usedBoxes) {
    if (k == 9) return true;
    const int band = rows[k].row / 3;
    for (unsigned options = rows[k].columns & ~usedColumns; options != 0; options &= options - 1) {
      const int col = __builtin_ctz(options);
      const unsigned box = 1u << (band * 3 + col / 3);
      if ((usedBoxes & box) == 0 && PlaceInRows(rows, k + 1, usedColumns | (1u << col), usedBoxes | box)) {
        return true;
      }
    }
    return false;
  }

  // Once deep in dead ends, the branch goes where they were: the open cell with the
  // fewest candidates for the dead ends met in its units (each unit counts one more).
  int CellToBranchOn(const Board& board) const {
    if (deadEnds_ < kDeadEndsBeforeDeepChecks) return FewestCandidatesCell(board);
    int best = -1;
    unsigned bestCount = 1, bestWeight = 0;
    for (int word = 0; word < 2; ++word) {
      for (uint64_t bits = board.open[word]; bits != 0; bits &= bits - 1) {
        const int cell = word * 64 + __builtin_ctzll(bits);
        const unsigned count = cells_.digitCount[board.candidates[cell]];
        const uint8_t* const units = cells_.cellUnits[cell];
        const unsigned weight = 3 + unitDeadEnds_[units[0]] + unitDeadEnds_[units[1]] + unitDeadEnds_[units[2]];
        if (best < 0 || count * bestWeight < bestCount * weight) {
          best = cell;
          bestCount = count;
          bestWeight = weight;
        }
      }
    }
    return best;
  }

  int FewestCandidatesCell(const Board& board) const {
    int best = -1;
    unsigned bestCount = 10;
    for (int word = 0; word < 2; ++word) {
      for (uint64_t bits = board.open[word]; bits != 0; bits &= bits - 1) {
        const int cell = word * 64 + __builtin_ctzll(bits);
        const unsigned count = cells_.digitCount[board.candidates[cell]];
        if (count < bestCount) {
          best = cell;
          bestCount = count;
          if (count <= 2) return best;
        }
      }
    }
    return best;
  }

  // Returns false once the limit is reached. The last candidate of a cell reuses this
  // depth's board, which nobody needs afterwards.
  bool Explore(Board& board) {
    if (board.Complete()) return Record(board);
    const int cell = CellToBranchOn(board);
    for (unsigned mask = board.candidates[cell]; mask != 0;) {
      const unsigned bit = LowestBit(mask);
      mask &= mask - 1;
      if (mask == 0) {
        Assign(board, cell, bit);
        return !Settle(board) || Explore(board);
      }
      Board next = board;
      Assign(next, cell, bit);
      if (Settle(next) && !Explore(next)) return false;
    }
    return true;
  }

  bool Record(const Board& board) {
    if (solutions_ != nullptr) {
      int32_t* const digits = solutions_ + 81 * count_;
      for (int cell = 0; cell < 81; ++cell) digits[cell] = __builtin_ctz(board.candidates[cell]) + 1;
    }
    return ++count_ < limit_;
  }

  const Tables& cells_;
  const int limit_;
  int32_t* const solutions_;
  int count_ = 0;
  uint8_t queue_[81];       // assigned cells whose digit their peers may still hold
  int queued_ = 0;
  uint32_t dirtyUnits_ = 0; // units whose cells changed since their last look for singles
  int deadEnds_ = 0;
  bool narrowing_ = false;  // settling only, so with every single from the start
  uint32_t unitDeadEnds_[27] = {};  // dead ends met in each unit
  uint32_t changedUnits_ = 0;        // since the deep checks last passed
  unsigned changedDigits_ = 0;
  Matching matching_;
};

}  // namespace

int CountCandidateSolutions(const uint16_t candidates[81], int limit, int32_t solutions[]) {
  if (limit < 1) return 0;
  return CountingSearch(limit, solutions).Run(candidates);
}

bool SettleCandidates(const uint16_t candidates[81], CandidateBoard* board) {
  return CountingSearch(1, nullptr).SettleOnly(candidates, *board);
}

int CountSolutionsWith(const CandidateBoard& board, const int cells[], const int digits[], int count,
                       int limit, int32_t solutions[]) {
  if (limit < 1) return 0;
  return CountingSearch(limit, solutions).RunWith(board, cells, digits, count);
}
