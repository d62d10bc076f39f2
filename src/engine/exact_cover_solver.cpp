#include "engine/exact_cover_solver.h"

#include "engine/candidate_counter.h"

#include <cstdio>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

static_assert(DancingLinksSolver::kSizeSlots % 16 == 0 &&
                  DancingLinksSolver::kSizeSlots > DancingLinksSolver::kMaxColumns,
              "the column scan reads the size table in blocks of 16");

DancingLinksSolver::DancingLinksSolver() {
  for (int32_t& size : sizes) size = kAbsentSize;
  Link& root = links[kRoot];
  root.left = root.right = root.up = root.down = root.column = kRoot;
}

int DancingLinksSolver::AddColumn(const char* name) {
  if (columnCount >= kMaxColumns) return kNone;
  const int c = columnCount++;
  Link& header = links[c];
  header.up = header.down = header.column = static_cast<int16_t>(c);
  header.right = kRoot;
  header.left = links[kRoot].left;
  links[header.left].right = static_cast<int16_t>(c);
  links[kRoot].left = static_cast<int16_t>(c);
  sizes[c] = 0;
  std::snprintf(names[c], kNameSize, "%s", name ? name : "");
  return c;
}

void DancingLinksSolver::CopyMatrixFrom(const DancingLinksSolver& other) {
  std::memcpy(links, other.links, sizeof links);
  std::memcpy(sizes, other.sizes, sizeof sizes);
  std::memcpy(rowPresent, other.rowPresent, sizeof rowPresent);
}

void DancingLinksSolver::StartRow() { currentRow = kNone; }

void DancingLinksSolver::AddNode(int column) {
  if (column < 0 || column >= columnCount || nodeCount >= kMaxNodes) return;
  if (currentRow == kNone && rowCount >= kMaxRows) return;
  const int16_t n = static_cast<int16_t>(kFirstNode + nodeCount++);
  Link& node = links[n];
  if (currentRow == kNone) {
    node.left = node.right = n;
    currentRow = n;
    rowPresent[rowCount] = 1;
    rows[rowCount++] = n;
  } else {
    Link& first = links[currentRow];
    node.left = static_cast<int16_t>(currentRow);
    node.right = first.right;
    links[first.right].left = n;
    first.right = n;
  }
  Link& header = links[column];
  node.column = static_cast<int16_t>(column);
  node.up = static_cast<int16_t>(column);
  node.down = header.down;
  links[header.down].up = n;
  header.down = n;
  ++sizes[column];
}

void DancingLinksSolver::RemoveRow(int row) {
  if (row < 0 || row >= rowCount) return;
  const int first = rows[row];
  if (links[first].up == first) return;
  rowPresent[row] = 0;
  int n = first;
  do {
    Link& node = links[n];
    links[node.up].down = node.down;
    links[node.down].up = node.up;
    node.up = node.down = static_cast<int16_t>(n);
    --sizes[node.column];
    n = node.right;
  } while (n != first);
}

void DancingLinksSolver::RestoreRow(int row) {
  if (row < 0 || row >= rowCount) return;
  const int first = rows[row];
  if (links[first].up != first) return;
  rowPresent[row] = 1;
  int n = first;
  do {
    Link& node = links[n];
    Link& header = links[node.column];
    node.up = node.column;
    node.down = header.down;
    header.down = static_cast<int16_t>(n);
    links[node.down].up = static_cast<int16_t>(n);
    ++sizes[node.column];
    n = node.right;
  } while (n != first);
}

void DancingLinksSolver::Cover(int column) {
  Link* const l = links;
  int32_t* const size = sizes;
  const Link& h = l[column];
  l[h.right].left = h.left;
  l[h.left].right = h.right;
  size[column] += kCoveredSize;
  for (int i = h.down; i != column; i = l[i].down) {
    for (int j = l[i].right; j != i; j = l[j].right) {
      const Link& node = l[j];
      l[node.down].up = node.up;
      l[node.up].down = node.down;
      --size[node.column];
    }
  }
}

