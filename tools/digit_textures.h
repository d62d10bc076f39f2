#pragma once
#include <string>

#include "picture.h"

constexpr int kDigitTextureSize = 128;

// Paints the piece face of `digit` (0 is the blank face, 1-9) in number set 0 (a bold
// sans digit on a white tile) or 1 (a serif digit on an ivory tile with a frame line),
// using the fonts of `fontDir`. False when the font cannot be used.
bool PaintDigitTexture(const std::string& fontDir, int digit, int numberSet, Picture* picture);
