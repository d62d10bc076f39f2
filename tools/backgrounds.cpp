/*
 * Computes each background pixel by pixel from formulas, keeping no state between calls.
 * PaintBackground picks one of four painters, which turn a pixel into u, from 0 to 1.4, and v,
 * from 0 to 1, and mix fixed colours by them. The lattice lines come from raw pixel positions
 * instead, so their spacing does not follow the picture's size.
 */
#include "backgrounds.h"

#include <cmath>

#include "painting.h"

namespace {

constexpr float kPi = 3.14159265f;

// Horizontal coordinate scaled so that circles stay round once the picture is stretched
// over the 13 x 9.2 background quad.
float AspectX(int x, const Picture& picture) { return (float(x) + 0.5f) / float(picture.width) * 1.4f; }
float UnitY(int y, const Picture& picture) { return (float(y) + 0.5f) / float(picture.height); }

void PaintNightGlow(Picture* picture) {
  const Colour top = {0.07f, 0.13f, 0.25f}, bottom = {0.02f, 0.04f, 0.10f}, glow = {0.16f, 0.30f, 0.46f};
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      float u = AspectX(x, *picture), v = UnitY(y, *picture);
      Colour c = Mix(top, bottom, SmoothStep(0, 1, v));
      float d = std::hypot(u - 1.05f, v - 0.28f);
      // The glow fades with the squared distance from its centre: its weight is 0.75 at d = 0 and
      // about 0.27 at d = 0.45.
      picture->Set(x, y, Mix(c, glow, 0.75f * std::exp(-d * d * 5.0f)));
    }
  }
}

void PaintDuskDiscs(Picture* picture) {
  const Colour top = {0.20f, 0.09f, 0.22f}, bottom = {0.34f, 0.16f, 0.12f}, light = {0.95f, 0.66f, 0.42f};
  struct Disc {
    float x, y, radius, strength;
  };
  const Disc discs[] = {{0.20f, 0.70f, 0.10f, 0.18f}, {0.45f, 0.25f, 0.07f, 0.12f}, {0.80f, 0.60f, 0.13f, 0.14f},
                        {1.10f, 0.30f, 0.09f, 0.16f}, {1.28f, 0.78f, 0.11f, 0.12f}, {0.62f, 0.85f, 0.06f, 0.14f},
                        {0.98f, 0.12f, 0.05f, 0.10f}};
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      float u = AspectX(x, *picture), v = UnitY(y, *picture);
      Colour c = Mix(top, bottom, SmoothStep(0, 1, v));
      for (const Disc& disc : discs) {
        float edge = std::hypot(u - disc.x, v - disc.y) - disc.radius;
        // The edge value is negative inside the disc, so the full strength applies from 0.02
        // inside the rim and nothing from 0.02 outside it. Overlapping discs add up, each mixed
        // over the last.
        c = Mix(c, light, disc.strength * (1 - SmoothStep(-0.02f, 0.02f, edge)));
      }
      picture->Set(x, y, c);
    }
  }
}

void PaintGreenWaves(Picture* picture) {
  const Colour deep = {0.03f, 0.12f, 0.10f}, crest = {0.09f, 0.27f, 0.21f};
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      float u = AspectX(x, *picture), v = UnitY(y, *picture);
      // The v term alone gives three and a half waves from top to bottom; the two sines of u bend
      // them sideways.
      float wave = std::sin((v * 7 + 0.35f * std::sin(u * 4.1f) + 0.15f * std::sin(u * 9.3f + 1)) * kPi);
      float shade = 0.5f + 0.5f * wave;
      Colour c = Mix(deep, crest, 0.35f + 0.45f * shade * shade);
      picture->Set(x, y, Mix(c, deep, 0.6f * SmoothStep(0.3f, 1.1f, std::hypot(u - 0.7f, v - 0.5f))));
    }
  }
}

void PaintSlateLattice(Picture* picture) {
  const Colour slate = {0.16f, 0.18f, 0.22f}, dark = {0.07f, 0.08f, 0.11f}, line = {0.26f, 0.29f, 0.35f};
  const float spacing = 64;
  for (int y = 0; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; ++x) {
      float u = AspectX(x, *picture), v = UnitY(y, *picture);
      Colour c = Mix(slate, dark, SmoothStep(0.2f, 1.0f, std::hypot(u - 0.7f, v - 0.45f)));
      // Distance to the nearest line of two diagonal families, in pixels.
      float a = std::fmod(float(x + y) + 0.5f, spacing), b = std::fmod(float(x - y + 4096) + 0.5f, spacing);
      // A step in x + y or x - y is 1 / sqrt(2) pixel across the line: a = 60.5 is 3.5 steps from
      // the next line, about 2.5 pixels. The 4096 added above is a multiple of the spacing, so it
      // moves no line, and it keeps fmod's argument positive where y exceeds x.
      float d = std::fmin(std::fmin(a, spacing - a), std::fmin(b, spacing - b)) / std::sqrt(2.0f);
      picture->Set(x, y, Mix(c, line, 0.45f * LineCoverage(d, 1.5f)));
    }
  }
}

}  // namespace

void PaintBackground(int number, Picture* picture) {
  switch (number) {
    case 1: PaintNightGlow(picture); break;
    case 2: PaintDuskDiscs(picture); break;
    case 3: PaintGreenWaves(picture); break;
    // Numbers outside 1-3 all get the lattice, so no call leaves the picture unpainted.
    default: PaintSlateLattice(picture); break;
  }
}
