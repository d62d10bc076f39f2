#pragma once
// Inside the Win32 side only: the game speaks UTF-8 with '/' in paths, the Win32 API
// takes wide strings with '\'.
#include <string>

// `text` as a wide string for display; null gives "", bytes that are not UTF-8 show as
// U+FFFD.
std::wstring WideFromUtf8(const char* text);
// UTF-8 `path` as a wide path with '\' separators into `wide`; false for null and for
// bytes that are not UTF-8, which would otherwise name some other file.
bool WidePathFromUtf8(const char* path, std::wstring* wide);
// Wide `text` as zero-terminated UTF-8 into `out` of `size` bytes, with every '\' turned
// into '/' when `slashes` is set; false, with `out` empty, when it does not fit.
bool Utf8FromWide(const wchar_t* text, bool slashes, char* out, int size);