void DancingLinksSolver::Uncover(int column) {
  Link* const l = links;
  int32_t* const size = sizes;
  Link& h = l[column];
  for (int i = h.up; i != column; i = l[i].up) {
    for (int j = l[i].left; j != i; j = l[j].left) {
      const Link& node = l[j];
      ++size[node.column];
      l[node.down].up = static_cast<int16_t>(j);
      l[node.up].down = static_cast<int16_t>(j);
    }
  }
  size[column] -= kCoveredSize;
  l[h.right].left = static_cast<int16_t>(column);
  l[h.left].right = static_cast<int16_t>(column);
}

// The first uncovered column of smallest size. The header ring always lists the
// uncovered columns in creation order (columns are only appended, and covers are undone
// last-first), so scanning the size table in index order meets them in ring order;
// covered columns carry kCoveredSize on top of their size and never win. The scan may
// stop at a size of 1 or 0: only a later column of size 0 could still replace a size-1
// choice, and an uncovered empty column can never be covered, so both choices lead to
// the same outcome, no solution in the branch.
int DancingLinksSolver::ChooseColumn() const {
#ifdef __SSE2__
  // Running minimum over blocks of 16 sizes, stopping after the first block that brings
  // it to 1 or below; then the first column in the scanned part that has the minimum.
  const __m128i* const table = reinterpret_cast<const __m128i*>(sizes);
  const __m128i two = _mm_set1_epi32(2);
  __m128i least = _mm_set1_epi32(kAbsentSize);
  int scanned = 0;
  while (scanned < kSizeSlots / 4) {
    for (int k = 0; k < 4; ++k, ++scanned) {
      const __m128i block = _mm_load_si128(table + scanned);
      const __m128i smaller = _mm_cmplt_epi32(block, least);
      least = _mm_or_si128(_mm_and_si128(smaller, block), _mm_andnot_si128(smaller, least));
    }
    if (_mm_movemask_epi8(_mm_cmplt_epi32(least, two)) != 0) break;
  }
  __m128i swapped = _mm_shuffle_epi32(least, _MM_SHUFFLE(1, 0, 3, 2));
  __m128i smaller = _mm_cmplt_epi32(swapped, least);
  least = _mm_or_si128(_mm_and_si128(smaller, swapped), _mm_andnot_si128(smaller, least));
  swapped = _mm_shuffle_epi32(least, _MM_SHUFFLE(2, 3, 0, 1));
  smaller = _mm_cmplt_epi32(swapped, least);
  least = _mm_or_si128(_mm_and_si128(smaller, swapped), _mm_andnot_si128(smaller, least));
  for (int v = 0; v < scanned; ++v) {
    const int hits = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_load_si128(table + v), least));
    if (hits != 0) return v * 4 + __builtin_ctz(static_cast<unsigned>(hits)) / 4;
  }
  return 0;  // not reached: the root's ring is not empty, so some column is uncovered
#else
  const int32_t* const size = sizes;
  int best = 0;
  int32_t bestSize = size[0];
  for (int c = 1; c < kSizeSlots && bestSize > 1; ++c) {
    if (size[c] < bestSize) {
      best = c;
      bestSize = size[c];
    }
  }
  return best;
#endif
}

void DancingLinksSolver::Search() {
  Link* const l = links;
  if (l[kRoot].right == kRoot) {
    walkEntry = 0;
    walkNode = depth > 0 ? stack[0] : kNone;
    walkRowDone = false;
    continueSearch = OnSolution();
    return;
  }
  int h = ChooseColumn();
  Cover(h);
  const int level = depth++;
  stack[level] = kNone;
  for (int n = l[h].down; n != h; n = l[n].down) {
    for (int j = l[n].right; j != n; j = l[j].right) Cover(l[j].column);
    stack[level] = static_cast<int16_t>(n);
    Search();
    n = stack[level];
    h = l[n].column;
    for (int j = l[n].left; j != n; j = l[j].left) Uncover(l[j].column);
    if (!continueSearch) break;
  }
  --depth;
  Uncover(h);
}

