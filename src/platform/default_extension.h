#pragma once
// Inside the platform layer: the extension a file dialog adds to a name typed without one.
#include <string>

// `path` with "." and `extension` appended when its last component has no extension of
// its own (no '.' after its first character, so ".hidden" has none and "notes." has one).
// Unchanged when `extension` is null or empty, or when `path` ends in '/'.
std::string WithDefaultExtension(const std::string& path, const char* extension);
