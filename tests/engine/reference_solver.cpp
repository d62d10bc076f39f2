/*
 * Holds the puzzle as an exact-cover matrix of linked nodes, searches it for up to two solutions
 * and generates puzzles on top of that search. Imposing a digit unlinks the cell's other candidate
 * rows; Solve searches what is left and relinks all it covered, so the matrix carries over from
 * call to call. The generator adds random givens until Solve counts exactly one solution, then
 * ReduceGivens takes orbits out while that holds. Grid changes go through SetEngineCell, which
 * keeps the grid, its count and the matrix in step.
 */
#include "reference_solver.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/random_source.h"
#include "engine/symmetry_orbits.h"

ReferenceSolver::ReferenceSolver() {
  root.left = root.right = root.up = root.down = root.column = &root;
  char name[8];
  for (int r = 1; r <= 9; ++r) {
    for (int c = 1; c <= 9; ++c) {
      std::snprintf(name, sizeof name, "R%dC%d", r, c);
      AddColumn(name);
    }
  }
  for (int k = 1; k <= 9; ++k) {
    for (int g = 0; g < 3; ++g) {
      for (int i = 1; i <= 9; ++i) {
        // OnSolution reads these names back by position: in "6inR5" the digit is at 0, the unit
        // letter at 3 and its number at 4.
        std::snprintf(name, sizeof name, "%din%c%d", k, "RCB"[g], i);
        AddColumn(name);
      }
    }
  }
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 9; ++col) {
      for (int k = 1; k <= 9; ++k) {
        StartRow();
        // Rows are created in the order SetCellDigit computes. Row 4, column 4, digit 6 is matrix
        // row 365 and meets columns 40, 220, 229 and 238.
        AddNode(9 * row + col);
        AddNode(81 + 27 * (k - 1) + row);
        AddNode(90 + 27 * (k - 1) + col);
        AddNode(99 + 27 * (k - 1) + 3 * (row / 3) + col / 3);
      }
    }
  }
}

ReferenceSolver::~ReferenceSolver() {
  for (Node* first : rows) {
    Node* n = first->right;
    while (n != first) {
      Node* next = n->right;
      delete n;
      n = next;
    }
    delete first;
  }
  for (Node* h : columns) delete h;
}

void ReferenceSolver::AddColumn(const char* name) {
  Node* h = new Node{};
  std::snprintf(h->name, sizeof h->name, "%s", name);
  h->up = h->down = h->column = h;
  h->index = static_cast<int>(columns.size());
  h->right = &root;
  h->left = root.left;
  root.left->right = h;
  root.left = h;
  columns.push_back(h);
}

// The first node of a row starts its ring and later ones go in just right of it. In the column the
// node goes directly under the header, so the row added last is tried first.
void ReferenceSolver::AddNode(int column) {
  if (column < 0 || column >= static_cast<int>(columns.size())) return;
  Node* n = new Node{};
  if (currentRow_ == nullptr) {
    n->left = n->right = n;
    currentRow_ = n;
    rows.push_back(n);
    n->index = static_cast<int>(rows.size()) - 1;
  } else {
    n->index = currentRow_->index;
    n->left = currentRow_;
    n->right = currentRow_->right;
    currentRow_->right->left = n;
    currentRow_->right = n;
  }
  Node* h = columns[column];
  n->column = h;
  n->up = h;
  n->down = h->down;
  h->down->up = n;
  h->down = n;
  ++h->size;
}

void ReferenceSolver::RemoveRow(int row) {
  Node* first = rows[row];
  // A linked node has at least the header above it, so pointing at itself marks a removed row;
  // without this check a second removal would lower the sizes again.
  if (first->up == first) return;
  Node* n = first;
  do {
    n->up->down = n->down;
    n->down->up = n->up;
    n->up = n->down = n;
    --n->column->size;
    n = n->right;
  } while (n != first);
}