bool DancingLinksSolver::OnSolution() { return true; }

const char* DancingLinksSolver::NextSolutionName() {
  if (walkEntry >= depth) return nullptr;
  if (walkRowDone) {
    walkRowDone = false;
    ++walkEntry;
    walkNode = walkEntry < depth ? stack[walkEntry] : kNone;
    return nullptr;
  }
  const Link& node = links[walkNode];
  walkNode = node.right;
  if (walkNode == stack[walkEntry]) walkRowDone = true;
  return names[node.column];
}

namespace {

int CellColumn(int row, int col) { return 9 * row + col; }
int RowDigitColumn(int row, int k) { return 81 + 27 * (k - 1) + row; }
int ColumnDigitColumn(int col, int k) { return 90 + 27 * (k - 1) + col; }
int BoxDigitColumn(int row, int col, int k) {
  return 99 + 27 * (k - 1) + 3 * (row / 3) + col / 3;
}
int CandidateRow(int row, int col, int k) { return 81 * row + 9 * col + (k - 1); }

}  // namespace

ExactCoverSolver::ExactCoverSolver() {
  char name[kNameSize];
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      std::snprintf(name, sizeof name, "R%dC%d", r, c);
      AddColumn(name);
    }
  }
  static const char kGroupLetters[] = "RCB";
  for (int k = 1; k <= 9; ++k) {
    for (int g = 0; g < 3; ++g) {
      for (int i = 1; i <= 9; ++i) {
        std::snprintf(name, sizeof name, "%din%c%d", k, kGroupLetters[g], i);
        AddColumn(name);
      }
    }
  }
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      for (int k = 1; k <= 9; ++k) {
        StartRow();
        AddNode(CellColumn(row, col));
        AddNode(RowDigitColumn(row, k));
        AddNode(ColumnDigitColumn(col, k));
        AddNode(BoxDigitColumn(row, col, k));
      }
    }
  }
  StartRow();
}

void ExactCoverSolver::SetCellDigit(int row, int col, int digit) {
  if (row < 0 || row > 8 || col < 0 || col > 8) return;
  for (int k = 1; k <= 9; ++k) {
    if (digit <= 0 || digit == k) {
      RestoreRow(CandidateRow(row, col, k));
    } else {
      RemoveRow(CandidateRow(row, col, k));
    }
  }
}

