#pragma once
// Inside the platform layer: the system's half of the data folder search
// (data_directory.cpp), defined in each system's platform_files.cpp.
#include <string>

// True when the UTF-8 `path` names an existing folder.
bool IsExistingDirectory(const char* path);
// The UTF-8 `path` made absolute, without "." and ".." and with '/' between its parts;
// empty when the system cannot make it so (on some systems: when it does not exist).
std::string CanonicalPath(const std::string& path);
