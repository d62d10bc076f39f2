#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Name of the file of the options that the game's additions bring, beside settings.dat
// (which keeps its own record and bytes).
constexpr const char kAdditionOptionsFileName[] = "options.txt";
// The largest options file read; a bigger one is not ours and gives the defaults.
constexpr size_t kMaxAdditionOptionsFileBytes = 64 * 1024;

// A window's place on the desktop, in screen pixels; not remembered until the player has
// had a window.
struct WindowPlacement {
  bool remembered = false;
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;   // 1..kMaxWindowExtent when remembered
  int32_t height = 0;
};
// The widest and tallest window, and the farthest position from the origin, taken.
constexpr int32_t kMaxWindowExtent = 32767;

// The options of the additions. Each field's initial value is its default, which keeps
// the game's original behaviour.
struct AdditionOptions {
  bool pauseOnFocusLoss = false;  // pause when the window is minimised or loses the focus
  WindowPlacement window;         // the window's size and position when it was last closed
};

// The file is text, one "key=value" line per option (LF or CR LF; spaces around the key and
// the value are ignored; empty lines and lines starting with '#' are comments). A line
// with a key the game does not know is ignored, so an older game reads a newer one's file;
// a value that is not one its option takes leaves that option at its default; a key given
// twice takes its last value.

// The text of `options`: a comment line, then one line per option in the table's order.
std::string EncodeAdditionOptions(const AdditionOptions& options);
// Reads the file's bytes over the defaults: every option the bytes do not set right keeps
// its default. Bytes longer than kMaxAdditionOptionsFileBytes, or holding a zero byte,
// are not an options file: all the defaults.
AdditionOptions DecodeAdditionOptions(const uint8_t* bytes, size_t length);
// The options stored at `path`; the defaults when the file is missing or cannot be read.
AdditionOptions LoadAdditionOptions(const char* path);
// The text of `options` followed by the lines of `previous` (the file's `length` bytes as
// they were; none when null) whose key the game does not know, as they stood, in their
// order: what a newer game or the player stored there survives a write by this one.
// Comments, lines without a key and the known keys' old values go. Bytes that are not an
// options file (as DecodeAdditionOptions judges) keep nothing, and the kept lines stop
// where the text would outgrow kMaxAdditionOptionsFileBytes.
std::string EncodeAdditionOptionsKeeping(const AdditionOptions& options, const uint8_t* previous, size_t length);
// Writes `options` to `path` with the unknown keys of the file there
// (EncodeAdditionOptionsKeeping), replacing it atomically and durably (WriteFileAtomically);
// false when that fails.
bool SaveAdditionOptions(const char* path, const AdditionOptions& options);