namespace {

// Row, column and box of every cell, the 20 other cells that share one of them (as a
// set of cell bits), and the four columns of every candidate row.
struct CellTables {
  uint8_t row[81], col[81], box[81];
  uint64_t peers[81][2];
  int16_t rowColumns[729][4];
  CellTables() {
    for (int cell = 0; cell < 81; ++cell) {
      row[cell] = static_cast<uint8_t>(cell / 9);
      col[cell] = static_cast<uint8_t>(cell % 9);
      box[cell] = static_cast<uint8_t>(cell / 27 * 3 + cell % 9 / 3);
    }
    for (int cell = 0; cell < 81; ++cell) {
      peers[cell][0] = peers[cell][1] = 0;
      for (int other = 0; other < 81; ++other) {
        if (other != cell && (row[other] == row[cell] || col[other] == col[cell] ||
                              box[other] == box[cell])) {
          peers[cell][other >> 6] |= 1ull << (other & 63);
        }
      }
      for (int d = 0; d < 9; ++d) {
        int16_t* const columns = rowColumns[cell * 9 + d];
        columns[0] = static_cast<int16_t>(cell);
        columns[1] = static_cast<int16_t>(81 + 27 * d + row[cell]);
        columns[2] = static_cast<int16_t>(90 + 27 * d + col[cell]);
        columns[3] = static_cast<int16_t>(99 + 27 * d + box[cell]);
      }
    }
  }
};

const CellTables& Cells() {
  static const CellTables tables;
  return tables;
}

// The puzzle's rows were built four nodes each in (cell, digit) order, so a node tells
// its row's cell and digit: the same digits that reading the names of the row's columns
// gives, without the parsing.
void DecodeRows(const int16_t nodes[], int count, int32_t digits[81]) {
  for (int k = 0; k < count; ++k) {
    const int row = (nodes[k] - DancingLinksSolver::kFirstNode) / 4;
    digits[row / 9] = row % 9 + 1;
  }
}

// Algorithm X's state at one depth for the puzzle matrix: the sizes of the uncovered
// columns (kCovered for covered columns and padding) and the candidate rows still in
// the matrix, both per cell (digit bits) and per digit (cell bits).
struct alignas(16) CandidateState {
  static constexpr uint8_t kCovered = 0xff;
  uint8_t sizes[DancingLinksSolver::kSizeSlots];
  uint64_t digitCells[9][2];
  uint16_t candidates[81];
};

// The search that ExactCoverSolver::Solve runs: Algorithm X on the puzzle's matrix, with
// each depth's state held as candidate masks and column sizes (copied per depth)
// instead of unlinking nodes. It makes exactly the choices of Search(): the first column
// of smallest size, and that column's rows in the order in which the matrix links them
// (covering never reorders the rows that remain), so it finds the same solutions in the
// same order, and hands them to the solver's OnSolution on the solver's own stack, as
// Search() would. The links themselves are only read.
//
// A few boards send the plain search through millions of choices in parts of the
// matrix without a solution before it finds its first. So it runs within a budget of
// choices; past that, the candidate counter (which prunes such parts quickly, in an order
// of its own) tells whether there is a solution, one of them and whether there is a
// second, and the search then walks straight down to its first solution: at each depth
// it takes the first row, in its own order, whose part holds a solution, which is the
// row it would have found its first solution under. A row agreeing with a solution known
// to lie below holds one; any row before it is asked of the counter. It skips only parts
// without a solution, so it makes the same choices and finds the same first solution.
class CandidateSearch {
 public:
  CandidateSearch(const DancingLinksSolver& matrix, ExactCoverSolver& solver)
      : matrix_(matrix), cells_(Cells()), solver_(solver) {}

  void Run(long choices) {
    CandidateState state;
    StartState(state);
    choicesLeft_ = choices;
    if (Search(state, 0) || !outOfChoices_) return;
    // The search ran out of choices; it may have found the first solution already.
    const bool haveFirst = solver_.solutionCount > 0;
    uint16_t candidates[81];
    for (int cell = 0; cell < 81; ++cell) candidates[cell] = static_cast<uint16_t>(PresentDigits(cell));
    int32_t found[2 * 81];
    const int count = CountCandidateSolutions(candidates, 2, found);
    if (count == 0) return;
    if (!haveFirst) {
      StartState(state);
      WalkToFirstSolution(state, found, count == 1);
    }
    // What OnSolution makes of a second solution: the count, and the end of the search.
    if (count == 2) {
      solver_.solutionCount = 2;
      solver_.continueSearch = false;
    }
  }

 private:
  void StartState(CandidateState& state) const {
    for (int c = 0; c < DancingLinksSolver::kSizeSlots; ++c) {
      state.sizes[c] = c < 324 ? static_cast<uint8_t>(matrix_.sizes[c]) : CandidateState::kCovered;
    }
    std::memset(state.digitCells, 0, sizeof state.digitCells);
    for (int cell = 0; cell < 81; ++cell) {
      const unsigned mask = PresentDigits(cell);
      state.candidates[cell] = static_cast<uint16_t>(mask);
      for (unsigned bits = mask; bits != 0; bits &= bits - 1) {
        state.digitCells[__builtin_ctz(bits)][cell >> 6] |= 1ull << (cell & 63);
      }
    }
  }

