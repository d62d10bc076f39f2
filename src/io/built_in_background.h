#pragma once
#include <cstddef>

// The game's own background pictures, "textures/back1.jpg" to "textures/back4.jpg" in its
// data folder.
constexpr int kBuiltInBackgroundCount = 4;
// Room for a built-in picture's name with its terminating zero.
constexpr size_t kBuiltInBackgroundNameSize = sizeof "textures/backN.jpg";

// The data file name of built-in background `number` (1..4), "textures/backN.jpg";
// false, leaving `out` empty, for any other number.
bool BuiltInBackgroundName(int number, char* out, size_t size);

// The path of the picture to show for the background path `stored` of the settings, into
// `out` of `size` bytes: `stored` itself, unless it is gone (`storedExists` false) and
// ends in a built-in picture's name ("textures" and "backN.jpg", after '/' or '\\' or at
// the start): then the game's folder has been moved or renamed since the path was stored,
// and the same picture in `dataDirectory` (ending in '/') is shown. That one is written
// only when it fits; `stored` is never changed, so the settings keep their bytes.
void BackgroundToShow(const char* stored, bool storedExists, const char* dataDirectory, char* out, size_t size);
