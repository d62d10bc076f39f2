#include "cli/step_text.h"

#include <algorithm>
#include <cstdio>

namespace {

// Appends to a fixed buffer, cutting what does not fit; `length` stays below `size`.
struct TextWriter {
  char* text;
  size_t size;
  size_t length = 0;

  void Add(const char* words) {
    while (*words != '\0' && length + 1 < size) text[length++] = *words++;
    text[length] = '\0';
  }

  void AddNumber(long number) {
    char digits[24];
    std::snprintf(digits, sizeof digits, "%ld", number);
    Add(digits);
  }

  // " r3c7" for cell 24.
  void AddCell(int cell) {
    const char name[] = {' ', 'r', static_cast<char>('1' + cell / 9), 'c', static_cast<char>('1' + cell % 9), '\0'};
    Add(name);
  }

  void AddCells(const int8_t cells[], int count, int capacity) {
    for (int i = 0; i < std::min(count, capacity); ++i) AddCell(cells[i]);
  }

  // " r3c6=2".
  void AddPlacement(int cell, int digit) {
    AddCell(cell);
    Add("=");
    AddNumber(digit);
  }

  // "box 5", "row 3" or "column 9" for units 0..26.
  void AddUnit(int unit) {
    static const char* const kKinds[] = {"box ", "row ", "column "};
    Add(kKinds[unit / 9]);
    AddNumber(unit % 9 + 1);
  }

  // The contradiction a forcing chain ends in.
  void AddContradiction(const LogicChain& chain) {
    if (chain.emptyCell >= 0) {
      AddCell(chain.emptyCell);
      Add(" could hold no digit");
      return;
    }
    Add(" ");
    AddUnit(chain.emptyUnit);
    Add(" would have no place for ");
    AddNumber(chain.emptyDigit);
  }

  // " (if r3c4 were 5, then r3c6=2, r5c4=7 and r5c9 could hold no digit: a contradiction,
  // so r3c4 is not 5)".
  void AddForcingChain(const LogicChain& chain) {
    Add(" (if");
    AddCell(chain.cells[0]);
    Add(" were ");
    AddNumber(chain.digits[0]);
    Add(", then");
    for (int link = 1; link < chain.count; ++link) {
      AddPlacement(chain.cells[link], chain.digits[link]);
      Add(link + 1 < chain.count ? "," : " and");
    }
    AddContradiction(chain);
    Add(": a contradiction, so");
    AddCell(chain.cells[0]);
    Add(" is not ");
    AddNumber(chain.digits[0]);
    Add(")");
  }

  // " (if r1c1 were not 5, then r1c5=5, r6c5 not 5, r6c8=5: so r1c1 or r6c8 is 5)": the
  // links by turns, off then on.
  void AddAlternatingChain(const LogicChain& chain) {
    const int last = chain.count - 1;
    Add(" (if");
    AddCell(chain.cells[0]);
    Add(" were not ");
    AddNumber(chain.digits[0]);
    Add(", then");
    for (int link = 1; link <= last; ++link) {
      if (link % 2 == 1) {
        AddPlacement(chain.cells[link], chain.digits[link]);
      } else {
        AddCell(chain.cells[link]);
        Add(" not ");
        AddNumber(chain.digits[link]);
      }
      if (link < last) Add(",");
    }
    Add(": so");
    AddCell(chain.cells[0]);
    Add(" or");
    AddCell(chain.cells[last]);
    Add(" is ");
    AddNumber(chain.digits[0]);
    Add(")");
  }

  // " (5 goes either in r1c1 r6c8 or in r1c5 r6c5)".
  void AddColours(const LogicChain& chain) {
    Add(" (");
    AddNumber(chain.digits[0]);
    Add(" goes either in");
    AddCells(chain.cells, chain.colourSplit, kMaxChainLinks);
    Add(" or in");
    AddCells(chain.cells + chain.colourSplit, chain.count - chain.colourSplit, kMaxChainLinks);
    Add(")");
  }

  // A chain technique's proof in brackets; nothing for the others.
  void AddChainProof(const LogicStep& step) {
    const LogicChain& chain = step.chain;
    if (chain.count < 1 || chain.count > kMaxChainLinks) return;
    switch (step.technique) {
      case Technique::kForcingChain:
        AddForcingChain(chain);
        break;
      case Technique::kXChain:
      case Technique::kXYChain:
        AddAlternatingChain(chain);
        break;
      case Technique::kSimpleColouring:
        if (chain.colourSplit > 0 && chain.colourSplit < chain.count) AddColours(chain);
        break;
      default:
        break;
    }
  }
};

}  // namespace

size_t FormatStep(const LogicStep& step, char text[kStepTextSize]) {
  TextWriter writer{text, kStepTextSize};
  writer.Add(TechniqueName(step.technique));
  if (step.placedCell >= 0) {
    writer.Add(" place");
    writer.AddCell(step.placedCell);
    writer.Add("=");
    writer.AddNumber(step.digit);
  } else {
    writer.Add(" remove ");
    writer.AddNumber(step.digit);
    writer.Add(" from");
    writer.AddCells(step.removedCells, step.removedCount, static_cast<int>(sizeof step.removedCells));
  }
  writer.Add(" by");
  writer.AddCells(step.proofCells, step.proofCount, kMaxProofCells);
  writer.AddChainProof(step);
  return writer.length;
}

size_t FormatRating(const RatingResult& result, char text[kRatingTextSize]) {
  TextWriter writer{text, kRatingTextSize};
  writer.Add(RatingName(result.rating));
  if (result.rating == PuzzleRating::kNone || result.rating == PuzzleRating::kMany) return writer.length;
  writer.Add(" ");
  if (result.path.stuck) {
    writer.Add("stuck");
  } else {
    writer.Add(result.path.hardest < 0 ? "none" : TechniqueName(static_cast<Technique>(result.path.hardest)));
  }
  writer.Add(" ");
  writer.AddNumber(result.path.steps);
  return writer.length;
}
