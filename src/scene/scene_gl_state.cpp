/*
 * Sets the GL state that the scene relies on and multiplies its camera into the current matrix,
 * which the caller selects and prepares.
 */
#include "scene/scene_gl_state.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <initializer_list>

void SetupSceneGlState() {
  glShadeModel(GL_SMOOTH);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  glClearColor(0, 0, 0, 0);
  for (GLenum cap : {GL_LINE_SMOOTH, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_COLOR_MATERIAL, GL_LIGHTING,
                     GL_LIGHT0, GL_BLEND})
    glEnable(cap);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Given under the identity model-view matrix, the light stays fixed relative to the eye.
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // The final 1 makes this a point light at a position; a 0 would make it a direction.
  const GLfloat lightPosition[4] = {5, 5, 5, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, lightPosition);
}

void ApplySceneProjection() {
  gluPerspective(kCameraFieldOfViewDegrees, kCameraAspect, kCameraNear, kCameraFar);
  gluLookAt(0, 0, kCameraDistance, 0, 0, 0, 0, 1, 0);
}
