#pragma once
// Inside the platform layer: how large the game's first window is on a scaled screen.

// The dots per inch at which a size in pixels is meant as it stands.
constexpr int kUnscaledDpi = 96;

struct WindowClientSize {
  int width;
  int height;
};

// The client size of the first window: `width` x `height` (both above 0) meant at
// kUnscaledDpi, scaled to the monitor's `dpi` (0 or less counts as kUnscaledDpi), then
// shrunk to `roomWidth` x `roomHeight`, the largest client area that the monitor's work
// area leaves beside the window's frame; a room of 0 or less limits nothing. The result
// keeps the exact shape of `width` x `height` (4:3 for 1024 x 768), in whole steps of
// that shape, and is never smaller than one step.
WindowClientSize FirstWindowClientSize(int width, int height, int dpi, int roomWidth, int roomHeight);
