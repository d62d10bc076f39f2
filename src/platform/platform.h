#pragma once
// Every service of the operating system that the game uses, and nothing else: the game
// never includes SDL or GTK. One implementation per system lives beside this header.
#include <cstdint>

// ---- Window, OpenGL context and events -------------------------------------------------

struct PlatformWindow;  // opaque; owned by the caller of PlatformCreateWindow

enum class PlatformEventType { MouseMove, LeftDown, LeftUp, RightDown, RightUp, Resized, CloseRequested };

struct PlatformEvent {
  PlatformEventType type;
  int x, y;           // client pixels, top-left origin (mouse events)
  int width, height;  // new client size (Resized)
};

// Size of the window when the caller passes a width or height of 0 or less.
constexpr int kPlatformDefaultWindowWidth = 1024;
constexpr int kPlatformDefaultWindowHeight = 768;

// Opens a resizable top-level window with a current double-buffered RGBA OpenGL
// compatibility context (24 colour bits, 32 depth bits or the closest the system offers)
// and asks for vsync. Returns null when there is no real display (also under SDL's
// offscreen or dummy video drivers) or no usable context; one line on stderr says why.
PlatformWindow* PlatformCreateWindow(const char* title, int width, int height);
// Makes no context current, deletes the context and closes the window; null is ignored.
void PlatformDestroyWindow(PlatformWindow* window);
// Takes the next waiting event that the game handles; false when none is waiting.
// Resized carries the new drawable size (none comes for the size at creation: ask
// PlatformGetClientSize); CloseRequested also comes for SIGINT and SIGTERM.
bool PlatformPollEvent(PlatformWindow* window, PlatformEvent* event);
// Shows the frame just drawn. Where vsync does not pace the swap it sleeps, so the loop
// holds about the display's refresh rate (60 Hz when the system does not say).
void PlatformSwapBuffers(PlatformWindow* window);
// The drawable size in pixels, the same units as the mouse events.
void PlatformGetClientSize(PlatformWindow* window, int* width, int* height);

// ---- Clock -----------------------------------------------------------------------------

// Milliseconds since the first call (0 then), wrapping at 2^32.
uint32_t PlatformMilliseconds();
// Tests replace the clock to step frames at exact rates; null restores the real one.
using PlatformClock = uint32_t (*)();
void PlatformOverrideClock(PlatformClock clock);
// Milliseconds from `previous` to `now` of PlatformMilliseconds, right across the wrap at
// 2^32; a step that goes backwards (a clock set back) counts as 0.
uint32_t PlatformMillisecondsStep(uint32_t previous, uint32_t now);

// ---- Process ---------------------------------------------------------------------------

// Directory of the running executable, ending in '/', at most 511 characters; empty when
// it cannot be found or is longer. The returned text lives for the whole process.
const char* PlatformProgramDirectory();
// Takes the per-user single-instance lock `name` (letters, digits, '-', '_', '.'); false
// when another process holds it or it cannot be taken. True again when this process holds
// it already. The system releases it when the process ends, however it ends.
bool PlatformAcquireInstanceLock(const char* name);

// ---- Sound and messages ----------------------------------------------------------------

// Starts playing a .wav file and returns at once; a new sound cuts off the one playing.
// A missing or damaged file, anything but a regular file (never waited on) or one above
// 16 MB, and an absent audio device are silent; null or "" only stops the sound.
// The audio system starts at the first call.
void PlatformPlaySound(const char* path);
// A modal message box with one OK button and no icon, owned by no window; returns when
// the user dismisses it. GTK's dialog, else SDL's, else a line on stderr.
void PlatformMessageBox(const char* text, const char* caption);

// ---- File dialogs ----------------------------------------------------------------------

// What a file dialog offers. `filter` is written as the game's filter strings are:
// label|patterns pairs ending in "||", patterns separated by ';', for example
// "Saved puzzles (*.qrx)|*.qrx|All Files (*.*)|*.*||". `defaultExtension` (no dot, may be
// null) is appended with a dot when the chosen name has no extension; `initialName` (may
// be null or empty) is the name, or the full path, the dialog starts with.
struct PlatformFileDialog {
  const char* filter;
  const char* defaultExtension;
  const char* initialName;
};

// Modal open and save dialogs, transient for `owner` (may be null). True when the player
// confirms, with the chosen full path (UTF-8) in `path` of `size` bytes; false when they
// cancel, when the path does not fit, or when no dialog can be shown (one line on stderr
// then). Neither asks before an existing file is replaced, nor checks that it exists.
// While a dialog is open the caller's loop does not run.
bool PlatformOpenFileDialog(PlatformWindow* owner, const PlatformFileDialog& dialog, char* path, int size);
bool PlatformSaveFileDialog(PlatformWindow* owner, const PlatformFileDialog& dialog, char* path, int size);
