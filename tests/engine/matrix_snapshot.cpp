/*
 * Turns two differently linked matrices, one using array indexes and the other pointers, into the
 * same plain vectors so that they can be compared with ==. Each version walks the rows, then the
 * header ring, then the columns downwards. The solvers are only read.
 */
#include "matrix_snapshot.h"

MatrixSnapshot Snapshot(const DancingLinksSolver& s) {
  using L = DancingLinksSolver;
  MatrixSnapshot out;
  std::vector<int> rowOfLink(L::kLinkCount, -1);
  // This pass must come before the column walk, which needs rowOfLink to turn a link index into a
  // row number.
  for (int r = 0; r < s.rowCount; ++r) {
    int n = s.rows[r];
    std::vector<int> cols;
    do {
      rowOfLink[n] = r;
      cols.push_back(s.links[n].column);
      n = s.links[n].right;
    } while (n != s.rows[r]);
    out.rowColumns.push_back(cols);
    // A node linked to itself is out of its column; a present one has at least the header above
    // it.
    out.rowPresent.push_back(s.links[s.rows[r]].up != s.rows[r]);
  }
  for (int c = s.links[L::kRoot].right; c != L::kRoot; c = s.links[c].right) {
    out.headerRing.push_back(c);
  }
  for (int c = 0; c < s.columnCount; ++c) {
    out.sizes.push_back(s.sizes[c]);
    out.names.push_back(s.names[c]);
    std::vector<int> rows;
    for (int n = s.links[c].down; n != c; n = s.links[n].down) rows.push_back(rowOfLink[n]);
    out.columnRows.push_back(rows);
  }
  return out;
}

MatrixSnapshot Snapshot(const ReferenceSolver& s) {
  using Node = ReferenceSolver::Node;
  MatrixSnapshot out;
  for (const Node* first : s.rows) {
    const Node* n = first;
    std::vector<int> cols;
    do {
      cols.push_back(n->column->index);
      n = n->right;
    } while (n != first);
    out.rowColumns.push_back(cols);
    out.rowPresent.push_back(first->up != first);
  }
  for (const Node* c = s.root.right; c != &s.root; c = c->right) out.headerRing.push_back(c->index);
  for (const Node* h : s.columns) {
    out.sizes.push_back(h->size);
    out.names.push_back(h->name);
    std::vector<int> rows;
    // On a row node index is the row number, on a header the column number.
    for (const Node* n = h->down; n != h; n = n->down) rows.push_back(n->index);
    out.columnRows.push_back(rows);
  }
  return out;
}
