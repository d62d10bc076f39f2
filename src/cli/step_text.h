#pragma once
#include <cstddef>

#include "engine/logical_solver.h"

// The longest step line: a technique's name, "remove D from", all 81 cells, "by", the
// proof cells and a chain's sentence of up to 81 placements, with room to spare.
constexpr size_t kStepTextSize = 1536;
// The longest rating line: "moderate hidden-triple 2147483647".
constexpr size_t kRatingTextSize = 48;

// Writes `step` as one line without its newline into `text` (the caller's) and returns its
// length: "hidden-single place r1c5=3 by r1c5" or
// "pointing remove 4 from r1c7 r1c8 by r2c1 r3c2" (rows and columns 1-9; the word "by"
// parts the cells acted on from the cells that prove it). A forcing chain adds its proof
// in brackets: "forcing-chain remove 5 from r3c4 by r3c4 r3c6 r5c9 (if r3c4 were 5, then
// r3c6=2 and r5c9 could hold no digit: a contradiction, so r3c4 is not 5)".
size_t FormatStep(const LogicStep& step, char text[kStepTextSize]);

// Writes a puzzle's rating as one line without its newline into `text` (the caller's) and
// returns its length: "<rating> <hardest technique> <steps>" ("moderate pointing 47",
// "easy none 0" for a full board), "fiendish stuck <steps taken>", or "none" / "many".
size_t FormatRating(const RatingResult& result, char text[kRatingTextSize]);
