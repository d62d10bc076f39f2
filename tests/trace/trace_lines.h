#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The lines of the frame trace: one per frame shown, fields `name=value` separated by
// spaces, the status text last and quoted, e.g.
//   frame=12 ms=1240 pixels=9f... autosave=none settings=3a... offsets=... angles=... colours=... status="..."

// FNV-1a over `size` bytes, continuing from `hash`.
uint64_t HashBytes(const void* bytes, size_t size, uint64_t hash = 1469598103934665603ull);
// 16 lowercase hex digits.
std::string Hex(uint64_t value);
// `text` with backslashes, quotes and line breaks escaped, so that it stays on one line.
std::string OneLine(const std::string& text);

// Where two traces first part: the line number (from 1) and both lines, with `ignored`
// fields left out of the comparison; none when they agree line for line.
struct TraceDifference {
  size_t line = 0;
  std::string expected, actual;  // "(none)" past a trace's end
};
bool FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                     const std::vector<std::string>& ignored, TraceDifference* difference);
