#pragma once
#include <GL/gl.h>

// Draws `count` vertices as `mode` from the caller's client arrays: `positionSize` (2 or 3)
// floats of position per vertex (z is 0 with 2), and two floats of texture coordinates
// per vertex when `texCoords` is not null. The current colour, normal and name apply as
// for glBegin/glEnd. Vertex arrays rather than glBegin/glEnd, because some drivers keep
// memory from every immediate-mode frame that follows a selection pass. Expects the
// client arrays off, as the game keeps them, and leaves them off; the arrays stay the
// caller's. Needs a current context.
void DrawClientArrays(GLenum mode, int count, int positionSize, const GLfloat* positions,
                      const GLfloat* texCoords);
