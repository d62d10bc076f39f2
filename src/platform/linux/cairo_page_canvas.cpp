#include "platform/linux/cairo_page_canvas.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

namespace {

constexpr int kBoldWeight = 600;  // from semibold up, cairo's own fonts are bold

struct CairoPage {
  cairo_t* cr;
  double scale;  // user units per twip
};

// The page's y grows upward, cairo's downward.
double UserX(const CairoPage& page, int x) { return x * page.scale; }
double UserY(const CairoPage& page, int y) { return -y * page.scale; }

bool HasFamily(FcPattern* pattern, const char* family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(name), family) == 0) return true;
  return false;
}

// fontconfig's best font of `family` in the font's weight and slant; it always finds one,
// though perhaps of another family. Null only when fontconfig fails.
FcPattern* MatchFont(const char* family, const PlatformPrintFont& font) {
  FcPattern* request = FcPatternCreate();
  FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddInteger(request, FC_WEIGHT, FcWeightFromOpenType(font.weight));
  FcPatternAddInteger(request, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, request, FcMatchPattern);
  FcDefaultSubstitute(request);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, request, &result);
  FcPatternDestroy(request);
  return match;
}

// The face for `font`: its family when installed, else its fallback family (fontconfig
// would otherwise pick whatever its rules say for an unknown name).
cairo_font_face_t* CreateFontFace(const PlatformPrintFont& font) {
  FcPattern* match = MatchFont(font.family, font);
  if (match && !HasFamily(match, font.family) && font.fallbackFamily) {
    FcPatternDestroy(match);
    match = MatchFont(font.fallbackFamily, font);
  }
  if (!match) {
    return cairo_toy_font_face_create("sans-serif", font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                      font.weight >= kBoldWeight ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(match);
  FcPatternDestroy(match);
  return face;
}

void SelectFont(const CairoPage& page, const PlatformPrintFont& font) {
  cairo_font_face_t* face = CreateFontFace(font);
  cairo_set_font_face(page.cr, face);
  cairo_font_face_destroy(face);  // the context keeps its own reference
  cairo_set_font_size(page.cr, font.height * page.scale);
  cairo_set_source_rgb(page.cr, 0, 0, 0);
}

void Rectangle(void* context, int left, int top, int right, int bottom, int penWidth) {
  const CairoPage& page = *static_cast<CairoPage*>(context);
  cairo_t* cr = page.cr;
  cairo_rectangle(cr, UserX(page, left), UserY(page, top), (right - left) * page.scale,
                  (top - bottom) * page.scale);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, penWidth * page.scale);
  cairo_stroke(cr);
}

void TextCentred(void* context, const PlatformPrintFont& font, const char* text, int left, int top,
                 int right, int bottom) {
  const CairoPage& page = *static_cast<CairoPage*>(context);
  SelectFont(page, font);
  cairo_font_extents_t line;
  cairo_text_extents_t extents;
  cairo_font_extents(page.cr, &line);
  cairo_text_extents(page.cr, text, &extents);
  const double centreX = (UserX(page, left) + UserX(page, right)) / 2;
  const double centreY = (UserY(page, top) + UserY(page, bottom)) / 2;
  // Centred on the advance and on the line (ascent plus descent), not on the ink.
  const double lineTop = centreY - (line.ascent + line.descent) / 2;
  cairo_move_to(page.cr, centreX - extents.x_advance / 2, lineTop + line.ascent);
  cairo_show_text(page.cr, text);
}

void TextAt(void* context, const PlatformPrintFont& font, const char* text, int x, int y) {
  const CairoPage& page = *static_cast<CairoPage*>(context);
  SelectFont(page, font);
  cairo_font_extents_t line;
  cairo_font_extents(page.cr, &line);
  cairo_move_to(page.cr, UserX(page, x), UserY(page, y) + line.ascent);
  cairo_show_text(page.cr, text);
}

}  // namespace

void DrawPageOnCairo(cairo_t* cr, double unitsPerTwip, int width, int height, const PlatformPrintJob& job) {
  CairoPage page{cr, unitsPerTwip};
  const PlatformPageCanvas canvas{&page, Rectangle, TextCentred, TextAt};
  cairo_save(cr);
  // A wide pen's corners are round, as a printer's geometric pens draw them.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  job.drawPage(job.user, canvas, width, height);
  cairo_restore(cr);
}
