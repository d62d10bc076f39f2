#pragma once
#include <cstdint>

// A solver that reasons as a player does: from the candidates of a board it finds the
// easiest next step among a fixed, ordered set of techniques, and solves by such steps
// until the board is full or no technique applies. Every record here is a plain value
// with fixed arrays; nothing allocates. Cells are numbered row * 9 + column, digits are
// 1..9 and candidates hold bit d - 1 for digit d.

// The techniques, easiest first: the order in which a step is looked for.
enum class Technique : uint8_t {
  kNakedSingle,
  kHiddenSingle,  // looked for in the boxes, then the rows, then the columns
  kPointing,      // a box's digit confined to one row or column of it
  kClaiming,      // a row's or column's digit confined to one box
  kNakedPair,
  kNakedTriple,
  kNakedQuad,
  kHiddenPair,
  kHiddenTriple,
  kHiddenQuad,
  kXWing,
  kSwordfish,
  kXYWing,
  kXYZWing,
  kSkyscraper,       // two strong links of a digit on parallel lines, joined at one end
  kTwoStringKite,    // a row's and a column's strong link of a digit, joined in a box
  kEmptyRectangle,   // a box's digit on one row and column of it, with a strong link
  kWWing,            // two like two-candidate cells bound by a strong link
  kUniqueRectangle,  // type 1; only for a grid whose oneSolution is set
  kBugPlusOne,       // only for a grid whose oneSolution is set
  kSimpleColouring,  // one digit's strong links coloured by turns
  kXChain,           // one digit's strong and weak links by turns
  kXYChain,          // two-candidate cells, each seeing the next through a shared digit
  kForcingChain,     // the last resort: a candidate whose singles end in a contradiction
};
constexpr int kTechniqueCount = 24;

// The rating of a puzzle, from the hardest technique its path needs; a board without a
// unique solution is rated by its count instead.
enum class PuzzleRating : uint8_t {
  kNone,      // no solution
  kMany,      // two or more solutions
  kEasy,      // singles only
  kModerate,  // locked candidates, naked and hidden pairs, triples, quads
  kHard,      // X-Wing, Swordfish, XY-Wing, XYZ-Wing, skyscraper, two-string kite, empty
              // rectangle, W-Wing, unique rectangle, BUG+1
  kExtreme,   // the chain family: simple colouring, X-Chain, XY-Chain, forcing chains
  kFiendish,  // stuck: needs trial or a technique outside the set
};

// The technique's fixed lower-case name ("naked-single", "hidden-single", "pointing",
// "claiming", "naked-pair", "naked-triple", "naked-quad", "hidden-pair", "hidden-triple",
// "hidden-quad", "x-wing", "swordfish", "xy-wing", "xyz-wing", "skyscraper",
// "two-string-kite", "empty-rectangle", "w-wing", "unique-rectangle", "bug-plus-one",
// "simple-colouring", "x-chain", "xy-chain", "forcing-chain"); a static string.
const char* TechniqueName(Technique technique);
// The rating a path whose hardest technique is `technique` gets (kEasy .. kExtreme).
PuzzleRating TechniqueRating(Technique technique);
// "none", "many", "easy", "moderate", "hard", "extreme" or "fiendish"; a static string.
const char* RatingName(PuzzleRating rating);

constexpr int kMaxProofCells = 16;  // a Swordfish needs nine; a chain shows its first sixteen
constexpr int kMaxChainLinks = 81;  // a placement per cell

// A chain technique's proof. A forcing chain: "if cells[0] were digits[0], then
// cells[1]=digits[1], ..., and then emptyCell could hold no digit (or emptyUnit would
// have no place for emptyDigit), a contradiction"; each placement after the first is a
// single that the ones before it force, and only the placements the contradiction needs
// are kept, in the order they were made. An X-Chain or XY-Chain: "if cells[0] were not
// digits[0], then cells[1]=digits[1], cells[2] is not digits[2], cells[3]=digits[3], ...",
// by turns, the last the first's digit again: one of the two ends holds it. Simple
// colouring: the cells of one colour, before colourSplit, then those of the other; one of
// the two colours holds the digit.
struct LogicChain {
  int8_t cells[kMaxChainLinks] = {};
  int8_t digits[kMaxChainLinks] = {};
  int8_t count = 0;
  int8_t colourSplit = 0;  // simple colouring only
  int8_t emptyCell = -1;    // 0..80, or -1 when the contradiction is a unit's
  int8_t emptyUnit = -1;    // 0..26 (boxes, rows, columns), or -1 when it is a cell's
  int8_t emptyDigit = 0;
};

