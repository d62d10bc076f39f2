#include "matrix_snapshot.h"

#include <map>

MatrixSnapshot Snapshot(const DancingLinksSolver& s) {
  using L = DancingLinksSolver;
  MatrixSnapshot out;
  std::map<int, int> rowOfNode;
  for (int r = 0; r < s.rowCount; ++r) {
    int n = s.rows[r];
    std::vector<int> cols;
    do {
      rowOfNode[n] = r;
      cols.push_back(s.links[n].column);
      n = s.links[n].right;
    } while (n != s.rows[r]);
    out.rowColumns.push_back(cols);
    out.rowPresent.push_back(s.links[s.rows[r]].up != s.rows[r]);
  }
  for (int c = s.links[L::kRoot].right; c != L::kRoot; c = s.links[c].right) {
    out.headerRing.push_back(c);
  }
  for (int c = 0; c < s.columnCount; ++c) {
    out.sizes.push_back(s.sizes[c]);
    out.names.push_back(s.names[c]);
    std::vector<int> rows;
    for (int n = s.links[c].down; n != c; n = s.links[n].down) rows.push_back(rowOfNode[n]);
    out.columnRows.push_back(rows);
  }
  return out;
}

MatrixSnapshot Snapshot(const ReferenceSolver& s) {
  using Node = ReferenceSolver::Node;
  MatrixSnapshot out;
  std::map<const Node*, int> rowOfNode;
  std::map<const Node*, int> columnIndex;
  for (size_t c = 0; c < s.columns.size(); ++c) columnIndex[s.columns[c]] = static_cast<int>(c);
  for (size_t r = 0; r < s.rows.size(); ++r) {
    const Node* n = s.rows[r];
    std::vector<int> cols;
    do {
      rowOfNode[n] = static_cast<int>(r);
      cols.push_back(columnIndex[n->column]);
      n = n->right;
    } while (n != s.rows[r]);
    out.rowColumns.push_back(cols);
    out.rowPresent.push_back(s.rows[r]->up != s.rows[r]);
  }
  for (const Node* c = s.root.right; c != &s.root; c = c->right) {
    out.headerRing.push_back(columnIndex[c]);
  }
  for (const Node* h : s.columns) {
    out.sizes.push_back(h->size);
    out.names.push_back(h->name);
    std::vector<int> rows;
    for (const Node* n = h->down; n != h; n = n->down) rows.push_back(rowOfNode[n]);
    out.columnRows.push_back(rows);
  }
  return out;
}
