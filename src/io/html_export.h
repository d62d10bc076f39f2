#pragma once
#include <cstddef>
#include <cstdint>

// The board as an HTML fragment: one table of 9 x 9 bordered cells with narrow spacer rows
// and columns between the 3 x 3 boxes, each filled cell showing its digit; no line breaks,
// no document head or body.

constexpr const char* kHtmlExportDefaultName = "Quorix puzzle.htm";
constexpr const char* kHtmlExportFilter = "HTML files (*.htm)|*.htm|All Files (*.*)|*.*||";
constexpr const char* kHtmlExportExtension = "htm";

// Room for the longest table: every cell filled with the widest number "%u" can write.
constexpr size_t kHtmlExportCapacity = 12288;

// The exported text and its length (the text is also ended by a zero byte).
struct HtmlExportText {
  char text[kHtmlExportCapacity];
  size_t length = 0;

  // Builds the table for the board `cellDigits` (cells other than 0 show "%u" of their
  // value), replacing what was built before.
  void Build(const int32_t cellDigits[81]);
};

// Writes the table of `cellDigits` to `path`, replacing the file atomically. False, with
// an existing file untouched and no temporary file left, when it cannot be written.
bool WriteHtmlExport(const char* path, const int32_t cellDigits[81]);
