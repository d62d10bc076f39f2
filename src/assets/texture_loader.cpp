#include "texture_loader.h"

#include <GL/glu.h>

#include <cstring>
#include <utility>

#include "bitmap_reader.h"
#include "jpeg_reader.h"
#include "tga_image.h"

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

void BuildMipmaps(const Upload& upload) {
  if (!upload.pixels) return;
  GLint previousAlignment = 4;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
  glPixelStorei(GL_UNPACK_ALIGNMENT, upload.alignment);
  gluBuild2DMipmaps(GL_TEXTURE_2D, 3, upload.width, upload.height, upload.format, GL_UNSIGNED_BYTE,
                    upload.pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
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

  RgbImage rgb;
  TgaImage tga;
  Upload upload;
  if (kind == PictureKind::Bitmap) {
    ReadBitmapFile(path, &rgb);
    // Top-down bitmaps keep their file order from the reader; the texture wants the
    // bottom row first, like every other picture.
    if (rgb.topRowFirst) FlipRows(&rgb);
    upload = FromRgb(rgb, 1);
  } else if (kind == PictureKind::Jpeg) {
    ReadJpegFile(path, &rgb);
    upload = FromRgb(rgb, 4);
  } else if (tga.Load(path) == kTgaOpened && !tga.pixels.empty()) {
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
