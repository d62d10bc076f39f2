#include "exact_cover_solver.h"

#include <cstdio>
#include <cstring>

DancingLinksSolver::DancingLinksSolver() {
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

void DancingLinksSolver::StartRow() { currentRow = kNone; }

void DancingLinksSolver::AddNode(int column) {
  if (column < 0 || column >= columnCount || nodeCount >= kMaxNodes) return;
  if (currentRow == kNone && rowCount >= kMaxRows) return;
  const int16_t n = static_cast<int16_t>(kFirstNode + nodeCount++);
  Link& node = links[n];
  if (currentRow == kNone) {
    node.left = node.right = n;
    currentRow = n;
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
  l[h.right].left = static_cast<int16_t>(column);
  l[h.left].right = static_cast<int16_t>(column);
}

// The first uncovered column of smallest size. The scan may stop at a size of 1 or 0:
// only a later column of size 0 could still replace a size-1 choice, and an uncovered
// empty column can never be covered, so both choices lead to the same (empty) outcome.
int DancingLinksSolver::ChooseColumn() const {
  const Link* const l = links;
  int best = l[kRoot].right;
  int bestSize = sizes[best];
  for (int c = l[best].right; c != kRoot && bestSize > 1; c = l[c].right) {
    if (sizes[c] < bestSize) {
      best = c;
      bestSize = sizes[c];
    }
  }
  return best;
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

void ExactCoverSolver::Solve() {
  solutionCount = 0;
  continueSearch = true;
  depth = 0;
  Search();
}

bool ExactCoverSolver::OnSolution() {
  if (++solutionCount > 1) return false;
  for (;;) {
    int row = -1;
    int col = -1;
    const char* name = NextSolutionName();
    if (name == nullptr) break;  // no rows left
    for (; name != nullptr; name = NextSolutionName()) {
      if (std::strlen(name) < 5) continue;
      if (name[3] == 'R') row = name[4] - '1';
      if (name[3] == 'C') col = name[4] - '1';
      if (row >= 0 && col >= 0) solutionDigits[9 * row + col] = name[0] - '0';
    }
  }
  return true;
}
