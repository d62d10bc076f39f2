#pragma once

constexpr int kRoundedRectMaxVertices = 40;  // the outline takes 32; room for rounding

// A point of an outline in the plane z = 0.
struct OutlinePoint {
  float x, y;
};

// Writes the outline of the rectangle from (left, bottom) to (right, top) with corners
// rounded to `radius` into `out`, counter-clockwise from the top-right corner's right end,
// and returns the number of points written (32). The angle steps by pi/16 in single
// precision, which is what gives the corners 9, 7, 8 and 8 points.
int RoundedRectOutline(float left, float bottom, float right, float top, float radius,
                       OutlinePoint out[kRoundedRectMaxVertices]);
