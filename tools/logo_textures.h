#pragma once
#include <string>

#include "picture.h"

constexpr int kLogoTextureSize = 256;

// The logo's tile picture: 3 x 3 cells, each a tinted tile with one digit of the logo's
// square (corner and centre cells red, the others blue, as on the board).
bool PaintLogoTiles(const std::string& fontDir, Picture* picture);
// The logo's plate: brushed gold with a large engraved Q that shows on its back.
bool PaintLogoPlate(const std::string& fontDir, Picture* picture);
