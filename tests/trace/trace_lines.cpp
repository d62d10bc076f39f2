/*
 * Builds the values of trace lines and compares two traces. HashBytes and Hex turn raw state into
 * fixed-width text, and OneLine escapes free text. FirstDifference passes both sides through Kept,
 * so an ignored field can't count as a difference.
 */
#include "trace_lines.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

uint64_t HashBytes(const void* bytes, size_t size, uint64_t hash) {
  const unsigned char* byte = static_cast<const unsigned char*>(bytes);
  // The xor must precede the multiply, and unsigned wraparound is part of the result. Feeding one
  // call's hash into the next equals hashing both blocks in one call.
  for (size_t i = 0; i < size; ++i) hash = (hash ^ byte[i]) * 1099511628211ull;
  return hash;
}

std::string Hex(uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

std::string OneLine(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

namespace {

// The line without the fields named in `ignored`; the quoted status text is the last
// field and may hold spaces.
std::string Kept(const std::string& line, const std::vector<std::string>& ignored) {
  if (ignored.empty()) return line;
  std::string kept;
  size_t at = 0;
  while (at < line.size()) {
    const bool quoted = line.compare(at, 8, "status=\"") == 0;
    size_t end = quoted ? line.size() : line.find(' ', at);
    if (end == std::string::npos) end = line.size();
    const std::string field = line.substr(at, end - at);
    const std::string name = field.substr(0, field.find('='));
    // With pixels ignored, "frame=3 pixels=aa" becomes "frame=3 "; both sides gain the same
    // trailing space, so it doesn't affect the comparison.
    if (std::find(ignored.begin(), ignored.end(), name) == ignored.end()) kept += field + ' ';
    at = end + 1;
  }
  return kept;
}

}  // namespace

bool FirstDifference(const std::vector<std::string>& expected, const std::vector<std::string>& actual,
                     const std::vector<std::string>& ignored, TraceDifference* difference) {
  const size_t lines = std::max(expected.size(), actual.size());
  for (size_t i = 0; i < lines; ++i) {
    const std::string wanted = i < expected.size() ? expected[i] : "(none)";
    const std::string got = i < actual.size() ? actual[i] : "(none)";
    // Past the shorter trace's end, "(none)" has no '=' and so counts as a field of that name,
    // which makes it differ from a line with other fields kept.
    if (Kept(wanted, ignored) == Kept(got, ignored)) continue;
    *difference = {i + 1, wanted, got};
    return true;
  }
  return false;
}
