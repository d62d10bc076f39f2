#pragma once
#include <cstdint>
#include <vector>

#include "engine/random_source.h"

// The plain algorithm, written as literally as possible so the fast engine can be
// checked against it: headers and nodes allocated one by one and linked by pointers,
// and a search that walks every uncovered column to find the smallest.
class ReferenceSolver {
 public:
  struct Node {
    Node* left;
    Node* right;
    Node* up;
    Node* down;
    Node* column;  // header of the node's column (a header's column is itself)
    int size;      // headers only
    char name[6];  // headers only
    int index;     // column index of a header, row index of a node (for comparisons)
  };

  int32_t solutionDigits[81] = {};
  int32_t solutionCount = 2;

  ReferenceSolver();
  ~ReferenceSolver();
  ReferenceSolver(const ReferenceSolver&) = delete;
  ReferenceSolver& operator=(const ReferenceSolver&) = delete;

  void SetCellDigit(int row, int col, int digit);
  void Solve();

  Node root{};
  std::vector<Node*> columns;
  std::vector<Node*> rows;

 private:
  void AddColumn(const char* name);
  void StartRow() { currentRow_ = nullptr; }
  void AddNode(int column);
  void RemoveRow(int row);
  void RestoreRow(int row);
  static void Cover(Node* h);
  static void Uncover(Node* h);
  void Search();
  bool OnSolution();

  std::vector<Node*> stack_;
  Node* currentRow_ = nullptr;
  bool continue_ = true;
};

// A literal generator on the reference solver, for checking that the fast generator
// draws the same numbers and builds the same puzzles.
struct ReferencePuzzle {
  int32_t targetGivens = 0;
  int32_t cellDigits[81] = {};
  uint8_t givenFlags[81] = {};
  int32_t solution[81] = {};
  int32_t engineGrid[81] = {};
  int32_t engineFilled = 0;
  int32_t bestGrid[81] = {};
  int32_t bestFilled = 0;
  ReferenceSolver solver;

  void SetEngineCell(int index, int digit);
  // Draws from `random` like PuzzleState::GeneratePuzzle.
  void GeneratePuzzle(int symmetryType, int difficulty, RandomSource& random);

 private:
  void ReduceGivens(int p0);
  int type_ = 0;
};
