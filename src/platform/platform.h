#pragma once
// Every service of the operating system that the game uses, and nothing else: the game
// never includes SDL or GTK. One implementation per system lives beside this header.
#include <climits>
#include <cstdint>

// ---- Window, OpenGL context and events -------------------------------------------------

struct PlatformWindow;  // opaque; owned by the caller of PlatformCreateWindow

enum class PlatformEventType { MouseMove, LeftDown, LeftUp, RightDown, RightUp, KeyDown, Resized, CloseRequested };

// The keys the game tells apart, the same on every system. Digits are those of the main
// row and of the keypad, told by their place on the keyboard whatever its layout. The
// keypad's digits need Num Lock on; without it its 8, 2, 4 and 6 are the arrows, its '.'
// is Delete, and its other keys (Home, End, the page keys, Insert, the middle key) are
// Other. Letters are those of the layout. Digit1..Digit9 follow Digit0, and B..Z follow
// A: PlatformDigitKey and PlatformLetterKey name them.
enum class PlatformKey : uint8_t { Other, Left, Right, Up, Down, Delete, Backspace, Escape, F1, Digit0, A = Digit0 + 10 };
constexpr PlatformKey PlatformDigitKey(int digit) { return PlatformKey(int(PlatformKey::Digit0) + digit); }
constexpr PlatformKey PlatformLetterKey(char lowerCase) { return PlatformKey(int(PlatformKey::A) + (lowerCase - 'a')); }
constexpr bool PlatformIsDigitKey(PlatformKey key) { return key >= PlatformKey::Digit0 && key < PlatformKey::A; }

// Bits of a KeyDown's modifiers: the keys held with it (either of a pair, and on
// Windows AltGr as Ctrl with Alt).
constexpr int kPlatformShift = 1;
constexpr int kPlatformCtrl = 2;
constexpr int kPlatformAlt = 4;

// What the keyboard's layout types with the main row's keys 1 to 9 alone: digits (most
// layouts), or other characters, the digits then needing Shift (French AZERTY).
enum class PlatformNumberRow : uint8_t { Digits, DigitsWithShift };

struct PlatformEvent {
  PlatformEventType type;
  int x, y;           // client pixels, top-left origin (mouse events)
  int width, height;  // new client size (Resized)
  PlatformKey key;    // KeyDown: the key pressed
  int modifiers;      // KeyDown: kPlatformShift, kPlatformCtrl, kPlatformAlt held with it
  bool repeat;        // KeyDown: the system repeats a key held down
  // KeyDown of a digit key: the main row of the layout in use when it came (always Digits
  // under Wayland, whose keyboard map only SDL holds); Digits for the other keys.
  PlatformNumberRow numberRow;
};

// Size of the window when the caller passes a width or height of 0 or less.
constexpr int kPlatformDefaultWindowWidth = 1024;
constexpr int kPlatformDefaultWindowHeight = 768;

