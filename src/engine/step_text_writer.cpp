/*
 * Builds sentences by appending pieces at `length`; every piece goes through Add, which alone
 * enforces the buffer's limit. Cells bring their own leading space, so the words before them end
 * without one. In the two chain proofs entry 0 is the assumption and the later entries are what
 * follows from it.
 */
#include "engine/step_text_writer.h"

#include <algorithm>
#include <cstdio>

void StepTextWriter::Add(const char* words) {
  while (*words != '\0' && length + 1 < size) text[length++] = *words++;
  // Written even when no character fitted, so `size` must be at least 1; with size 8 the loop
  // stops at length 7 and leaves this last byte.
  text[length] = '\0';
}

void StepTextWriter::AddNumber(long number) {
  char digits[24];
  std::snprintf(digits, sizeof digits, "%ld", number);
  Add(digits);
}

void StepTextWriter::AddCell(int cell) {
  const char name[] = {' ', 'r', static_cast<char>('1' + cell / 9), 'c', static_cast<char>('1' + cell % 9), '\0'};
  Add(name);
}

void StepTextWriter::AddCells(const int8_t cells[], int count, int capacity) {
  for (int i = 0; i < std::min(count, capacity); ++i) AddCell(cells[i]);
}

void StepTextWriter::AddPlacement(int cell, int digit) {
  AddCell(cell);
  Add("=");
  AddNumber(digit);
}

void StepTextWriter::AddUnit(int unit) {
  static const char* const kKinds[] = {"box ", "row ", "column "};
  // Unit 13 gives 13 / 9 = 1 and 13 % 9 + 1 = 5, hence "row 5".
  Add(kKinds[unit / 9]);
  AddNumber(unit % 9 + 1);
}

void StepTextWriter::AddContradiction(const LogicChain& chain) {
  if (chain.emptyCell >= 0) {
    AddCell(chain.emptyCell);
    Add(" could hold no digit");
    return;
  }
  // Unlike a cell, a unit's name has no leading space.
  Add(" ");
  AddUnit(chain.emptyUnit);
  Add(" would have no place for ");
  AddNumber(chain.emptyDigit);
}

void StepTextWriter::AddForcingChainProof(const LogicChain& chain) {
  Add("if");
  AddCell(chain.cells[0]);
  Add(" were ");
  AddNumber(chain.digits[0]);
  Add(", then");
  for (int link = 1; link < chain.count; ++link) {
    AddPlacement(chain.cells[link], chain.digits[link]);
    // The last link takes " and" because the contradiction follows it directly.
    Add(link + 1 < chain.count ? "," : " and");
  }
  AddContradiction(chain);
  Add(": a contradiction, so");
  AddCell(chain.cells[0]);
  Add(" is not ");
  AddNumber(chain.digits[0]);
}

void StepTextWriter::AddAlternatingChainProof(const LogicChain& chain) {
  const int last = chain.count - 1;
  Add("if");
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
  // The conclusion names digits[0] for both ends, so it fits only a chain whose last link is odd
  // (on) and has that same digit.
  Add(": so");
  AddCell(chain.cells[0]);
  Add(" or");
  AddCell(chain.cells[last]);
  Add(" is ");
  AddNumber(chain.digits[0]);
}

void StepTextWriter::AddColoursProof(const LogicChain& chain) {
  AddNumber(chain.digits[0]);
  Add(" goes either in");
  // With count 5 and colourSplit 2, the first two cells are one colour and the other three the
  // second.
  AddCells(chain.cells, chain.colourSplit, kMaxChainLinks);
  Add(" or in");
  AddCells(chain.cells + chain.colourSplit, chain.count - chain.colourSplit, kMaxChainLinks);
}
