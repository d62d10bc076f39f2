#include "engine/exact_cover_solver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "matrix_snapshot.h"

namespace {

const char kEmptyGridFirstSolution[] =
    "987654321456231789321789456135867294842395617679142538263978145794513862518426973";

const char kCompleteGrid[] =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string DigitsText(const int32_t digits[81]) {
  std::string text;
  for (int i = 0; i < 81; ++i) text += static_cast<char>('0' + digits[i]);
  return text;
}

void Impose(ExactCoverSolver& solver, const char* grid) {
  for (int i = 0; i < 81; ++i) {
    const int d = grid[i] >= '1' && grid[i] <= '9' ? grid[i] - '0' : 0;
    solver.SetCellDigit(i / 9, i % 9, d);
  }
}

std::vector<int> RowsOfColumn(const ExactCoverSolver& solver, int column) {
  return Snapshot(solver).columnRows[column];
}

// The solver holds its whole matrix, too big for a test's stack under the sanitizers.
class SolverTest : public ::testing::Test {
 protected:
  std::unique_ptr<ExactCoverSolver> owned = std::make_unique<ExactCoverSolver>();
  ExactCoverSolver& solver = *owned;
};

TEST_F(SolverTest, ReportsManyBeforeTheFirstSearch) {
  EXPECT_EQ(solver.solutionCount, 2);
  for (int d : solver.solutionDigits) EXPECT_EQ(d, 0);
}

// The first solution of the empty grid depends on every link order and on the tie rule
// of the column choice, so it pins the whole construction down.
TEST_F(SolverTest, EmptyGridFindsTheKnownFirstSolutionAndLeavesTheMatrixAsFound) {
  const MatrixSnapshot before = Snapshot(solver);
  solver.Solve();
  EXPECT_EQ(solver.solutionCount, 2);
  EXPECT_EQ(DigitsText(solver.solutionDigits), kEmptyGridFirstSolution);
  EXPECT_TRUE(Snapshot(solver) == before);
  EXPECT_EQ(solver.links[DancingLinksSolver::kRoot].right, 0);
  EXPECT_EQ(solver.depth, 0);
}

TEST_F(SolverTest, ColumnsAreNamedInCreationOrder) {
  const struct {
    int index;
    const char* name;
  } cases[] = {{0, "R1C1"}, {8, "R1C9"}, {80, "R9C9"}, {81, "1inR1"}, {90, "1inC1"},
               {99, "1inB1"}, {107, "1inB9"}, {108, "2inR1"}, {323, "9inB9"}};
  ASSERT_EQ(solver.columnCount, 324);
  ASSERT_EQ(solver.rowCount, 729);
  for (const auto& c : cases) EXPECT_STREQ(solver.names[c.index], c.name) << c.index;
  EXPECT_STREQ(solver.names[DancingLinksSolver::kRoot], "");
}

TEST_F(SolverTest, RowNodesRunCellBoxColumnDigitRowDigit) {
  // Digit 5 in row 4, column 7 (0-based): row index 81*4 + 9*7 + 4.
  const MatrixSnapshot snap = Snapshot(solver);
  const std::vector<int> expected = {9 * 4 + 7, 99 + 27 * 4 + 3 * 1 + 2, 90 + 27 * 4 + 7,
                                     81 + 27 * 4 + 4};
  EXPECT_EQ(snap.rowColumns[81 * 4 + 9 * 7 + 4], expected);
  // Columns list their rows newest first.
  const std::vector<int> cell00 = {8, 7, 6, 5, 4, 3, 2, 1, 0};
  EXPECT_EQ(snap.columnRows[0], cell00);
}

TEST_F(SolverTest, CompleteGridHasItselfAsUniqueSolution) {
  Impose(solver, kCompleteGrid);
  solver.Solve();
  EXPECT_EQ(solver.solutionCount, 1);
  EXPECT_EQ(DigitsText(solver.solutionDigits), kCompleteGrid);
}

TEST_F(SolverTest, RepeatedDigitInAUnitHasNoSolutionAndKeepsTheLastDigits) {
  const struct {
    const char* what;
    int cellA, cellB;
  } cases[] = {{"row", 0, 8}, {"column", 4, 76}, {"box", 30, 50}};
  for (const auto& c : cases) {
    auto fresh = std::make_unique<ExactCoverSolver>();
    fresh->Solve();
    fresh->SetCellDigit(c.cellA / 9, c.cellA % 9, 5);
    fresh->SetCellDigit(c.cellB / 9, c.cellB % 9, 5);
    fresh->Solve();
    EXPECT_EQ(fresh->solutionCount, 0) << c.what;
    EXPECT_EQ(DigitsText(fresh->solutionDigits), kEmptyGridFirstSolution) << c.what;
  }
}

TEST_F(SolverTest, CellWithEveryRowRemovedHasNoSolution) {
  solver.Solve();
  for (int k = 0; k < 9; ++k) solver.RemoveRow(9 * 40 + k);
  solver.Solve();
  EXPECT_EQ(solver.solutionCount, 0);
  EXPECT_EQ(DigitsText(solver.solutionDigits), kEmptyGridFirstSolution);
}

TEST_F(SolverTest, FreeingACellBringsTheOtherDigitsBackAtTheTop) {
  const MatrixSnapshot before = Snapshot(solver);
  solver.SetCellDigit(0, 0, 4);
  EXPECT_EQ(solver.sizes[0], 1);
  solver.SetCellDigit(0, 0, 0);
  const MatrixSnapshot after = Snapshot(solver);
  EXPECT_EQ(after.sizes, before.sizes);
  // Column R1C1 now lists the restored rows (digits 1..9 except 4, restored in digit
  // order) above row 3, which never left.
  const std::vector<int> expected = {8, 7, 6, 5, 4, 2, 1, 0, 3};
  EXPECT_EQ(RowsOfColumn(solver, 0), expected);
  // Digit 1's row constraint for row 1 now has the freed cell's row on top.
  EXPECT_EQ(after.columnRows[81].front(), 0);
  EXPECT_EQ(before.columnRows[81].front(), 72);
}

TEST_F(SolverTest, RowOperationsOnRowsAlreadyInThatStateOrUnknownChangeNothing) {
  solver.RemoveRow(10);
  const MatrixSnapshot removed = Snapshot(solver);
  solver.RemoveRow(10);
  solver.RestoreRow(11);
  solver.RemoveRow(-1);
  solver.RestoreRow(729);
  solver.AddNode(324);
  EXPECT_TRUE(Snapshot(solver) == removed);
}

TEST_F(SolverTest, HistoryOfFreedCellsChangesWhichSolutionComesFirst) {
  // Imposing 9 and freeing the cell puts 9's row below the restored 8..1, so the search
  // now tries 8 first in R1C1.
  solver.SetCellDigit(0, 0, 9);
  solver.SetCellDigit(0, 0, 0);
  solver.Solve();
  EXPECT_EQ(solver.solutionCount, 2);
  EXPECT_EQ(solver.solutionDigits[0], 8);
}

// A plain DancingLinksSolver on a small problem with two exact covers: every solution is
// reported, and NextSolutionName walks each row and marks its end.
class RecordingSolver : public DancingLinksSolver {
 public:
  std::vector<std::vector<std::string>> solutions;
  bool OnSolution() override {
    std::vector<std::string> names;
    for (int guard = 0; guard < 100; ++guard) {
      const char* name = NextSolutionName();
      names.push_back(name ? name : "|");
      if (!name && names.size() >= 2 && names[names.size() - 2] == "|") break;
    }
    solutions.push_back(names);
    return true;
  }
};

TEST(DancingLinksSolverTest, EnumeratesEveryExactCover) {
  auto solver = std::make_unique<RecordingSolver>();
  for (const char* name : {"A", "B", "C", "D"}) solver->AddColumn(name);
  const std::vector<std::vector<int>> rows = {{0, 1}, {2, 3}, {0, 2}, {1, 3}, {0}};
  for (const auto& row : rows) {
    solver->StartRow();
    for (int c : row) solver->AddNode(c);
  }
  solver->Search();
  // B is the first column of the smallest size (2); its rows run newest first, {B,D}
  // then {A,B}, and each row is walked from its node in the chosen column.
  const std::vector<std::vector<std::string>> expected = {
      {"B", "D", "|", "C", "A", "|", "|"}, {"B", "A", "|", "C", "D", "|", "|"}};
  EXPECT_EQ(solver->solutions, expected);
  EXPECT_EQ(solver->links[DancingLinksSolver::kRoot].right, 0);
}

TEST(DancingLinksSolverTest, LongNamesAreCutAndFullPoolsRefuseColumns) {
  auto solver = std::make_unique<DancingLinksSolver>();
  EXPECT_EQ(solver->AddColumn("ABCDEFGH"), 0);
  EXPECT_STREQ(solver->names[0], "ABCDE");
  for (int i = 1; i < DancingLinksSolver::kMaxColumns; ++i) solver->AddColumn("x");
  EXPECT_EQ(solver->AddColumn("y"), DancingLinksSolver::kNone);
}

}  // namespace
