#pragma once
#include <string>

// Puzzle lines the tool tests feed in: one with a unique solution, the same with the last
// row's digits taken out (several solutions), and the same with a repeated digit in its
// first row (none).
inline const std::string kUnique =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline const std::string kMany =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5.........";
inline const std::string kNone =
    "55..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
