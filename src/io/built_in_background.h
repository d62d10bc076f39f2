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

// The background path the settings store for built-in picture `number` (1..4) in
// `dataDirectory` (ending in '/'), into `out` of `size` bytes: its full path, or, when that
// does not fit (a data folder deeper than the settings' field takes), its name alone, which
// BackgroundToShow finds in the data folder. False, leaving `out` empty, for any other
// number.
bool BuiltInBackgroundPath(int number, const char* dataDirectory, char* out, size_t size);

// The path of the picture to show for the background path `stored` of the settings, into
// `out` of `size` bytes: `stored` itself, unless it is a built-in picture's name alone, or
// it is gone (`storedExists` false) and ends in such a name ("textures" and "backN.jpg",
// after '/' or '\\' or at the start): then the game's folder has been moved or renamed
// since the path was stored, or was too deep to store it whole, and the same picture in
// `dataDirectory` (ending in '/') is shown. That one is written only when it fits; `stored`
// is never changed, so the settings keep their bytes.
void BackgroundToShow(const char* stored, bool storedExists, const char* dataDirectory, char* out, size_t size);
