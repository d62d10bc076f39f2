/*
 * Keeps the window's pixels in a GL texture and paints them back, so that later frames can redraw
 * a few boxes instead of the whole scene. Keep allocates the texture when its size changes and
 * copies the back buffer into it, Show draws it, and Take and Update patch single boxes. These
 * calls need the texture's context current, and Show needs a successful Keep first, since it
 * divides by the texture's size. The arithmetic on boxes is here too; empty boxes take no part in
 * it.
 */
#include "scene/rest_picture.h"

#include <cstring>

#include "widgets/client_arrays.h"

namespace {

int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

// Doubles from 1: 800 gives 1024, 1024 stays 1024, and zero or less gives 1.
int PowerOfTwoAtLeast(int n) {
  int size = 1;
  while (size < n) size *= 2;
  return size;
}

// OpenGL 1.1 textures are a power of two wide and high; most contexts take any size, which
// spares a large window a texture up to four times its size.
bool TakesAnyTextureSize() {
  const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two") != nullptr;
}

}  // namespace

// Floats compare by value, so 0 equals -0, and a NaN makes a piece differ even from itself.
bool operator==(const ShownPiece& a, const ShownPiece& b) {
  for (int c = 0; c < 4; ++c)
    if (a.colour[c] != b.colour[c]) return false;
  for (int c = 0; c < 3; ++c)
    if (a.offset[c] != b.offset[c] || a.angles[c] != b.angles[c]) return false;
  return a.digit == b.digit && std::memcmp(a.pencilMarks, b.pencilMarks, sizeof a.pencilMarks) == 0;
}

PixelBox PixelBox::Union(const PixelBox& other) const {
  // An empty box's corners must not count: the default box at 0, 0 would stretch the union to the
  // window's lower left corner.
  if (Empty()) return other;
  if (other.Empty()) return *this;
  return {Min(x0, other.x0), Min(y0, other.y0), Max(x1, other.x1), Max(y1, other.y1)};
}

bool PixelBox::Meets(const PixelBox& other) const {
  // The upper ends are exclusive: columns 0 to 10 and 10 to 20 touch but share no pixel.
  return !Empty() && !other.Empty() && x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
}

PixelBox PixelBox::Grown(int pixels, int width, int height) const {
  // Growing could give an empty box pixels: the default one grown by 2 would cover 2 x 2.
  if (Empty()) return *this;
  return {Max(x0 - pixels, 0), Max(y0 - pixels, 0), Min(x1 + pixels, width), Min(y1 + pixels, height)};
}

bool RestPicture::Keep(int windowWidth, int windowHeight, const char* shownStatusText) {
  // Done first, so that each failing return below leaves no picture held.
  Forget();
  if (windowWidth <= 0 || windowHeight <= 0) return false;
  // Errors left by others must not be taken for the copy's.
  while (glGetError() != GL_NO_ERROR) {
  }
  GLint largest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  const bool anySize = TakesAnyTextureSize();
  const int wantedWidth = anySize ? windowWidth : PowerOfTwoAtLeast(windowWidth);
  const int wantedHeight = anySize ? windowHeight : PowerOfTwoAtLeast(windowHeight);
  if (wantedWidth > largest || wantedHeight > largest) return false;
  if (texture == 0) glGenTextures(1, &texture);
  if (texture == 0) return false;
  glBindTexture(GL_TEXTURE_2D, texture);
  if (wantedWidth != textureWidth || wantedHeight != textureHeight) {
    // Eight bits a channel, as the window has: the picture comes back exactly.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, wantedWidth, wantedHeight, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    textureWidth = wantedWidth;
    textureHeight = wantedHeight;
  }
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, windowWidth, windowHeight);
  if (glGetError() != GL_NO_ERROR) {
    // The error may come from the allocation or the copy; zero sizes make the next Keep allocate
    // afresh.
    textureWidth = textureHeight = 0;
    return false;
  }
  width = windowWidth;
  height = windowHeight;
  CopyPanelText(statusText, sizeof statusText, shownStatusText);
  return true;
}

void RestPicture::Show() const {
  // The matrices are not among these attributes and get their own pushes below.
  glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(0, width, 0, height, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // Counter-clockwise from the lower left, as the culling of back faces wants.
  const GLfloat s = GLfloat(width) / GLfloat(textureWidth), t = GLfloat(height) / GLfloat(textureHeight);
  const GLfloat corners[4 * 2] = {0, 0, GLfloat(width), 0, GLfloat(width), GLfloat(height), 0, GLfloat(height)};
  const GLfloat texCoords[4 * 2] = {0, 0, s, 0, s, t, 0, t};
  DrawClientArrays(GL_QUADS, 4, 2, corners, texCoords);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopAttrib();
}

void RestPicture::Take(const PixelBox& box) {
  if (box.Empty()) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, box.x0, box.y0, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
}

void RestPicture::Update(const PixelBox& box, const char* shownStatusText) {
  Take(box);
  CopyPanelText(statusText, sizeof statusText, shownStatusText);
}

void RestPicture::Release() {
  if (texture != 0) glDeleteTextures(1, &texture);
  texture = 0;
  // Zero sizes make the next Keep allocate storage for its new texture even when the window's size
  // is unchanged.
  textureWidth = textureHeight = 0;
  Forget();
}
