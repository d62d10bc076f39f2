/*
 * Opens a font through FreeType and turns single characters into 8-bit coverage bitmaps. Open has
 * to succeed before Render can; it starts the library once and later calls only swap the face.
 * Render copies the pixels out of the face, so a GlyphBitmap outlives the next call.
 */
#include "glyph_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>

GlyphRenderer::~GlyphRenderer() {
  // The face goes first, because closing the library also destroys the faces it still holds.
  if (face) FT_Done_Face(static_cast<FT_Face>(face));
  if (library) FT_Done_FreeType(static_cast<FT_Library>(library));
}

bool GlyphRenderer::Open(const std::string& fontPath, int pixelWidth, int pixelHeight) {
  FT_Library ftLibrary = nullptr;
  if (!library) {
    if (FT_Init_FreeType(&ftLibrary) != 0) {
      std::fprintf(stderr, "FreeType cannot start\n");
      return false;
    }
    library = ftLibrary;
  }
  // Clearing the pointer means that Render returns false, not touching a freed face, if the new
  // font fails to open.
  if (face) {
    FT_Done_Face(static_cast<FT_Face>(face));
    face = nullptr;
  }
  FT_Face ftFace = nullptr;
  if (FT_New_Face(static_cast<FT_Library>(library), fontPath.c_str(), 0, &ftFace) != 0) {
    std::fprintf(stderr, "cannot open the font %s\n", fontPath.c_str());
    return false;
  }
  face = ftFace;
  if (FT_Set_Pixel_Sizes(ftFace, FT_UInt(pixelWidth), FT_UInt(pixelHeight)) != 0) {
    std::fprintf(stderr, "the font %s has no size %dx%d\n", fontPath.c_str(), pixelWidth, pixelHeight);
    return false;
  }
  return true;
}

bool GlyphRenderer::Render(uint32_t code, GlyphBitmap* glyph) const {
  FT_Face ftFace = static_cast<FT_Face>(face);
  if (!ftFace) return false;
  FT_UInt index = FT_Get_Char_Index(ftFace, code);
  // Index 0 means the font lacks the character.
  if (index == 0 || FT_Load_Glyph(ftFace, index, FT_LOAD_DEFAULT) != 0) return false;
  if (FT_Render_Glyph(ftFace->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = ftFace->glyph->bitmap;
  glyph->width = int(bitmap.width);
  glyph->rows = int(bitmap.rows);
  glyph->left = ftFace->glyph->bitmap_left;
  glyph->top = ftFace->glyph->bitmap_top;
  // FreeType gives the advance in 64ths of a pixel: 640 becomes 10.
  glyph->advance = float(ftFace->glyph->advance.x) / 64.0f;
  glyph->coverage.assign(size_t(glyph->width) * size_t(glyph->rows), 0);
  // Source rows are pitch bytes apart, which can exceed the width; the copy is packed.
  for (int y = 0; y < glyph->rows; ++y)
    for (int x = 0; x < glyph->width; ++x)
      glyph->coverage[size_t(y) * size_t(glyph->width) + size_t(x)] = bitmap.buffer[y * bitmap.pitch + x];
  return true;
}
