#pragma once
#include "model_3ds_writer.h"

// Texture files of the logo's materials, in the textures folder.
constexpr const char* kLogoPlateTexture = "logo_plate.jpg";
constexpr const char* kLogoTilesTexture = "logo_tiles.jpg";

// Logo tiles hold the digits of this magic square, row by row from the top.
constexpr int kLogoDigits[9] = {2, 7, 6, 9, 5, 1, 4, 3, 8};

// The main-menu emblem: a rounded gold plate carrying a raised 3 x 3 block of digit tiles,
// about 2.3 units square, standing on z = 0 (it rises from its origin, which the menu
// places just above the maker's name) and centred on the vertical axis it turns about.
Model3dsScene BuildLogoModel();
