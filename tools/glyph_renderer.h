#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One rendered glyph: 8-bit coverage rows, top row first, placed relative to the pen.
struct GlyphBitmap {
  int width = 0;
  int rows = 0;
  int left = 0;   // pen to the first column
  int top = 0;    // baseline up to the first row
  float advance = 0;  // pen step in pixels
  std::vector<uint8_t> coverage;

  uint8_t At(int x, int y) const { return coverage[size_t(y) * size_t(width) + size_t(x)]; }
};

// A font file opened through FreeType at one pixel size. It owns the library and the face.
struct GlyphRenderer {
  void* library = nullptr;  // FT_Library
  void* face = nullptr;     // FT_Face

  GlyphRenderer() = default;
  GlyphRenderer(const GlyphRenderer&) = delete;
  GlyphRenderer& operator=(const GlyphRenderer&) = delete;
  ~GlyphRenderer();

  // Opens `fontPath` with an em of `pixelWidth` x `pixelHeight` pixels (a wider width
  // stretches the glyphs). False, with a line on stderr, when the font cannot be used.
  bool Open(const std::string& fontPath, int pixelWidth, int pixelHeight);
  // Renders `code` anti-aliased; false when the font has no glyph for it.
  bool Render(uint32_t code, GlyphBitmap* glyph) const;
};
