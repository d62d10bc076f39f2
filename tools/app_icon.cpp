#include "app_icon.h"

#include <algorithm>
#include <cmath>

#include "logo_textures.h"
#include "painting.h"

namespace {

constexpr float kCornerRadius = 0.18f;  // of the icon's side
constexpr float kMargin = 0.02f;        // of the icon's side, left clear on each edge

// Coverage of the rounded square at picture pixel (x, y) of a `side` x `side` picture.
float SquareCoverage(int x, int y, int side) {
  float half = float(side) / 2;
  float extent = half * (1 - 2 * kMargin);
  float distance = RoundedRectDistance(float(x) + 0.5f, float(y) + 0.5f, half, half, extent, extent,
                                       kCornerRadius * float(side));
  return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

}  // namespace

bool PaintAppIcon(const std::string& fontDir, int size, std::vector<uint8_t>* rgba) {
  if (size <= 0 || size > kLogoTextureSize) return false;
  Picture plate(kLogoTextureSize, kLogoTextureSize);
  if (!PaintLogoPlate(fontDir, &plate)) return false;
  // Each icon pixel averages the plate pixels it covers, weighted by the square's coverage
  // (premultiplied), so the edge stays smooth at every size.
  const float scale = float(kLogoTextureSize) / float(size);
  rgba->assign(size_t(size) * size_t(size) * 4, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int x0 = int(float(x) * scale), x1 = std::max(x0 + 1, int(float(x + 1) * scale));
      int y0 = int(float(y) * scale), y1 = std::max(y0 + 1, int(float(y + 1) * scale));
      float sum[4] = {};
      for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
          float alpha = SquareCoverage(sx, sy, kLogoTextureSize);
          const float* p = plate.At(sx, sy);
          for (int c = 0; c < 3; ++c) sum[c] += p[c] * alpha;
          sum[3] += alpha;
        }
      }
      float count = float((x1 - x0) * (y1 - y0));
      uint8_t* out = &(*rgba)[(size_t(y) * size_t(size) + size_t(x)) * 4];
      for (int c = 0; c < 3; ++c) out[c] = uint8_t(std::lround(255 * (sum[3] > 0 ? sum[c] / sum[3] : 0)));
      out[3] = uint8_t(std::lround(255 * sum[3] / count));
    }
  }
  return true;
}