// Opens a resizable top-level window, its client area `width` x `height`, with a current
// double-buffered RGBA OpenGL compatibility context (24 colour bits, 32 depth bits or the
// closest the system offers) and asks for vsync. The size is meant at 100 %: it is scaled
// to the display's scale and shrunk, keeping its shape, to the work area (the desktop less
// its taskbar or panels), the window's frame included, and the window is placed inside it.
// On Windows the scale is the monitor's DPI, and a move to a monitor of another scale
// resizes the window as the system suggests. On Linux under X it is GDK_SCALE, else the
// Xft.dpi resource, else 100 %, on the display SDL opens the window on; under Wayland the
// compositor scales the window itself. Where the work area is not known (SDL cannot say)
// the window keeps the size asked for. Returns
// null when there is no real display (also under SDL's offscreen or dummy video drivers)
// or no usable context; one line on stderr says why. On Linux only the displays that
// DISPLAY and WAYLAND_DISPLAY name are tried (unless SDL_VIDEODRIVER names a driver): one
// that cannot be reached is named in that line, after the X library's own line with the
// server's reason when the server refused the connection.
PlatformWindow* PlatformCreateWindow(const char* title, int width, int height);
// Makes no context current, deletes the context and closes the window; null is ignored.
void PlatformDestroyWindow(PlatformWindow* window);
// Takes the next waiting event that the game handles; false when none is waiting.
// Resized carries the new drawable size (none comes for the size at creation: ask
// PlatformGetClientSize); CloseRequested also comes for SIGINT and SIGTERM. KeyDown comes
// only while the window has the keyboard focus, for every key pressed and every repeat of
// a key held down; keys pressed while a system dialog of this process is open (file,
// print, message box) never come, not even once it is closed.
bool PlatformPollEvent(PlatformWindow* window, PlatformEvent* event);
// Waits until an event that the game handles is waiting and takes it as PlatformPollEvent
// does, returning as soon as it arrives; false when `timeoutMilliseconds` passed first (0
// or less only looks). What else the system delivers meanwhile is handled on the way and
// does not end the wait early. When the system cannot wait it returns false at once, as if
// the time had run out, so a caller that draws a frame then goes on at its frame rate.
// A null window (there is none without a display) has no events: false once the time
// has passed.
bool PlatformWaitEvent(PlatformWindow* window, int timeoutMilliseconds, PlatformEvent* event);
// For the test suite only: set to "1", PlatformWaitEvent never waits and only looks, so
// the game draws every frame at the display's rate, as it does while something moves;
// tests compare that with the game as players run it. Players never set it.
constexpr const char kPlatformTestNoWaitingVariable[] = "QUORIX_TEST_NO_WAITING";
// Shows the frame just drawn. Where vsync does not pace the swap it sleeps, so the loop
// holds about the display's refresh rate (60 Hz when the system does not say).
void PlatformSwapBuffers(PlatformWindow* window);
// A part of the window's drawable, GL's way up: columns x to x + width - 1, rows y to
// y + height - 1 from the bottom.
struct PlatformRect {
  int x = 0, y = 0, width = 0, height = 0;
};
// Shows only `parts` of the frame just drawn and leaves the back buffer as it is, so that
// the next frame can be drawn over this one; paced as PlatformSwapBuffers. False, showing
// nothing and not pacing, where the system cannot show a part (always on Windows; on Linux
// without GLX_MESA_copy_sub_buffer, as with EGL), for a null window, and when the window was
// shown, uncovered or resized since the last PlatformSwapBuffers: the caller then swaps the
// whole frame, which the back buffer holds.
bool PlatformShowParts(PlatformWindow* window, const PlatformRect* parts, int count);
// The rate PlatformSwapBuffers holds the loop to, in frames a second: the display's
// refresh rate, or 60 when the system does not say (and for a null window).
int PlatformRefreshRate(PlatformWindow* window);
// The drawable size in pixels, the same units as the mouse events.
void PlatformGetClientSize(PlatformWindow* window, int* width, int* height);
// Restores the window when it is minimised or maximised and raises it; null is ignored.
void PlatformPresentWindow(PlatformWindow* window);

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
// it already. The system releases it when the process ends, however it ends. Its place
// depends on the user id alone (/run/user/<uid> when that is the user's own folder, else
// /tmp/<name>-<uid>.lock), never on the environment, except for the test override below.
bool PlatformAcquireInstanceLock(const char* name);
// For the test suite only: when this variable names an absolute folder that belongs to
// the user and that only they can write, the locks live there instead, so that a test's
// game never meets a game the user is playing. Players never set it.
constexpr const char kPlatformTestLockDirectoryVariable[] = "QUORIX_TEST_LOCK_DIRECTORY";

// ---- Data and player files -------------------------------------------------------------

// Room for any path this system's file calls take, in UTF-8 with the terminating zero, so
// that every folder the system accepts fits the game's path buffers: PATH_MAX bytes on
// Linux; on Windows, where the programs do not declare themselves aware of long paths,
// MAX_PATH UTF-16 units, each at most 3 bytes in UTF-8 (a surrogate pair is 4 bytes for
// two units).
#ifdef _WIN32
constexpr int kPlatformMaxPathUnits = 260;  // MAX_PATH, with the terminating zero
constexpr int kPlatformPathSize = 3 * kPlatformMaxPathUnits + 1;
#else
constexpr int kPlatformPathSize = PATH_MAX;
#endif
// Where the game's data files (models/, textures/, sounds/) are for a game whose program
// directory is `programDirectory` (ending in '/'): that folder itself when it holds a
// `models` folder (a build tree or a portable copy), else the install layout's data folder
// (../share/quorix/ from the program directory, canonical) when that holds one, else the
// program directory again. Writes it, ending in '/', into `out` of `size` bytes; false,
// leaving `out` empty, when `programDirectory` is null or empty or the result does not fit.
bool PlatformFindDataDirectory(const char* programDirectory, char* out, int size);
// PlatformFindDataDirectory of PlatformProgramDirectory(), found once; empty when that
// fails. The returned text lives for the whole process.
const char* PlatformDataDirectory();
// True when this process may create and replace files whose names have up to
// `longestName` characters in the existing folder `directory`. On Windows such a file's
// whole path must also stay below MAX_PATH characters, which the game's paths are held to.
bool PlatformCanWriteDirectory(const char* directory, int longestName);
// True when `path` names a file or folder that this process can see; a link counts as
// what it leads to on Linux, as itself on Windows. Nothing is opened. False for null, ""
// and a path that is not valid on this system.
bool PlatformPathExists(const char* path);
// The per-user folders of an installed game; on Windows all three are %APPDATA%\Quorix\.
enum class PlatformUserFolder {
  Config,  // $XDG_CONFIG_HOME/quorix/, by default ~/.config/quorix/
  State,   // $XDG_STATE_HOME/quorix/, by default ~/.local/state/quorix/
  Data,    // $XDG_DATA_HOME/quorix/, by default ~/.local/share/quorix/
};
// Writes the folder's path, ending in '/', into `out` of `size` bytes without creating it.
// A variable that is unset, empty or not absolute counts as unset; false, leaving `out`
// empty, when neither it nor $HOME gives an absolute path or the path does not fit.
bool PlatformUserFolderPath(PlatformUserFolder folder, char* out, int size);
// Creates the folder `directory` and its missing parents, each new one with mode 0700;
// folders that exist are left as they are. True when it is a folder afterwards.
bool PlatformCreatePrivateDirectory(const char* directory);

