#include "engine/logic_techniques.h"

// Forcing chains, the last resort: a candidate is assumed placed, and singles (naked, then
// hidden) are placed wave by wave from it until the board contradicts itself (a cell can
// hold no digit, or a unit has no place left for a digit) or nothing more follows. A
// contradiction proves the candidate false, so it leaves its cell.
// Trials go in order: the two candidates of each two-candidate cell (cells 0..80, digits
// ascending), then every other candidate (cells 0..80, digits ascending). They are run
// kTrialBatch at a time, side by side, one wave each in turn, so that of a batch the
// trial that contradicts in the fewest waves is taken (the earliest of them on a tie):
// its proof is short. The winner is then run once more, alone, with each placement's
// reason kept, and only the placements the contradiction rests on are written.

namespace {

constexpr int kTrialBatch = 16;
constexpr int kNoLink = -1;  // a candidate gone before the trial began

// A board as a trial changes it.
struct Trial {
  CellSet holders[9];             // [digit - 1]: empty cells still holding the candidate
  CellSet open;                   // cells without a digit
  uint16_t placed[kUnitCount];    // digits placed in each unit, bit d - 1
  int8_t cell;                    // the candidate assumed
  int8_t digit;
  bool stalled;                   // nothing more followed, and no contradiction
};

// What a trial ended in: a cell without a candidate, or a unit without a place for a digit.
struct Contradiction {
  int cell = -1;
  int unit = -1;
  int digit = 0;
};

// Why each placement of the replayed trial was made, to trace what a contradiction needs.
struct ChainTrace {
  const LogicScan* start;         // the candidates before the trial
  int8_t removedBy[81][9];        // the placement that took each candidate, or kNoLink
  int8_t cells[kMaxChainLinks];
  int8_t digits[kMaxChainLinks];
  int8_t units[kMaxChainLinks];   // a hidden single's unit; -1 for a naked single or the assumption
  int count;
};

enum class WaveEnd { kContradiction, kProgress, kStalled };

void StartTrial(const LogicScan& scan, int cell, int digit, Trial* trial) {
  for (int index = 0; index < 9; ++index) trial->holders[index] = scan.digitCells[index];
  trial->open = scan.emptyCells;
  for (int unit = 0; unit < kUnitCount; ++unit) trial->placed[unit] = scan.placed[unit];
  trial->cell = static_cast<int8_t>(cell);
  trial->digit = static_cast<int8_t>(digit);
  trial->stalled = false;
}

// Places `digit` in `cell`: the cell leaves every digit's holders and the digit leaves the
// cell's peers. With a trace, each candidate taken is marked with this placement.
void Place(int cell, int digit, int unit, Trial* trial, ChainTrace* trace) {
  const BoardGeometry& geometry = Geometry();
  const int index = digit - 1;
  if (trace != nullptr && trace->count < kMaxChainLinks) {
    const int8_t link = static_cast<int8_t>(trace->count++);
    trace->cells[link] = static_cast<int8_t>(cell);
    trace->digits[link] = static_cast<int8_t>(digit);
    trace->units[link] = static_cast<int8_t>(unit);
    for (int other = 0; other < 9; ++other) {
      if (other != index && trial->holders[other].Has(cell)) trace->removedBy[cell][other] = link;
    }
    ForEachCell(trial->holders[index] & geometry.peers[cell], [&](int peer) { trace->removedBy[peer][index] = link; });
  }
  CellSet self;
  self.Add(cell);
  for (CellSet& holders : trial->holders) holders = holders.Without(self);
  trial->holders[index] = trial->holders[index].Without(geometry.peers[cell]);
  trial->open = trial->open.Without(self);
  const uint16_t bit = static_cast<uint16_t>(1u << index);
  trial->placed[geometry.boxOf[cell]] |= bit;
  trial->placed[geometry.rowOf[cell]] |= bit;
  trial->placed[geometry.columnOf[cell]] |= bit;
}

// A hidden single seen at the start of a wave: the digit's one place in a unit.
struct HiddenSingle {
  int8_t cell;
  int8_t index;
  int8_t unit;
};

// One wave: a contradiction of the board as the wave found it (a cell first, then a unit),
// else its naked singles (cells ascending), then its hidden singles (units, then digits)
// that still hold once those are placed.
WaveEnd RunWave(Trial* trial, Contradiction* found, ChainTrace* trace) {
  CellSet once, twice;
  for (const CellSet& holders : trial->holders) {
    twice = twice | (once & holders);
    once = once | holders;
  }
  const CellSet empty = trial->open.Without(once);
  if (!empty.Empty()) {
    found->cell = empty.First();
    return WaveEnd::kContradiction;
  }
  const BoardGeometry& geometry = Geometry();
  HiddenSingle hidden[kUnitCount * 9];
  int hiddenCount = 0;
  for (int unit = 0; unit < kUnitCount; ++unit) {
    for (unsigned open = ~trial->placed[unit] & kAllDigits; open != 0; open &= open - 1) {
      const int index = LowestDigitIndex(open);
      const CellSet places = trial->holders[index] & geometry.unitSet[unit];
      if (places.Empty()) {
        found->unit = unit;
        found->digit = index + 1;
        return WaveEnd::kContradiction;
      }
      if (places.Single()) {
        hidden[hiddenCount++] = {static_cast<int8_t>(places.First()), static_cast<int8_t>(index),
                                 static_cast<int8_t>(unit)};
      }
    }
  }
  bool progress = false;
  ForEachCell((trial->open & once).Without(twice), [&](int cell) {
    for (int index = 0; index < 9; ++index) {
      if (!trial->holders[index].Has(cell)) continue;
      Place(cell, index + 1, -1, trial, trace);
      progress = true;
      return;
    }
  });
  for (int k = 0; k < hiddenCount; ++k) {
    // Still the digit's one place unless a placement since took it.
    if (!trial->holders[hidden[k].index].Has(hidden[k].cell)) continue;
    Place(hidden[k].cell, hidden[k].index + 1, hidden[k].unit, trial, trace);
    progress = true;
  }
  return progress ? WaveEnd::kProgress : WaveEnd::kStalled;
}

// Runs a batch side by side, a wave each in turn; the index of the first trial to
// contradict in the fewest waves, or -1 when every one stalled.
int FirstToContradict(Trial trials[], int count, Contradiction* found) {
  for (int live = count; live > 0;) {
    live = 0;
    for (int k = 0; k < count; ++k) {
      if (trials[k].stalled) continue;
      const WaveEnd end = RunWave(&trials[k], found, nullptr);
      if (end == WaveEnd::kContradiction) return k;
      trials[k].stalled = end == WaveEnd::kStalled;
      if (!trials[k].stalled) ++live;
    }
  }
  return -1;
}

// Marks as needed the placement that took `digit`'s candidate from `cell` in the trace.
void NeedRemoval(const ChainTrace& trace, int cell, int index, bool needed[]) {
  const int link = trace.removedBy[cell][index];
  if (link != kNoLink) needed[link] = true;
}

// Marks the placements that took every candidate `cell` began with but `kept`.
void NeedCellEmptied(const ChainTrace& trace, int cell, int keptIndex, bool needed[]) {
  for (unsigned bits = trace.start->candidates[cell]; bits != 0; bits &= bits - 1) {
    const int index = LowestDigitIndex(bits);
    if (index != keptIndex) NeedRemoval(trace, cell, index, needed);
  }
}

// Marks the placements that took the digit from every cell of `unit` but `kept`.
void NeedUnitEmptied(const ChainTrace& trace, int unit, int index, int kept, bool needed[]) {
  ForEachCell(trace.start->digitCells[index] & Geometry().unitSet[unit], [&](int cell) {
    if (cell != kept) NeedRemoval(trace, cell, index, needed);
  });
}

// Writes the assumption, the placements the contradiction rests on and the contradiction
// into `step`'s proof.
void WriteChain(const ChainTrace& trace, const Contradiction& end, LogicStep* step) {
  bool needed[kMaxChainLinks] = {};
  needed[0] = true;
  if (end.cell >= 0) NeedCellEmptied(trace, end.cell, -1, needed);
  else NeedUnitEmptied(trace, end.unit, end.digit - 1, -1, needed);
  for (int link = trace.count - 1; link > 0; --link) {
    if (!needed[link]) continue;
    const int index = trace.digits[link] - 1;
    if (trace.units[link] < 0) NeedCellEmptied(trace, trace.cells[link], index, needed);
    else NeedUnitEmptied(trace, trace.units[link], index, trace.cells[link], needed);
  }
  LogicChain& chain = step->chain;
  for (int link = 0; link < trace.count; ++link) {
    if (!needed[link]) continue;
    chain.cells[chain.count] = trace.cells[link];
    chain.digits[chain.count] = trace.digits[link];
    ++chain.count;
    AddProofCell(trace.cells[link], step);
  }
  chain.emptyCell = static_cast<int8_t>(end.cell);
  chain.emptyUnit = static_cast<int8_t>(end.unit);
  chain.emptyDigit = static_cast<int8_t>(end.digit);
  if (end.cell >= 0) AddProofCell(end.cell, step);
}

// Runs the trial again with every placement's reason kept and makes its contradiction
// the step.
void WriteForcingChain(const LogicScan& scan, int cell, int digit, LogicStep* step) {
  Trial trial;
  StartTrial(scan, cell, digit, &trial);
  ChainTrace trace;
  trace.start = &scan;
  for (auto& removed : trace.removedBy) {
    for (int8_t& link : removed) link = kNoLink;
  }
  trace.count = 0;
  Place(cell, digit, -1, &trial, &trace);
  Contradiction end;
  while (RunWave(&trial, &end, &trace) == WaveEnd::kProgress) {
  }
  CellSet removed;
  removed.Add(cell);
  SetElimination(Technique::kForcingChain, digit, removed, step);
  WriteChain(trace, end, step);
}

// Calls visit(cell, digit) for each candidate in trial order until it returns true.
template <class Visit>
bool ForEachTrialCandidate(const LogicScan& scan, Visit visit) {
  for (int pass = 0; pass < 2; ++pass) {
    const CellSet cells = pass == 0 ? scan.bivalueCells : scan.emptyCells.Without(scan.bivalueCells);
    bool done = false;
    ForEachCell(cells, [&](int cell) {
      for (unsigned bits = scan.candidates[cell]; bits != 0 && !done; bits &= bits - 1) {
        done = visit(cell, LowestDigitIndex(bits) + 1);
      }
    });
    if (done) return true;
  }
  return false;
}

}  // namespace

bool FindForcingChain(const LogicScan& scan, LogicStep* step) {
  Trial batch[kTrialBatch];
  int count = 0;
  auto runBatch = [&]() {
    Contradiction found;
    const int winner = FirstToContradict(batch, count, &found);
    count = 0;
    if (winner < 0) return false;
    WriteForcingChain(scan, batch[winner].cell, batch[winner].digit, step);
    return true;
  };
  auto add = [&](int cell, int digit) {
    StartTrial(scan, cell, digit, &batch[count]);
    Place(cell, digit, -1, &batch[count], nullptr);
    return ++count == kTrialBatch && runBatch();
  };
  return ForEachTrialCandidate(scan, add) || (count > 0 && runBatch());
}
