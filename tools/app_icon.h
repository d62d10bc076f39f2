#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The sizes of the desktop icon, in pixels.
constexpr int kAppIconSizes[] = {48, 64, 128, 256};

// The desktop icon at `size` x `size` (at most the logo texture's size): the logo's gold
// plate with its engraved Q, cut to a rounded square with transparent corners, as 8-bit
// RGBA rows top row first in `rgba`. False when the font cannot be read or the size is
// out of range.
bool PaintAppIcon(const std::string& fontDir, int size, std::vector<uint8_t>* rgba);
