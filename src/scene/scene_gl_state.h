#pragma once

// Sets the scene's fixed OpenGL state once the view's context is current: smooth shading,
// nicest hints, a black clear colour, smoothed lines, alpha test, depth test, colour
// material, lighting with light 0 at (5, 5, 5) fixed relative to the eye, alpha blending.
// Leaves the model-view matrix selected and the identity.
void SetupSceneGlState();

// The scene's fixed camera: from (0, 0, kCameraDistance) at the origin, y up, with this
// vertical field of view and aspect whatever the window's shape, between the two planes.
constexpr double kCameraFieldOfViewDegrees = 45.0;
constexpr double kCameraAspect = 4.0 / 3.0;
constexpr double kCameraDistance = 5.0;
constexpr double kCameraNear = 1.0;
constexpr double kCameraFar = 1000.0;

// Multiplies the current matrix by the scene's fixed camera.
void ApplySceneProjection();
