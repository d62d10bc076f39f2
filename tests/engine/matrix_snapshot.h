#pragma once
#include <string>
#include <vector>

#include "engine/exact_cover_solver.h"
#include "reference_solver.h"

// Everything about a matrix that a later search can depend on, in comparable form:
// the header ring, each column's size and its rows from the top down, and for each row
// whether it is present and the columns it meets going right from its first node.
struct MatrixSnapshot {
  std::vector<int> headerRing;                // column indexes from root.right onwards
  std::vector<int> sizes;
  std::vector<std::vector<int>> columnRows;   // row indexes, top to bottom
  std::vector<int> rowPresent;
  std::vector<std::vector<int>> rowColumns;   // column indexes, first node first
  std::vector<std::string> names;

  bool operator==(const MatrixSnapshot& o) const {
    return headerRing == o.headerRing && sizes == o.sizes && columnRows == o.columnRows &&
           rowPresent == o.rowPresent && rowColumns == o.rowColumns && names == o.names;
  }
};

MatrixSnapshot Snapshot(const DancingLinksSolver& solver);
MatrixSnapshot Snapshot(const ReferenceSolver& solver);