void ReferenceSolver::RestoreRow(int row) {
  Node* first = rows[row];
  if (first->up != first) return;
  Node* n = first;
  do {
    Node* h = n->column;
    // The row comes back at the top of each column, not where it was, so freeing a digit can
    // change which solution is found first.
    n->up = h;
    n->down = h->down;
    h->down = n;
    n->down->up = n;
    ++h->size;
    n = n->right;
  } while (n != first);
}

// Unlinked nodes keep their own up and down pointers, which is what lets Uncover put them back,
// provided it undoes everything in exactly the reverse order.
void ReferenceSolver::Cover(Node* h) {
  h->right->left = h->left;
  h->left->right = h->right;
  for (Node* i = h->down; i != h; i = i->down) {
    for (Node* j = i->right; j != i; j = j->right) {
      j->down->up = j->up;
      j->up->down = j->down;
      --j->column->size;
    }
  }
}

void ReferenceSolver::Uncover(Node* h) {
  for (Node* i = h->up; i != h; i = i->up) {
    for (Node* j = i->left; j != i; j = j->left) {
      ++j->column->size;
      j->down->up = j;
      j->up->down = j;
    }
  }
  h->right->left = h;
  h->left->right = h;
}

void ReferenceSolver::Search() {
  if (root.right == &root) {
    continue_ = OnSolution();
    return;
  }
  Node* h = root.right;
  for (Node* c = h->right; c != &root; c = c->right) {
    // Strictly smaller, so the leftmost column wins a tie. A column of size 0 gives the loop below
    // nothing to try, which ends the branch.
    if (c->size < h->size) h = c;
  }
  Cover(h);
  stack_.push_back(nullptr);
  for (Node* n = h->down; n != h; n = n->down) {
    for (Node* j = n->right; j != n; j = j->right) Cover(j->column);
    stack_.back() = n;
    Search();
    n = stack_.back();
    h = n->column;
    for (Node* j = n->left; j != n; j = j->left) Uncover(j->column);
    // Leaves only after this row's columns are uncovered, and h is uncovered below, so a search
    // that stops early also restores the matrix.
    if (!continue_) break;
  }
  stack_.pop_back();
  Uncover(h);
}

bool ReferenceSolver::OnSolution() {
  // The second solution only raises the count and stops the search; solutionDigits keeps the
  // first.
  if (++solutionCount > 1) return false;
  for (Node* first : stack_) {
    int row = -1, col = -1;
    Node* n = first;
    do {
      const char* name = n->column->name;
      if (std::strlen(name) >= 5) {
        if (name[3] == 'R') row = name[4] - '1';
        if (name[3] == 'C') col = name[4] - '1';
        if (row >= 0 && col >= 0) solutionDigits[9 * row + col] = name[0] - '0';
      }
      n = n->right;
    } while (n != first);
  }
  return true;
}

void ReferenceSolver::SetCellDigit(int row, int col, int digit) {
  for (int k = 1; k <= 9; ++k) {
    const int r = 81 * row + 9 * col + (k - 1);
    if (digit <= 0 || digit == k) {
      RestoreRow(r);
    } else {
      RemoveRow(r);
    }
  }
}

// solutionDigits is not cleared, so with a count of 0 it still holds whatever an earlier search
// wrote.
void ReferenceSolver::Solve() {
  solutionCount = 0;
  continue_ = true;
  stack_.clear();
  Search();
}

void ReferencePuzzle::SetEngineCell(int index, int digit) {
  if (engineGrid[index] > 0) --engineFilled;
  if (digit > 0) ++engineFilled;
  engineGrid[index] = digit;
  solver.SetCellDigit(index / 9, index % 9, digit);
}

