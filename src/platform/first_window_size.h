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

// A rectangle of the desktop in pixels, x to the right and y down from its top-left corner.
struct ScreenArea {
  int x, y, width, height;
};

// What the window manager draws around a window's client area, in pixels on each side.
struct WindowFrame {
  int left, top, right, bottom;
};

// The first window's client area on a desktop: FirstWindowClientSize of `width` x
// `height` at `dpi` in the room that `frame` leaves of `workArea` (the desktop less its
// panels), centred there so that neither the client area nor its frame lies outside the
// work area. A frame as large as the work area leaves a room of one pixel: the window is
// then one step of its shape, at the work area's corner.
ScreenArea FirstWindowPlacement(int width, int height, int dpi, const ScreenArea& workArea, const WindowFrame& frame);
