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

// Opens a resizable top-level window with a current double-buffered RGBA OpenGL
// compatibility context (24 colour bits, 32 depth bits or the closest the system offers).
// Returns null when there is no display or no usable context; one line on stderr says why.
PlatformWindow* PlatformCreateWindow(const char* title, int width, int height);
// Makes no context current, deletes the context and closes the window.
void PlatformDestroyWindow(PlatformWindow* window);
// Takes the next waiting event; false when none is waiting.
bool PlatformPollEvent(PlatformWindow* window, PlatformEvent* event);
// Shows the frame just drawn; paces the loop at about the display's refresh rate.
void PlatformSwapBuffers(PlatformWindow* window);
void PlatformGetClientSize(PlatformWindow* window, int* width, int* height);

// ---- Clock -----------------------------------------------------------------------------

// Milliseconds since an arbitrary start, wrapping at 2^32.
uint32_t PlatformMilliseconds();
// Tests replace the clock to step frames at exact rates; null restores the real one.
using PlatformClock = uint32_t (*)();
void PlatformOverrideClock(PlatformClock clock);

// ---- Process ---------------------------------------------------------------------------

// Directory of the running executable, ending in '/'; empty when it cannot be found.
// The returned text lives for the whole process.
const char* PlatformProgramDirectory();
// Takes the per-user single-instance lock `name`; false when another process holds it.
// The system releases it when the process ends, however it ends.
bool PlatformAcquireInstanceLock(const char* name);

// ---- Sound and messages ----------------------------------------------------------------

// Starts playing a .wav file and returns at once; a new sound cuts off the one playing.
// A missing file or an absent audio device is silent.
void PlatformPlaySound(const char* path);
// A modal message box with one OK button and no icon, owned by no window.
void PlatformMessageBox(const char* text, const char* caption);
