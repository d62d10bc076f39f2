#pragma once
#include <cstdio>

// The commands that answer puzzle lines by a player's reasoning. Each reads `in` as solve
// does (one puzzle per line; a line that is not a puzzle gets "error" on `out` and a
// message naming it on `err`), stops at the first failed write and returns kExitBadInput
// when any line was bad or the input could not be read or the output written, else
// kExitOk. A board without a unique solution is answered "none" or "many".

// Prints each puzzle's rating: "<rating> <hardest technique> <steps>", or
// "fiendish stuck <steps>" when no technique takes it further.
int RunRate(FILE* in, FILE* out, FILE* err);

// Prints each board's next step, "stuck" when no technique applies, or "solved" for a
// full board.
int RunHint(FILE* in, FILE* out, FILE* err);

// Prints each puzzle's whole path, a step per line, then its rating as RunRate does.
int RunExplain(FILE* in, FILE* out, FILE* err);
