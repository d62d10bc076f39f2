#include "engine/known_solutions.h"

#include <algorithm>

namespace {

bool Agrees(const int32_t solution[81], const int32_t grid[81]) {
  for (int i = 0; i < 81; ++i) {
    if (grid[i] > 0 && grid[i] != solution[i]) return false;
  }
  return true;
}

// True when one renaming of digits takes `solution` to every digit of `grid`: no digit
// of `solution` goes to two digits of `grid`, and no two go to the same one.
bool Renames(const int32_t solution[81], const int32_t grid[81]) {
  int renamed[10] = {};   // digit of `solution` -> digit of `grid`
  int original[10] = {};  // and back
  for (int i = 0; i < 81; ++i) {
    const int to = grid[i];
    if (to <= 0) continue;
    const int from = solution[i];
    if (renamed[from] == 0 && original[to] == 0) {
      renamed[from] = to;
      original[to] = from;
    } else if (renamed[from] != to) {
      return false;
    }
  }
  return true;
}

bool Same(const int32_t a[81], const int32_t b[81]) { return std::equal(a, a + 81, b); }

}  // namespace

void KnownSolutions::Add(const int32_t solution[81]) {
  for (int k = 0; k < count; ++k) {
    if (Same(solution, grids[k])) return;
  }
  std::copy(solution, solution + 81, grids[next]);
  next = (next + 1) % kCapacity;
  count = std::min(count + 1, kCapacity);
}

int KnownSolutions::CountMatching(const int32_t grid[81], int limit) const {
  int matching = 0;
  for (int k = 0; k < count && matching < limit; ++k) {
    if (Agrees(grids[k], grid)) ++matching;
  }
  return matching;
}

bool KnownSolutions::MatchesOtherThan(const int32_t grid[81], const int32_t solution[81]) const {
  for (int k = 0; k < count; ++k) {
    if (Agrees(grids[k], grid) && !Same(solution, grids[k])) return true;
  }
  return false;
}

bool KnownSolutions::MatchesRenamed(const int32_t grid[81]) const {
  for (int k = 0; k < count; ++k) {
    if (Renames(grids[k], grid)) return true;
  }
  return false;
}
