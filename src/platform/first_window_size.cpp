#include "platform/first_window_size.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

WindowClientSize FirstWindowClientSize(int width, int height, int dpi, int roomWidth, int roomHeight) {
  // 1024 x 768 is 256 steps of 4 x 3: counting steps keeps the shape exact at any scale.
  const int steps = std::gcd(width, height);
  const int stepWidth = width / steps, stepHeight = height / steps;
  if (dpi <= 0) dpi = kUnscaledDpi;
  int64_t scaled = (int64_t(steps) * dpi + kUnscaledDpi / 2) / kUnscaledDpi;
  if (roomWidth > 0) scaled = std::min<int64_t>(scaled, roomWidth / stepWidth);
  if (roomHeight > 0) scaled = std::min<int64_t>(scaled, roomHeight / stepHeight);
  // Far beyond any screen, and small enough that the size stays an int.
  const int64_t largest = std::min(INT32_MAX / stepWidth, INT32_MAX / stepHeight);
  const int fitted = int(std::clamp<int64_t>(scaled, 1, largest));
  return {stepWidth * fitted, stepHeight * fitted};
}

ScreenArea FirstWindowPlacement(int width, int height, int dpi, const ScreenArea& workArea, const WindowFrame& frame) {
  // At least one pixel: FirstWindowClientSize takes a room of 0 as no limit at all.
  const int roomWidth = std::max(1, workArea.width - frame.left - frame.right);
  const int roomHeight = std::max(1, workArea.height - frame.top - frame.bottom);
  const WindowClientSize size = FirstWindowClientSize(width, height, dpi, roomWidth, roomHeight);
  const int x = workArea.x + frame.left + std::max(0, (roomWidth - size.width) / 2);
  const int y = workArea.y + frame.top + std::max(0, (roomHeight - size.height) / 2);
  return {x, y, size.width, size.height};
}
