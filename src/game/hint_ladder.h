#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/logical_solver.h"
#include "engine/puzzle_board.h"

class ExactCoverSolver;

// The hint ladder: each ask climbs one rung of one hint about the board as it stands.
// Wrong entries come first: rung 1 says that a digit is wrong, rung 2 lights the first
// wrong cell in reading order, rung 3 empties it. Otherwise the hint is the logical
// solver's next step, skipping the removals the player's pencil marks already show:
// rung 1 names the technique and where (a unit shaded), rung 2 lights the cells it acts
// on and those that prove it and says it in one sentence, rung 3 makes it. A removal
// from cells where the player keeps no marks goes on to the placement it leads to, which
// rung 3 then makes. The ladder is a pure rule over plain records: it reads the board and
// its solver and changes neither.

// The lowest and highest rung.
constexpr int kFirstHintRung = 1;
constexpr int kLastHintRung = 3;

// Room for the longest sentence of any hint, its NUL included (see LongestHintSentence).
constexpr size_t kHintTextSize = 2048;

// What the hint is about.
enum class HintKind : uint8_t {
  kSolved,      // "Solved."
  kWrongEntry,  // an entered digit is not the solution's
  kStep,        // the logical solver's next step
  kStuck,       // no technique finds a step: the game offers "Solve"
};

// What rung 3 does to the board.
enum class HintActionKind : uint8_t {
  kNone,         // rungs 1 and 2, a solved or stuck board, a step with nothing to make
  kEmptyCell,    // empty `cell`, a wrong entry
  kPlaceDigit,   // enter `digit` into `cell`, as its key would
  kRemoveMarks,  // take the pencil mark `digit` out of every cell of `cells`
};

struct HintAction {
  HintActionKind kind = HintActionKind::kNone;
  int8_t cell = -1;      // kEmptyCell, kPlaceDigit: 0..80
  int8_t digit = 0;      // kPlaceDigit, kRemoveMarks: 1..9
  int8_t cells[81] = {};  // kRemoveMarks: the cells that hold the mark, ascending
  int8_t cellCount = 0;
};

// One rung of a hint, as the game shows it: the sentence, the units shaded, the cells lit
// as acted on and as proving (disjoint: a cell both acted on and proving is acted on),
// what rung 3 does, and whether another ask climbs further.
struct Hint {
  HintKind kind = HintKind::kSolved;
  int8_t rung = kFirstHintRung;    // the rung this record shows
  Technique technique = Technique::kNakedSingle;  // kStep only: the step named
  char sentence[kHintTextSize] = {};
  uint32_t shadedUnits = 0;        // kStep, every rung: bit u for unit u (boxes 0..8, rows
                                   // 9..17, columns 18..26), where the step acts
  int8_t actedCells[81] = {};      // rung 2 and up, ascending
  int8_t actedCount = 0;
  int8_t provingCells[81] = {};    // rung 2 and up, in the step's proof order
  int8_t provingCount = 0;
  HintAction action;               // rung 3 only
  bool canClimb = false;           // another ask shows the next rung
  bool offerSolve = false;         // no step is left for rung 3 to make (kStuck, or a removal
                                   // from unmarked cells that leads to no placement): the
                                   // game offers "Solve"
};

// Writes into `hint` (the caller's) rung `rung` (taken into 1..3) of the hint for `board`,
// whose solver `solver` holds its digits as last counted (both the caller's, read only).
// A generated puzzle's entries are checked against its stored solution. A custom one (no
// givens) by the solver's count: while the board has a solution nothing is wrong, and
// without one the entries that "Solve" would change are (see PlanSolve). Allocates only
// then, as PlanSolve does, for the matrix of the givens alone.
void ClimbHintLadder(const PuzzleBoard& board, const ExactCoverSolver& solver, int rung, Hint* hint);

// The length, NUL excluded, that no rung-2 sentence of `technique` exceeds, a placement it
// leads to included: the bound a view sizes its text for, from the most cells the
// technique can name (a chain's links at the most its record holds, far more than a
// real chain has). Never above kHintTextSize - 1.
size_t LongestHintSentence(Technique technique);

// The name a hint gives `technique` at the start of a sentence ("Hidden single",
// "X-Wing", "Forcing chain"); a static string.
const char* HintTechniqueName(Technique technique);
