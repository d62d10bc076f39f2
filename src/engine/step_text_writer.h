#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/logical_solver.h"

// Writes the words of the logical solver's steps into a caller's fixed buffer: cells,
// units, digits and the proofs of the chain techniques, shared by the tool's step lines
// and the game's hints. Nothing allocates; what does not fit is cut, and `length` stays
// below `size`, the buffer always ending in a NUL.
struct StepTextWriter {
  char* text;
  size_t size;
  size_t length = 0;

  // Appends `words` (the caller's).
  void Add(const char* words);
  // Appends `number` in decimal.
  void AddNumber(long number);
  // " r3c7" for cell 24.
  void AddCell(int cell);
  // " r1c1 r1c2 ..." for the first min(count, capacity) of `cells`.
  void AddCells(const int8_t cells[], int count, int capacity);
  // " r3c6=2".
  void AddPlacement(int cell, int digit);
  // "box 5", "row 3" or "column 9" for units 0..26 (boxes, rows, columns).
  void AddUnit(int unit);
  // "if r3c4 were 5, then r3c6=2, r5c4=7 and r5c9 could hold no digit: a contradiction,
  // so r3c4 is not 5": a forcing chain's proof.
  void AddForcingChainProof(const LogicChain& chain);
  // "if r1c1 were not 5, then r1c5=5, r6c5 not 5, r6c8=5: so r1c1 or r6c8 is 5": an X- or
  // XY-Chain's proof, the links by turns, off then on.
  void AddAlternatingChainProof(const LogicChain& chain);
  // "5 goes either in r1c1 r6c8 or in r1c5 r6c5": a simple colouring's two colours.
  void AddColoursProof(const LogicChain& chain);

 private:
  // The contradiction a forcing chain ends in.
  void AddContradiction(const LogicChain& chain);
};
