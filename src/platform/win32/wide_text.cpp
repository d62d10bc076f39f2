/*
 * Converts text between UTF-8 and the wide strings of Win32. Both widening functions go through
 * Widen and differ in their flags: 0 lets bad bytes be replaced, MB_ERR_INVALID_CHARS refuses
 * them.
 */
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <algorithm>

namespace {

// Converts `length` bytes (no terminator needed); false when `flags` refuse the input.
bool Widen(const char* text, int length, DWORD flags, std::wstring* wide) {
  wide->clear();
  // MultiByteToWideChar fails on a length of 0, so empty text has to succeed here.
  if (length == 0) return true;
  // This call only measures; the second one fills the string sized to that count.
  int count = MultiByteToWideChar(CP_UTF8, flags, text, length, nullptr, 0);
  if (count <= 0) return false;
  wide->resize(static_cast<size_t>(count));
  return MultiByteToWideChar(CP_UTF8, flags, text, length, &(*wide)[0], count) == count;
}

int Length(const char* text) { return static_cast<int>(std::min<size_t>(strlen(text), 0x7FFFFFFF)); }

}  // namespace

std::wstring WideFromUtf8(const char* text) {
  std::wstring wide;
  if (text) Widen(text, Length(text), 0, &wide);
  return wide;
}

bool WidePathFromUtf8(const char* path, std::wstring* wide) {
  wide->clear();
  if (!path || !Widen(path, Length(path), MB_ERR_INVALID_CHARS, wide)) return false;
  std::replace(wide->begin(), wide->end(), L'/', L'\\');
  return true;
}

bool Utf8FromWide(const wchar_t* text, bool slashes, char* out, int size) {
  if (size <= 0) return false;
  out[0] = '\0';
  // With the terminator counted in, so the result is terminated as written.
  int written = WideCharToMultiByte(CP_UTF8, 0, text, -1, out, size, nullptr, nullptr);
  if (written <= 0) {
    // A failed conversion may have left part of the text in the buffer.
    out[0] = '\0';
    return false;
  }
  // In UTF-8 the byte of '\' never occurs inside a longer character, so replacing byte by byte is
  // enough.
  if (slashes) std::replace(out, out + written, '\\', '/');
  return true;
}