  // Bit d set when candidate row (cell, d + 1) is in the matrix.
  unsigned PresentDigits(int cell) const {
    const uint8_t* const present = matrix_.rowPresent + cell * 9;
#ifdef __SSE2__
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(present));
    const int set = _mm_movemask_epi8(_mm_cmpgt_epi8(bytes, _mm_setzero_si128()));
    return static_cast<unsigned>(set) & 0x1ffu;
#else
    unsigned mask = 0;
    for (int d = 0; d < 9; ++d) mask |= static_cast<unsigned>(present[d] != 0) << d;
    return mask;
#endif
  }

  void RemoveCandidate(CandidateState& state, int cell, int digitIndex) const {
    state.candidates[cell] = static_cast<uint16_t>(state.candidates[cell] & ~(1u << digitIndex));
    state.digitCells[digitIndex][cell >> 6] &= ~(1ull << (cell & 63));
    // The sizes are bytes, which may alias anything: read the four indexes first so that
    // each decrement does not reload them.
    const int16_t* const columns = cells_.rowColumns[cell * 9 + digitIndex];
    const int c0 = columns[0], c1 = columns[1], c2 = columns[2], c3 = columns[3];
    uint8_t* const sizes = state.sizes;
    --sizes[c0];
    --sizes[c1];
    --sizes[c2];
    --sizes[c3];
  }

  // Takes candidate row (cell, digit) into the solution: covers its four columns, which
  // takes out every row that meets one of them.
  void Select(CandidateState& state, int cell, int digitIndex) const {
    for (unsigned bits = state.candidates[cell]; bits != 0; bits &= bits - 1) {
      RemoveCandidate(state, cell, __builtin_ctz(bits));
    }
    for (int half = 0; half < 2; ++half) {
      for (uint64_t bits = cells_.peers[cell][half] & state.digitCells[digitIndex][half]; bits != 0;
           bits &= bits - 1) {
        RemoveCandidate(state, half * 64 + __builtin_ctzll(bits), digitIndex);
      }
    }
    const int16_t* const columns = cells_.rowColumns[cell * 9 + digitIndex];
    for (int k = 0; k < 4; ++k) state.sizes[columns[k]] = CandidateState::kCovered;
  }

  // The first column of smallest size.
  static int FirstSmallestColumn(const CandidateState& state) {
#ifdef __SSE2__
    const __m128i* const table = reinterpret_cast<const __m128i*>(state.sizes);
    constexpr int kBlocks = DancingLinksSolver::kSizeSlots / 16;
    __m128i least = _mm_load_si128(table);
    for (int b = 1; b < kBlocks; ++b) least = _mm_min_epu8(least, _mm_load_si128(table + b));
    least = _mm_min_epu8(least, _mm_srli_si128(least, 8));
    least = _mm_min_epu8(least, _mm_srli_si128(least, 4));
    least = _mm_min_epu8(least, _mm_srli_si128(least, 2));
    least = _mm_min_epu8(least, _mm_srli_si128(least, 1));
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(_mm_cvtsi128_si32(least) & 0xff));
    for (int b = 0; b < kBlocks; ++b) {
      const int hits = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128(table + b), wanted));
      if (hits != 0) return b * 16 + __builtin_ctz(static_cast<unsigned>(hits));
    }
    return 0;
#else
    int best = 0;
    for (int c = 1; c < DancingLinksSolver::kSizeSlots; ++c) {
      if (state.sizes[c] < state.sizes[best]) best = c;
    }
    return best;
