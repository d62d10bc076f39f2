/*
 * Sends the caller's vertex arrays to OpenGL in one draw call, enabling the arrays it needs just
 * for that call.
 */
#include "widgets/client_arrays.h"

void DrawClientArrays(GLenum mode, int count, int positionSize, const GLfloat* positions,
                      const GLfloat* texCoords) {
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(positionSize, GL_FLOAT, 0, positions);
  if (texCoords) {
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
  }
  // The pointers set above are read during this call.
  glDrawArrays(mode, 0, count);
  if (texCoords) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
}
