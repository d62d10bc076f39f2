/*
 * Gives tests a GL context in the scene's drawing state, with window pixels counted from the top.
 * The constructor sets the state and camera; Project maps scene points to pixels, and ReadPixel
 * and BeginPick flip those rows back to GL's bottom-up ones. BeginPick and EndPick work as a pair
 * around the named drawing: the first pushes the projection matrix and enters selection mode, the
 * second pops it and decodes `selection`.
 */
#include "panel_gl_fixture.h"

#include <GL/glu.h>

#include <cmath>

#include "scene/scene_gl_state.h"

PanelGlScene::PanelGlScene(int width, int height) : gl(width, height) {
  if (!gl.ok()) return;
  SetupSceneGlState();
  ApplyCamera();
  glEnable(GL_CULL_FACE);
}

// `gl` is a member and is destroyed after this body, so the textures go first.
PanelGlScene::~PanelGlScene() {
  if (gl.ok() && !textures.empty())
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
}

void PanelGlScene::ApplyCamera() const {
  glViewport(0, 0, gl.width, gl.height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  ApplySceneProjection();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

WindowPixel PanelGlScene::Project(float x, float y, float z) const {
  GLdouble modelView[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLdouble wx = 0, wy = 0, wz = 0;
  gluProject(x, y, z, modelView, projection, viewport, &wx, &wy, &wz);
  // GL's y runs upward: in a 480-row window wy = 479.5 gives 480 - 1 - 479 = 0, the top row.
  return {static_cast<int>(std::floor(wx)), gl.height - 1 - static_cast<int>(std::floor(wy))};
}

void PanelGlScene::ReadPixel(WindowPixel at, uint8_t rgb[3]) const {
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(at.x, gl.height - 1 - at.y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
}

void PanelGlScene::BeginPick(WindowPixel at) const {
  glSelectBuffer(2048, const_cast<GLuint*>(selection));
  glRenderMode(GL_SELECT);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // The pick matrix must precede the projection, so that it narrows what the projection yields to
  // 3 × 3 pixels.
  gluPickMatrix(at.x, viewport[3] - at.y, 3, 3, viewport);
  ApplySceneProjection();
  glMatrixMode(GL_MODELVIEW);
  glInitNames();
}

std::vector<PanelHit> PanelGlScene::EndPick() const {
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glFlush();
  // Leaving selection mode returns the hit count, or -1 if the buffer overflowed; the loop then
  // yields no hits.
  const GLint count = glRenderMode(GL_RENDER);
  std::vector<PanelHit> hits;
  const GLuint* record = selection;
  for (GLint i = 0; i < count; ++i) {
    const GLuint names = record[0];
    hits.push_back({record[1], names > 0 ? record[3] : 0u});
    // A record is the name count, the minimum and maximum depth, then the names: one name takes 4
    // words.
    record += 3 + names;
  }
  return hits;
}

GLuint PanelGlScene::MakeCodeFont() {
  constexpr int kSize = 256, kCell = 16;
  std::vector<uint8_t> texels(size_t(kSize) * kSize * 4);
  for (int row = 0; row < kSize; ++row) {
    // Texture rows run bottom up; glyph rows are counted from the top.
    const int glyphRow = 15 - row / kCell;
    for (int column = 0; column < kSize; ++column) {
      // 'A' is 65, so glyph row 4, column 1: texture rows 176 to 191, columns 16 to 31.
      const int code = glyphRow * 16 + column / kCell;
      uint8_t* texel = &texels[(size_t(row) * kSize + column) * 4];
      texel[0] = static_cast<uint8_t>(code);
      texel[1] = static_cast<uint8_t>(255 - code);
      texel[2] = 128;
      texel[3] = 255;
    }
  }
  GLuint name = 0;
  glGenTextures(1, &name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kSize, kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  textures.push_back(name);
  return name;
}
