#include "engine/logic_techniques.h"

// Chains, the extreme techniques before the forcing chain. Each rests on strong links: a
// unit where a digit, not placed there, has exactly two places (one of them holds it), or
// a cell with exactly two candidates (one of them is its digit).
// Simple colouring: the cells of one digit's strong links, joined, coloured by turns so
// that one colour holds the digit. A colour with two cells that see each other is false:
// the digit leaves its cells (a wrap); else a cell outside that sees both colours loses it
// (a trap). Digits ascending, components by their lowest cell, the wrap before the trap.
// X-Chain: from a cell of a digit, strong and weak links (two cells of one unit) by turns,
// strong first and last: if the first cell is not the digit the last one is, so the digit
// leaves every cell that sees both ends. XY-Chain: the same through two-candidate cells,
// each cell's own two candidates the strong link and a shared digit the weak one, ending
// on the digit the first cell started without. For both, of all chains the one with the
// fewest links (then the smallest digit, the lowest first cell, the order found) is taken.

namespace {

constexpr int kMaxNodes = 81 * 2;  // a cell on or off, or a two-candidate cell on either digit

// The cells of `index`'s strong links that `cell` has, one per unit where it is an end.
int StrongPartners(const LogicScan& scan, int cell, int index, int partners[3]) {
  const BoardGeometry& geometry = Geometry();
  const int units[3] = {geometry.boxOf[cell], geometry.rowOf[cell], geometry.columnOf[cell]};
  int count = 0;
  for (int unit : units) {
    int ends[2];
    if (StrongLinkIn(scan, unit, index, ends)) partners[count++] = ends[0] == cell ? ends[1] : ends[0];
  }
  return count;
}

// The cells that are an end of one of `index`'s strong links.
CellSet LinkedCells(const LogicScan& scan, int index) {
  CellSet linked;
  for (int unit = 0; unit < kUnitCount; ++unit) {
    int ends[2];
    if (!StrongLinkIn(scan, unit, index, ends)) continue;
    linked.Add(ends[0]);
    linked.Add(ends[1]);
  }
  return linked;
}

// Writes one colour's cells, then the other's, as the step's proof and chain.
void WriteColours(CellSet first, CellSet second, int digit, LogicStep* step) {
  LogicChain& chain = step->chain;
  auto add = [&](int cell) {
    chain.cells[chain.count] = static_cast<int8_t>(cell);
    chain.digits[chain.count++] = static_cast<int8_t>(digit);
    AddProofCell(cell, step);
  };
  ForEachCell(first, add);
  chain.colourSplit = chain.count;
  ForEachCell(second, add);
}

// True when two cells of `cells` see each other.
bool SeeEachOther(CellSet cells) {
  bool seen = false;
  ForEachCell(cells, [&](int cell) { seen = seen || !(Geometry().peers[cell] & cells).Empty(); });
  return seen;
}

// The cells that see some cell of `cells`.
CellSet SeenBy(CellSet cells) {
  CellSet seen;
  ForEachCell(cells, [&](int cell) { seen = seen | Geometry().peers[cell]; });
  return seen;
}

// Colours the component of `start` into `colours` (the start's colour first).
void ColourComponent(const LogicScan& scan, int index, int start, CellSet colours[2]) {
  int queue[81];
  int colourOf[81];
  int head = 0, tail = 0;
  queue[tail++] = start;
  colourOf[start] = 0;
  colours[0].Add(start);
  while (head < tail) {
    const int cell = queue[head++];
    int partners[3];
    const int count = StrongPartners(scan, cell, index, partners);
    for (int k = 0; k < count; ++k) {
      const int other = partners[k];
      if (colours[0].Has(other) || colours[1].Has(other)) continue;
      colourOf[other] = 1 - colourOf[cell];
      colours[colourOf[other]].Add(other);
      queue[tail++] = other;
    }
  }
}

// A chain search's nodes, breadth first: each a cell with a digit, reached from `from`.
// Nodes at odd depths are off (the cell is not the digit), at even depths on.
struct ChainPath {
  int8_t cells[kMaxNodes];
  int8_t digits[kMaxNodes];
  int16_t from[kMaxNodes];
  int16_t depth[kMaxNodes];
  CellSet reached[2][9];  // [on][digit - 1]
  int count = 0;