// One step: the technique, the cells that prove it, and either a placement (placedCell
// gets digit) or eliminations (digit leaves every cell of removedCells). A step that
// removes several digits is taken as one step per digit, smallest digit first.
// Proof cells, in order: a single's own cell; the cells of the box (pointing) or line
// (claiming) that hold the digit; a subset's cells; a fish's cells holding the digit in
// its base lines; a wing's pivot, then its two pincers; a skyscraper's or kite's two
// links, two cells each; an empty rectangle's box cells holding the digit, then its
// link's near and far ends; a W-Wing's two cells, then its link's ends; a colouring's
// cells, one colour then the other; an X- or XY-Chain's cells in chain order; a forcing
// chain's placements, then the cell of its contradiction (the first kMaxProofCells of
// them; `chain` has them all).
struct LogicStep {
  Technique technique = Technique::kNakedSingle;
  int8_t placedCell = -1;           // 0..80 for a placement, -1 for eliminations
  int8_t digit = 0;                 // the digit placed or removed
  int8_t removedCells[81] = {};     // eliminations, ascending
  int8_t removedCount = 0;
  int8_t proofCells[kMaxProofCells] = {};
  int8_t proofCount = 0;
  LogicChain chain;  // a chain technique's proof; empty for every other technique
};

// A board as the logical solver works on it: the digits placed and every cell's
// candidates (a placed cell's candidates are its digit alone).
struct LogicGrid {
  int32_t digits[81] = {};
  uint16_t candidates[81] = {};
  // Set by a caller who knows the board has exactly one solution (every generated puzzle
  // has; the exact-cover counter tells for any other): only then are the techniques that
  // rest on it (unique rectangle, BUG+1) used. Wrongly set, they may remove a solution's
  // digit.
  bool oneSolution = false;
};

// Fills `grid` from `digits` (0 = empty): each empty cell's candidates are the digits no
// cell of its row, column or box holds. Digits out of 0..9 are taken as empty; oneSolution
// is left false. The caller owns both.
void StartLogicGrid(const int32_t digits[81], LogicGrid* grid);
// True when every cell of `grid` holds a digit.
bool LogicGridFull(const LogicGrid& grid);
// Finds the easiest step that applies to `grid` into `step`; false when none does (the
// grid is full, or stuck). Deterministic: the same grid gives the same step. Within a
// technique the first pattern found is taken, cells scanned 0..80, units boxes, rows,
// then columns, digits ascending, sets in lexicographic order.
bool FindNextStep(const LogicGrid& grid, LogicStep* step);
// Applies `step` (as FindNextStep gave it for this grid) to `grid`: places its digit and
// takes it out of the peers' candidates, or removes its eliminations.
void ApplyStep(const LogicStep& step, LogicGrid* grid);

// What a path of steps came to.
struct LogicSummary {
  int32_t steps = 0;     // steps applied
  bool stuck = false;    // no technique applied before the grid was full
  int8_t hardest = -1;   // the hardest Technique used, as its value; -1 when none was
};

// Called with each step before it is applied; `context` is the caller's.
using LogicStepVisitor = void (*)(const LogicStep& step, const LogicGrid& before, void* context);

// Solves `grid` by steps until it is full or stuck, calling `visit` (may be null) for
// each step. `grid` is left as the last step left it.
LogicSummary SolveByLogic(LogicGrid* grid, LogicStepVisitor visit, void* context);

// A puzzle's rating with the path it rests on.
struct RatingResult {
  PuzzleRating rating = PuzzleRating::kNone;
  LogicSummary path;  // empty for kNone and kMany
};

// Rates `digits` (0 = empty): kNone or kMany from the solution count, else from the
// hardest technique of its logical path, taken with oneSolution set (kFiendish when stuck). A full, valid board is
// kEasy with an empty path.
RatingResult RatePuzzle(const int32_t digits[81]);