void ReferencePuzzle::GeneratePuzzle(int s, int d, RandomSource& random) {
  type_ = s;
  const int t = TargetGivens(s, d);
  targetGivens = t;
  for (;;) {
    for (int i = 0; i < 81; ++i) {
      if (engineGrid[i] > 0) SetEngineCell(i, 0);
    }
    while (s != kSymmetryCustom && engineFilled < t + 6) {
      int cells[kMaxOrbitCells];
      int digits[kMaxOrbitCells];
      int count = 0;
      int x = 0;
      do {
        // One draw gives both place and digits, except for type 1, which draws its four digits
        // separately. For type 2, x = 2000 means position 32 and q = 48, hence digits 4 and 6.
        const int r = random.Next();
        if (s == 0) {
          x = r % 729;
          count = OrbitCells(s, x % 81, cells);
        } else if (s == 1) {
          x = r % 25;
          count = OrbitCells(s, x, cells);
        } else if (s == 2) {
          x = r % 3321;
          count = OrbitCells(s, x % 41, cells);
        } else {
          x = r % 3645;
          count = OrbitCells(s, x % 45, cells);
        }
      } while (engineGrid[cells[0]] > 0);
      if (s == 0) {
        digits[0] = x / 81 + 1;
      } else if (s == 1) {
        for (int k = 0; k < 4; ++k) digits[k] = random.Next() % 9 + 1;
      } else {
        const int q = x / (s == 2 ? 41 : 45);
        digits[0] = q % 9 + 1;
        digits[1] = q / 9 + 1;
      }
      for (int k = 0; k < count; ++k) SetEngineCell(cells[k], digits[k]);
      solver.Solve();
      // Takes back the orbit that left no solution. The count stays 0, so the check below cannot
      // end the loop on this round.
      if (solver.solutionCount == 0) {
        for (int k = 0; k < count; ++k) SetEngineCell(cells[k], 0);
      }
      if (solver.solutionCount == 1 && engineFilled > t - 4) break;
    }
    if (solver.solutionCount == 1 || s == kSymmetryCustom) {
      bestFilled = 2147483647;
      ReduceGivens(0);
      // Accepts up to three givens off the target, 27 to 33 for a target of 30; otherwise the
      // whole attempt starts over from an empty grid.
      if (t - 4 < bestFilled && bestFilled < t + 4) break;
    }
  }
  for (int i = 0; i < 81; ++i) {
    // ReduceGivens puts engineGrid back as it found it, so the best grid has to be set here before
    // the last Solve.
    SetEngineCell(i, bestGrid[i]);
    cellDigits[i] = bestGrid[i];
    givenFlags[i] = bestGrid[i] > 0;
  }
  solver.Solve();
  std::memcpy(solution, solver.solutionDigits, sizeof solution);
}

void ReferencePuzzle::ReduceGivens(int p0) {
  const int t = targetGivens;
  // On equal distance the grid found earlier stays.
  if (std::llabs(static_cast<long long>(engineFilled) - t) <
      std::llabs(static_cast<long long>(bestFilled) - t)) {
    std::memcpy(bestGrid, engineGrid, sizeof bestGrid);
    bestFilled = engineFilled;
  }
  if (bestFilled <= t) return;
  int cells[kMaxOrbitCells];
  int count = 0;
  int p = p0;
  for (; p < OrbitPositionCount(type_); ++p) {
    count = OrbitCells(type_, p, cells);
    if (engineGrid[cells[0]] > 0) break;
  }
  if (p >= OrbitPositionCount(type_) || type_ == kSymmetryCustom) return;
  int noted[kMaxOrbitCells];
  for (int k = 0; k < count; ++k) noted[k] = engineGrid[cells[k]];
  // Explores with the orbit kept first, so the last filled orbit is the first one tried for
  // removal.
  ReduceGivens(p + 1);
  for (int k = 0; k < count; ++k) SetEngineCell(cells[k], 0);
  solver.Solve();
  if (solver.solutionCount == 1) ReduceGivens(p + 1);
  // Undoes the removal whatever the result, since the caller goes on with its own grid. The digits
  // were noted before any cell was cleared, so a cell listed twice also gets its digit back.
  for (int k = 0; k < count; ++k) SetEngineCell(cells[k], noted[k]);
}
