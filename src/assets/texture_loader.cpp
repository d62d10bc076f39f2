#include "assets/texture_loader.h"

#include <GL/glu.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include <utility>

#include "assets/bitmap_reader.h"
#include "assets/jpeg_reader.h"
#include "assets/tga_image.h"

namespace {

enum class PictureKind { None, Bitmap, Tga, Jpeg };

PictureKind KindOfPath(const char* path) {
  if (!path) return PictureKind::None;
  if (std::strstr(path, ".bmp")) return PictureKind::Bitmap;
  if (std::strstr(path, ".tga")) return PictureKind::Tga;
  if (std::strstr(path, ".jpg")) return PictureKind::Jpeg;
  return PictureKind::None;
}

// Pixels ready for the mipmap builder: rows bottom row first.
struct Upload {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  GLenum format = GL_RGB;
  GLint alignment = 1;
};

void FlipRows(RgbImage* image) {
  size_t row = static_cast<size_t>(image->rowBytes);
  for (int top = 0, bottom = image->height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(image->pixels.begin() + top * row, image->pixels.begin() + (top + 1) * row,
                     image->pixels.begin() + bottom * row);
  image->topRowFirst = !image->topRowFirst;
}

// The power of two the mipmap builder would scale a side to: the nearer of the two
// around it, with 3 × 2^k going up.
int NearestPowerOfTwo(int side) {
  int power = 1;
  while (power * 2 <= side) power *= 2;
  if (side == power) return power;
  return side - power >= power / 2 ? power * 2 : power;
}

// Bilinear resampling to `width` × `height`, tightly packed. GLU's own scaler drops the
// last row (or column) when only one side changes, so pictures are brought to power-of-
// two sides here and GLU only builds the smaller levels.
std::vector<uint8_t> Resample(const Upload& in, int channels, int width, int height) {
  size_t inStride = (static_cast<size_t>(in.width) * channels + in.alignment - 1) / in.alignment * in.alignment;
  std::vector<uint8_t> out(static_cast<size_t>(width) * height * channels);
  auto source = [&](int x, int y, int c) { return in.pixels[y * inStride + static_cast<size_t>(x) * channels + c]; };
  for (int y = 0; y < height; ++y) {
    float fy = std::max(0.0f, (y + 0.5f) * in.height / height - 0.5f);
    int y0 = std::min(static_cast<int>(fy), in.height - 1), y1 = std::min(y0 + 1, in.height - 1);
    float wy = fy - y0;
    for (int x = 0; x < width; ++x) {
      float fx = std::max(0.0f, (x + 0.5f) * in.width / width - 0.5f);
      int x0 = std::min(static_cast<int>(fx), in.width - 1), x1 = std::min(x0 + 1, in.width - 1);
      float wx = fx - x0;
      for (int c = 0; c < channels; ++c) {
        float top = source(x0, y0, c) * (1 - wx) + source(x1, y0, c) * wx;
        float bottom = source(x0, y1, c) * (1 - wx) + source(x1, y1, c) * wx;
        out[(static_cast<size_t>(y) * width + x) * channels + c] =
            static_cast<uint8_t>(top * (1 - wy) + bottom * wy + 0.5f);
      }
    }
  }
  return out;
}

void BuildMipmaps(const Upload& upload) {
  if (!upload.pixels) return;
  int channels = upload.format == GL_RGBA ? 4 : 3;
  int width = NearestPowerOfTwo(upload.width), height = NearestPowerOfTwo(upload.height);
  std::vector<uint8_t> resampled;
  Upload level = upload;
  if (width != upload.width || height != upload.height) {
    resampled = Resample(upload, channels, width, height);
    level.pixels = resampled.data();
    level.width = width;
    level.height = height;
    level.alignment = 1;
  }
  GLint previousAlignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, level.alignment);
  gluBuild2DMipmaps(GL_TEXTURE_2D, 3, level.width, level.height, level.format, GL_UNSIGNED_BYTE,
                    level.pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
}

// The readers' limits with the longest side the GL implementation takes for a texture;
// with no context current the query answers nothing and the readers' own cap stays.
PictureLimits TextureLimits() {
  PictureLimits limits;
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  if (largest > 0 && largest < limits.maxSide) limits.maxSide = largest;
  return limits;
}

Upload FromRgb(const RgbImage& image, GLint alignment) {
  Upload upload;
  if (image.pixels.empty()) return upload;
  upload.pixels = image.pixels.data();
  upload.width = image.width;
  upload.height = image.height;
  upload.alignment = alignment;
  return upload;
}

}  // namespace

void LoadTexture(const char* path, GLuint* slot) {
  if (*slot != 0 && glIsTexture(*slot)) glDeleteTextures(1, slot);
  *slot = 0;
  PictureKind kind = KindOfPath(path);
  if (kind == PictureKind::None) return;

  const PictureLimits limits = TextureLimits();
  RgbImage rgb;
  TgaImage tga;
  Upload upload;
  if (kind == PictureKind::Bitmap) {
    ReadBitmapFile(path, &rgb, limits);
    // Top-down bitmaps keep their file order from the reader; the texture wants the
    // bottom row first, like every other picture.
    if (rgb.topRowFirst) FlipRows(&rgb);
    upload = FromRgb(rgb, 1);
  } else if (kind == PictureKind::Jpeg) {
    ReadJpegFile(path, &rgb, limits);
    upload = FromRgb(rgb, 4);
  } else if (tga.Load(path, limits) == kTgaOpened && !tga.pixels.empty()) {
    upload.pixels = tga.pixels.data();
    upload.width = tga.width;
    upload.height = tga.height;
    upload.format = tga.format;
  }

  glGenTextures(1, slot);
  glBindTexture(GL_TEXTURE_2D, *slot);
  BuildMipmaps(upload);
  if (kind == PictureKind::Jpeg) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
}
