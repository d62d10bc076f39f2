#pragma once
#include <GL/gl.h>

// Replaces the texture named in `*slot` (0 = none) by a new mipmapped 2-D texture made
// from the picture at `path`. The reader is chosen by the first of ".bmp", ".tga",
// ".jpg" found in the path (case-sensitive); with none of them the old texture is
// deleted and `*slot` becomes 0. A picture that cannot be read, or is larger than the GL
// implementation's largest texture or the readers' limits, leaves a texture name without
// an image in `*slot`. The caller owns the texture; needs a current GL context.
void LoadTexture(const char* path, GLuint* slot);