// ---- Sound and messages ----------------------------------------------------------------

// Starts playing a .wav file and returns at once; a new sound cuts off the one playing.
// A missing or damaged file, anything but a regular file (never waited on) or one above
// 16 MB, and an absent audio device are silent, on stderr too (ALSA's own error lines are
// dropped); null or "" only stops the sound.
// The audio system starts at the first call.
void PlatformPlaySound(const char* path);
// A modal message box with one OK button and no icon, owned by no window; returns when
// the user dismisses it. GTK's dialog, else SDL's, else a line on stderr.
void PlatformMessageBox(const char* text, const char* caption);

// ---- File dialogs ----------------------------------------------------------------------

// What a file dialog offers. `filter` is written as the game's filter strings are:
// label|patterns pairs ending in "||", patterns separated by ';', for example
// "Saved puzzles (*.qrx)|*.qrx|All Files (*.*)|*.*||"; patterns ignore case and "*.*" is
// every file. `defaultExtension` (no dot, may be null) is appended with a dot when the
// chosen name has no extension (an open dialog leaves a name alone that names an existing
// file). `initialName` (may be null or empty) is the name a save dialog starts with, or a
// full path whose folder either dialog shows (a save dialog offers its name, an open one
// selects the file); without a path both start in the current folder.
struct PlatformFileDialog {
  const char* filter;
  const char* defaultExtension;
  const char* initialName;
};

// Modal open and save dialogs, transient for `owner`'s window (may be null: then kept
// above all windows). True when the player confirms, with the chosen full path, as the
// file system names it, in `path` of `size` bytes; false when they cancel, when the path
// does not fit (never cut short; one line on stderr), or when no dialog can be shown (one
// line on stderr). Neither asks before an existing file is replaced, nor checks that it
// exists. While a dialog is open the caller's loop does not run; clicks on the owner then
// are dropped. GTK starts with the first dialog.
bool PlatformOpenFileDialog(PlatformWindow* owner, const PlatformFileDialog& dialog, char* path, int size);
bool PlatformSaveFileDialog(PlatformWindow* owner, const PlatformFileDialog& dialog, char* path, int size);

// ---- Printing --------------------------------------------------------------------------

// A font a printed page asks for: `family`, or `fallbackFamily` when the system has no
// font of that family; `height` is the character height (the em, without leading) in
// twips; `weight` 400 is normal and 700 bold.
struct PlatformPrintFont {
  const char* family;
  const char* fallbackFamily;
  int height;
  int weight;
  bool italic;
};

// A page to draw on, measured in twips (1/1440 inch): x grows to the right, y grows upward,
// and the origin is the top-left corner of the printable area, so the page lies at y <= 0.
// Rectangles are given by their left, top, right and bottom edges (top > bottom). Text is
// one line of black glyphs; without either family of its font, the system's nearest font.
struct PlatformPageCanvas {
  void* context;  // the implementation's own, passed back to every call
  // Fills the rectangle white, then outlines it with a solid black pen `penWidth` wide,
  // centred on the edges.
  void (*rectangle)(void* context, int left, int top, int right, int bottom, int penWidth);
  // Writes `text` centred horizontally on its advance and vertically on its line height in
  // the rectangle.
  void (*textCentred)(void* context, const PlatformPrintFont& font, const char* text, int left,
                      int top, int right, int bottom);
  // Writes `text` with the top-left corner of its line at (x, y).
  void (*textAt)(void* context, const PlatformPrintFont& font, const char* text, int x, int y);
};

// Draws one page on `canvas`, whose printable area is `width` x `height` twips.
using PlatformDrawPage = void (*)(void* user, const PlatformPageCanvas& canvas, int width, int height);

// A one-page print job: the name the print queue shows, and who draws the page.
struct PlatformPrintJob {
  const char* documentName;
  PlatformDrawPage drawPage;
  void* user;  // passed to drawPage
};

enum class PlatformPrintResult { Printed, Cancelled, Failed };

// Runs the system's modal print dialog (GTK's, with its "Print to File" to PDF and
// PostScript, and without a preview) and, when confirmed, prints one page in portrait
// orientation, whatever orientation, page range or sheets the player chose. drawPage gets
// the printable area as the dialog's page setup gives it, before portrait is forced. Cancelled when the player cancels; Failed
// when GTK cannot start (one line on stderr) or the job fails (after a box captioned
// "Error" with GTK's error text). `owner` is the game's window; the dialog is modal but
// not tied to it, and clicks on it meanwhile are dropped. The caller's loop does not run
// meanwhile.
PlatformPrintResult PlatformPrintOnePage(PlatformWindow* owner, const PlatformPrintJob& job);
