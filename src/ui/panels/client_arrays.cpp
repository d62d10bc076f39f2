#include "client_arrays.h"

void DrawClientArrays(GLenum mode, int count, int positionSize, const GLfloat* positions,
                      const GLfloat* texCoords) {
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(positionSize, GL_FLOAT, 0, positions);
  // Only the arrays given take part: any other array left on would override the current
  // colour or normal.
  glDisableClientState(GL_COLOR_ARRAY);
  glDisableClientState(GL_NORMAL_ARRAY);
  if (texCoords) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
  } else {
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  glDrawArrays(mode, 0, count);
  glPopClientAttrib();
}
