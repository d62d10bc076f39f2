#pragma once
#include <cstdint>

// Knuth's Algorithm X on a dancing-links matrix over named columns. Headers and nodes
// live in one fixed pool and link to each other by index, so the whole matrix is a
// plain value: copying a solver copies its matrix exactly (the command-line tool uses
// that to return to the freshly built matrix between puzzles).
//
// Order rules the results depend on: a node is always linked in directly below its
// column header, a row's later nodes directly right of its first node, and the search
// takes the uncovered column of smallest size, the earliest one in the header ring on
// ties.
class DancingLinksSolver {
 public:
  static constexpr int kMaxColumns = 324;
  static constexpr int kMaxRows = 729;
  static constexpr int kMaxNodes = 2916;
  static constexpr int kNameSize = 6;                    // up to 5 characters and the NUL
  static constexpr int kRoot = kMaxColumns;              // link index of the root header
  static constexpr int kFirstNode = kMaxColumns + 1;     // link index of node 0
  static constexpr int kLinkCount = kFirstNode + kMaxNodes;
  static constexpr int kNone = -1;
  // Added to a column's size while it is covered, so that the search's scan for the
  // smallest column can run over the size table without following the header ring.
  // Covering a column leaves the sizes of covered columns alone, so it stays exact.
  static constexpr int32_t kCoveredSize = 1 << 24;
  // The size table is padded to whole blocks of the scan; unused slots (the root's
  // and the padding) hold kAbsentSize so that they never look smallest.
  static constexpr int kSizeSlots = 336;
  static constexpr int32_t kAbsentSize = 1 << 30;

  // One header or node; all fields are link indexes. Column c's header is link c and
  // its `column` is itself. A node whose row was taken out with RemoveRow has up and
  // down pointing at itself.
  struct Link {
    int16_t left, right, up, down, column;
  };

  Link links[kLinkCount] = {};            // headers 0..kMaxColumns-1, root, then nodes
  alignas(16) int32_t sizes[kSizeSlots];  // nodes linked into each column, +kCoveredSize
                                          // while covered; kAbsentSize beyond the columns
  char names[kMaxColumns + 1][kNameSize] = {};  // column names; the root's is empty
  int32_t columnCount = 0;                // columns added so far (the column table)
  int16_t rows[kMaxRows] = {};            // link index of each row's first node
  uint8_t rowPresent[kMaxRows + 16] = {}; // 1 while the row is in the matrix (the same
                                          // as its first node's up not being itself);
                                          // padded for 16-byte reads
  int32_t rowCount = 0;
  int32_t nodeCount = 0;
  int16_t stack[kMaxColumns] = {};        // per depth, the chosen row's node in the chosen column
  int32_t depth = 0;                      // entries on the stack
  int32_t walkEntry = 0;                  // NextSolutionName: stack entry it stands on
  int32_t walkNode = kNone;               //   and the node of that entry's row
  bool walkRowDone = false;               //   true once the row has been walked round
  int32_t currentRow = kNone;             // first node of the row under construction
  bool continueSearch = true;             // the last answer of OnSolution

  DancingLinksSolver();
  virtual ~DancingLinksSolver() = default;
  DancingLinksSolver(const DancingLinksSolver&) = default;
  DancingLinksSolver& operator=(const DancingLinksSolver&) = default;

  // Appends a column named `name` (cut to 5 characters) at the end of the header ring.
  // Returns its index, or kNone when the pool of columns is full.
  int AddColumn(const char* name);
  // Makes this matrix's links, sizes and present rows those of `other`, which must have
  // been built by the same sequence of AddColumn and AddNode calls.
  void CopyMatrixFrom(const DancingLinksSolver& other);
  // Ends the row under construction; the next AddNode begins a new row.
  void StartRow();
  // Adds a node in `column` to the row under construction, directly right of the row's
  // first node and directly below the header. Invalid columns and a full pool are ignored.
  void AddNode(int column);
  // Takes row `row` out of all its columns; a removed or unknown row is left alone.
  void RemoveRow(int row);
  // Puts a removed row back at the top of each of its columns; a present or unknown row
  // is left alone.
  void RestoreRow(int row);
  // Knuth's cover and uncover of the column with index `column`.
  void Cover(int column);
  void Uncover(int column);
  // Depth-first search; calls OnSolution for each exact cover until it answers false.
  // Leaves every column uncovered and the matrix as it found it.
  void Search();
  // Called with the complete solution on the stack; true lets the search go on.
  virtual bool OnSolution();
  // While OnSolution runs: the name of the next column along the solution's rows,
  // nullptr at the end of each row and after the last row. Points into `names`.
  const char* NextSolutionName();

 private:
  int ChooseColumn() const;
};

// The 9x9 puzzle as exact cover: 324 constraint columns (81 cells, then per digit its
// nine rows, nine columns and nine boxes) and 729 candidate rows, one per (cell, digit).
// Digits on the board are imposed by removing the other candidate rows of their cells.
class ExactCoverSolver : public DancingLinksSolver {
 public:
  int32_t solutionDigits[81] = {};  // first solution of the last Solve that found one
  int32_t solutionCount = 2;        // 0, 1, or 2 for two or more; 2 before any Solve

  // Builds the whole matrix once.
  ExactCoverSolver();
  // Imposes `digit` (1..9) on the cell at `row`, `col` (0..8), or frees it (0).
  void SetCellDigit(int row, int col, int digit);
  // Counts the solutions of the present rows up to two and decodes the first. Runs a
  // search specialised to this matrix (candidate masks instead of unlinking) that makes
  // exactly Search()'s choices, so it finds the same solutions in the same order; on the
  // rare boards where that search would wander long through parts without a solution,
  // it skips those parts, found by the candidate counter, and still ends at the same
  // first solution. Same as SolveWithin(kChoiceBudget).
  void Solve();
  // Solve with the plain search given at most `choices` choices before it turns to the
  // counter; the answer is the same for every budget, only the time differs.
  void SolveWithin(long choices);
  // Far more choices than any usual board needs, and well under a millisecond.
  static constexpr long kChoiceBudget = 1024;
  bool OnSolution() override;
};