  // Adds the node unless it was reached before as the same kind.
  void Reach(int cell, int digit, int parent) {
    const bool on = parent >= 0 && depth[parent] % 2 == 1;
    CellSet& seen = reached[on][digit - 1];
    if (seen.Has(cell) || count == kMaxNodes) return;
    seen.Add(cell);
    cells[count] = static_cast<int8_t>(cell);
    digits[count] = static_cast<int8_t>(digit);
    from[count] = static_cast<int16_t>(parent);
    depth[count] = static_cast<int16_t>(parent >= 0 ? depth[parent] + 1 : 1);
    ++count;
  }
};

// The best chain found so far: its number of links.
struct BestChain {
  int length = kMaxChainLinks + 1;
  bool found = false;
};

// Makes the chain that ends at node `last` the step, when it is shorter than the best so
// far: its links first node first, its cells once each as the proof.
void KeepIfShorter(const ChainPath& path, int last, Technique technique, CellSet removed, BestChain* best,
                   LogicStep* step) {
  const int length = path.depth[last];
  if (length >= best->length) return;
  SetElimination(technique, path.digits[last], removed, step);
  LogicChain& chain = step->chain;
  chain.count = static_cast<int8_t>(length);
  CellSet shown;
  for (int node = last, k = length - 1; node >= 0; node = path.from[node], --k) {
    chain.cells[k] = path.cells[node];
    chain.digits[k] = path.digits[node];
  }
  for (int k = 0; k < length; ++k) {
    if (!shown.Has(chain.cells[k])) AddProofCell(chain.cells[k], step);
    shown.Add(chain.cells[k]);
  }
  best->length = length;
  best->found = true;
}

// Breadth first from `startCell` assumed without `digit`: strong(cell, digit, reach) from
// off nodes, weak(cell, digit, reach) from on nodes. Every on node of the start's digit
// ends a chain: the digit leaves the cells that see both ends.
template <class Strong, class Weak>
void SearchChains(const LogicScan& scan, Technique technique, int startCell, int digit, Strong strong, Weak weak,
                  BestChain* best, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  ChainPath path;
  path.Reach(startCell, digit, -1);
  for (int node = 0; node < path.count && path.depth[node] < best->length; ++node) {
    auto reach = [&](int cell, int next) { path.Reach(cell, next, node); };
    const int cell = path.cells[node];
    if (path.depth[node] % 2 == 1) {
      strong(cell, path.digits[node], reach);
      continue;
    }
    if (path.digits[node] == digit) {
      const CellSet removed = geometry.peers[startCell] & geometry.peers[cell] & scan.digitCells[digit - 1];
      if (!removed.Empty()) KeepIfShorter(path, node, technique, removed, best, step);
    }
    weak(cell, path.digits[node], reach);
  }
}

}  // namespace

bool FindSimpleColouring(const LogicScan& scan, LogicStep* step) {
  for (int index = 0; index < 9; ++index) {
    CellSet unvisited = LinkedCells(scan, index);
    while (!unvisited.Empty()) {
      CellSet colours[2];
      ColourComponent(scan, index, unvisited.First(), colours);
      const CellSet component = colours[0] | colours[1];
      unvisited = unvisited.Without(component);
      for (int colour = 0; colour < 2; ++colour) {
        if (!SeeEachOther(colours[colour])) continue;
        SetElimination(Technique::kSimpleColouring, index + 1, colours[colour], step);
        WriteColours(colours[colour], colours[1 - colour], index + 1, step);
        return true;
      }
      const CellSet removed = (SeenBy(colours[0]) & SeenBy(colours[1]) & scan.digitCells[index]).Without(component);
      if (removed.Empty()) continue;
      SetElimination(Technique::kSimpleColouring, index + 1, removed, step);
      WriteColours(colours[0], colours[1], index + 1, step);
      return true;
    }
  }
  return false;
}

bool FindXChain(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  BestChain best;
  for (int index = 0; index < 9; ++index) {
    const CellSet linked = LinkedCells(scan, index);
    auto strong = [&](int cell, int digit, auto reach) {
      int partners[3];
      const int count = StrongPartners(scan, cell, digit - 1, partners);
      for (int k = 0; k < count; ++k) reach(partners[k], digit);
    };
    // Only to cells that go on by a strong link.
    auto weak = [&](int cell, int digit, auto reach) {
      ForEachCell(geometry.peers[cell] & linked, [&](int other) { reach(other, digit); });
    };
    ForEachCell(linked, [&](int start) {
      SearchChains(scan, Technique::kXChain, start, index + 1, strong, weak, &best, step);
    });
  }
  return best.found;
}

bool FindXYChain(const LogicScan& scan, LogicStep* step) {
  const BoardGeometry& geometry = Geometry();
  BestChain best;
  auto strong = [&](int cell, int digit, auto reach) {
    reach(cell, LowestDigitIndex(scan.candidates[cell] & ~(1u << (digit - 1))) + 1);
  };
  auto weak = [&](int cell, int digit, auto reach) {
    ForEachCell(geometry.peers[cell] & scan.bivalueCells & scan.digitCells[digit - 1],
                [&](int other) { reach(other, digit); });
  };
  for (int index = 0; index < 9; ++index) {
    ForEachCell(scan.bivalueCells & scan.digitCells[index], [&](int start) {
      SearchChains(scan, Technique::kXYChain, start, index + 1, strong, weak, &best, step);
    });
  }
  return best.found;
}
