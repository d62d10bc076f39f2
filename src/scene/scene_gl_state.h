#pragma once

// Sets the scene's fixed OpenGL state once the view's context is current: smooth shading,
// nicest hints, a black clear colour, smoothed lines, alpha test, depth test, colour
// material, lighting with light 0 at (5, 5, 5) fixed relative to the eye, alpha blending.
// Leaves the model-view matrix selected and the identity.
void SetupSceneGlState();

// Multiplies the current matrix by the scene's fixed camera: 45 degrees of vertical field
// of view at 4:3 whatever the window's shape, near 1, far 1000, from (0, 0, 5) at the origin.
void ApplySceneProjection();