#endif
  }

  static int RowOfNode(int node) { return (node - DancingLinksSolver::kFirstNode) / 4; }

  // Returns the continue flag: false once OnSolution asked to stop, or once the choices
  // ran out. The last row tried at a depth reuses that depth's state, which nobody needs
  // afterwards; so forced choices (columns of size 1, the usual case) copy nothing.
  bool Search(CandidateState& state, int level) {
    if (level == 81) return ReportSolution();
    if (--choicesLeft_ < 0) {
      outOfChoices_ = true;
      return false;
    }
    const DancingLinksSolver::Link* const links = matrix_.links;
    const int h = FirstSmallestColumn(state);
    int rowsLeft = state.sizes[h];
    for (int n = links[h].down; rowsLeft > 0 && n != h; n = links[n].down) {
      const int row = RowOfNode(n);
      const int cell = row / 9;
      const int digitIndex = row % 9;
      if ((state.candidates[cell] & (1u << digitIndex)) == 0) continue;
      chosenNodes_[level] = static_cast<int16_t>(n);
      if (--rowsLeft == 0) {
        Select(state, cell, digitIndex);
        return Search(state, level + 1);
      }
      CandidateState next = state;
      Select(next, cell, digitIndex);
      if (!Search(next, level + 1)) return false;
    }
    return true;
  }

  // The search's first solution, given `solution`, one of the board's solutions (the
  // only one when `unique`): no part without a solution is entered, so no depth needs
  // more than one pass over its column.
  void WalkToFirstSolution(CandidateState& state, int32_t solution[81], bool unique) {
    const DancingLinksSolver::Link* const links = matrix_.links;
    int32_t chosen[81] = {};
    for (int level = 0; level < 81; ++level) {
      const int h = FirstSmallestColumn(state);
      int taken = DancingLinksSolver::kNone;
      for (int n = links[h].down; n != h && taken == DancingLinksSolver::kNone; n = links[n].down) {
        const int row = RowOfNode(n);
        const int cell = row / 9, digitIndex = row % 9;
        if ((state.candidates[cell] & (1u << digitIndex)) == 0) continue;
        if (solution[cell] == digitIndex + 1 || (!unique && HasSolutionWith(state, chosen, cell, digitIndex, solution))) {
          taken = n;
        }
      }
      // Not reached: the part the walk stands in holds `solution`, whose row for this
      // column is still present.
      if (taken == DancingLinksSolver::kNone) return;
      const int row = RowOfNode(taken);
      chosenNodes_[level] = static_cast<int16_t>(taken);
      chosen[row / 9] = row % 9 + 1;
      Select(state, row / 9, row % 9);
    }
    ReportSolution();
  }

  // Whether the part below row (cell, digit) holds a solution; if so, it replaces
  // `solution`. The part's board: the digits chosen so far, this row's, and the
  // candidates the state leaves the other cells.
  bool HasSolutionWith(const CandidateState& state, const int32_t chosen[81], int cell,
                       int digitIndex, int32_t solution[81]) const {
    CandidateState below = state;
    Select(below, cell, digitIndex);
    uint16_t candidates[81];
    for (int c = 0; c < 81; ++c) {
      candidates[c] = chosen[c] > 0 ? static_cast<uint16_t>(1u << (chosen[c] - 1)) : below.candidates[c];
    }
    candidates[cell] = static_cast<uint16_t>(1u << digitIndex);
    return CountCandidateSolutions(candidates, 1, solution) == 1;
  }

  // Returns whether the search goes on.
  bool ReportSolution() {
    ExactCoverSolver& solver = solver_;
    for (int level = 0; level < 81; ++level) solver.stack[level] = chosenNodes_[level];
    solver.depth = 81;
    solver.walkEntry = 0;
    solver.walkNode = solver.stack[0];
    solver.walkRowDone = false;
    solver.continueSearch = solver.OnSolution();
    solver.depth = 0;
    return solver.continueSearch;
  }

  const DancingLinksSolver& matrix_;
  const CellTables& cells_;
  ExactCoverSolver& solver_;
  long choicesLeft_ = 0;
  bool outOfChoices_ = false;
  int16_t chosenNodes_[81];
};

}  // namespace

// Between searches no column is covered, so the sizes and the present rows are the whole
// state the search starts from.
void ExactCoverSolver::Solve() { SolveWithin(kChoiceBudget); }

void ExactCoverSolver::SolveWithin(long choices) {
  solutionCount = 0;
  continueSearch = true;
  depth = 0;
  CandidateSearch(*this, *this).Run(choices);
}

// Each stack entry is a node of the chosen candidate row.
bool ExactCoverSolver::OnSolution() {
  if (++solutionCount > 1) return false;
  DecodeRows(stack, depth, solutionDigits);
  return true;
}
