#include <SDL.h>

#include <cerrno>  // program_invocation_short_name
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/desktop_scale.h"
#include "platform/first_window_size.h"
#include "platform/frame_pacing.h"
#include "platform/linux/glx_part_copy.h"
#include "platform/input_wait.h"
#include "platform/linux/sdl_window.h"
#include "platform/linux/x11_display.h"
#include "platform/linux/x11_number_row.h"
#include "platform/platform.h"

struct PlatformWindow {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  Uint32 windowId = 0;
  FramePacing pacing;
  GlxPartCopy partCopy;
  // Shown, uncovered or resized since the last swap: only a whole frame repaints it.
  bool wholeFrameOwed = true;
};

namespace {

// Window formats from the one the scene wants down to whatever the system has: X11 picks
// the visual when the window is made, so each try needs its own window.
struct GlFormat {
  int colourBits;  // per channel, red = green = blue; 0 leaves SDL's defaults
  int depthBits;
};
constexpr GlFormat kFormats[] = {{8, 32}, {8, 24}, {8, 16}, {5, 16}, {0, 0}};

void ReportFailure(const char* what) {
  std::fprintf(stderr, "%s: %s: %s\n", program_invocation_short_name, what, SDL_GetError());
}

// Drivers that show nobody anything, chosen by hand in SDL_VIDEODRIVER: the game must not
// run invisibly there.
bool IsHeadlessDriver(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] ? value : nullptr;
}

// Starts SDL's video on the displays the environment names, or on the driver chosen by
// hand in SDL_VIDEODRIVER. Left to itself SDL would go on down its list when the named
// display fails (an X server at its limit of clients, say) and end on its offscreen
// driver; without a display named it would probe its way there, and the Wayland client
// library would print its own complaints on the way. False, with one line on stderr,
// when it does not start; the X library may have printed the server's reason before.
bool StartVideo() {
  const char* byHand = Variable("SDL_VIDEODRIVER");
  const char* x11 = Variable("DISPLAY");
  const char* wayland = Variable("WAYLAND_DISPLAY");
  if (!byHand) {
    if (!x11 && !wayland) {
      std::fprintf(stderr, "%s: cannot open a window: no display (DISPLAY and WAYLAND_DISPLAY are not set)\n",
                   program_invocation_short_name);
      return false;
    }
    // In SDL's own order of preference.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
  // SDL's own text for a driver that did not start gives no reason, and is not always text.
  const char* self = program_invocation_short_name;
  if (byHand)
    std::fprintf(stderr, "%s: cannot open a window: SDL video driver \"%s\" did not start\n", self, byHand);
  else if (x11 && wayland)
    std::fprintf(stderr,
                 "%s: cannot open a window: cannot connect to the X display \"%s\" nor to the Wayland display \"%s\"\n",
                 self, x11, wayland);
  else if (x11)
    std::fprintf(stderr, "%s: cannot open a window: cannot connect to the X display \"%s\"\n", self, x11);
  else
    std::fprintf(stderr, "%s: cannot open a window: cannot connect to the Wayland display \"%s\"\n", self, wayland);
  return false;
}

void RequestFormat(const GlFormat& format) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  if (format.colourBits > 0) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.colourBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.colourBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.colourBits);
    SDL_GL_SetAttribute(SDL_GL_BUFFER_SIZE, format.colourBits * 3);
  }
  if (format.depthBits > 0) SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depthBits);
}

bool OpenWithFormat(PlatformWindow* w, const char* title, int width, int height,
                    const GlFormat& format) {
  RequestFormat(format);
  w->window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!w->window) return false;
  w->context = SDL_GL_CreateContext(w->window);
  if (w->context && SDL_GL_MakeCurrent(w->window, w->context) == 0) return true;
  if (w->context) SDL_GL_DeleteContext(w->context);
  w->context = nullptr;
  SDL_DestroyWindow(w->window);
  w->window = nullptr;
  return false;
}

// The refresh rate of the window's display; 0 when SDL cannot say.
int RefreshRate(SDL_Window* window) {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) return mode.refresh_rate;
  return 0;
}

// The dots per inch the window is meant at. On X the window is drawn pixel for pixel, so
// it follows what the desktop asks of X windows (see DesktopScaleDpi); the physical size
// the server reports is not used, as servers often make it up and a television's would
// shrink the window. On Wayland the compositor scales the window itself: 0, unscaled.
int DesktopDpi(SDL_Window* window) {
  if (!X11DisplayOf(window)) return 0;
  return DesktopScaleDpi(Variable("GDK_SCALE"), X11Resource(window, "Xft", "dpi"));
}

// Sizes the window, `width` x `height` meant unscaled, to the desktop's scale in the usable
// bounds of its display (the desktop less its panels), and centres it there within
// `frame`. Left as it is when SDL does not know the bounds; Wayland ignores the position.
void FitToWorkArea(SDL_Window* window, int width, int height, const WindowFrame& frame) {
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_Rect usable;
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
  const ScreenArea placed =
      FirstWindowPlacement(width, height, DesktopDpi(window), {usable.x, usable.y, usable.w, usable.h}, frame);
  SDL_SetWindowSize(window, placed.width, placed.height);
  SDL_SetWindowPosition(window, placed.x, placed.y);
}

// What the window manager drew around the window once it was shown; none without a
// window manager, or where SDL cannot say (Wayland).
WindowFrame FrameOf(SDL_Window* window) {
  WindowFrame frame{};
  if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return {};
  return frame;
}

// Shows the window at its first size: fitted before it is mapped, and fitted again once
// the window manager has framed it, so that neither the frame nor the client area lies
// under a panel or off the screen.
void ShowFitted(SDL_Window* window, int width, int height) {
  FitToWorkArea(window, width, height, {});
  SDL_ShowWindow(window);
  const WindowFrame frame = FrameOf(window);
  if (frame.left || frame.top || frame.right || frame.bottom) FitToWorkArea(window, width, height, frame);
}

bool TranslateWindowEvent(PlatformWindow* w, const SDL_WindowEvent& e, PlatformEvent* out) {
  if (e.windowID != w->windowId) return false;
  switch (e.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESTORED:
      w->wholeFrameOwed = true;
      return false;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      w->wholeFrameOwed = true;
      out->type = PlatformEventType::Resized;
      PlatformGetClientSize(w, &out->width, &out->height);
      return true;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      w->pacing.SetRefreshRate(RefreshRate(w->window));
      return false;
    default:
      return false;
  }
}

bool TranslateButton(const SDL_MouseButtonEvent& e, bool down, PlatformEvent* out) {
  if (e.button == SDL_BUTTON_LEFT)
    out->type = down ? PlatformEventType::LeftDown : PlatformEventType::LeftUp;
  else if (e.button == SDL_BUTTON_RIGHT)
    out->type = down ? PlatformEventType::RightDown : PlatformEventType::RightUp;
  else
    return false;
  out->x = e.x;
  out->y = e.y;
  return true;
}

// The keypad by its place: digits with Num Lock on, else the keys they are marked with
// that the game knows (the arrows on 8, 2, 4 and 6, Delete on '.').
PlatformKey KeypadKeyOf(SDL_Scancode place, bool numLock) {
  if (numLock) {
    if (place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_9) return PlatformDigitKey(1 + place - SDL_SCANCODE_KP_1);
    if (place == SDL_SCANCODE_KP_0) return PlatformKey::Digit0;
    return PlatformKey::Other;
  }
  switch (place) {
    case SDL_SCANCODE_KP_4: return PlatformKey::Left;
    case SDL_SCANCODE_KP_6: return PlatformKey::Right;
    case SDL_SCANCODE_KP_8: return PlatformKey::Up;
    case SDL_SCANCODE_KP_2: return PlatformKey::Down;
    case SDL_SCANCODE_KP_PERIOD: return PlatformKey::Delete;
    default: return PlatformKey::Other;
  }
}

// SDL numbers the keypad's keys 1..9, 0, then '.'.
bool IsKeypadDigitOrPoint(SDL_Scancode place) { return place >= SDL_SCANCODE_KP_1 && place <= SDL_SCANCODE_KP_PERIOD; }

// The main row's digits by their place (scancode), so that every layout's number row
// counts, and the keypad's by its place and Num Lock; the other keys by what the layout
// makes of them (keycode).
PlatformKey KeyOf(const SDL_Keysym& key) {
  const SDL_Scancode place = key.scancode;
  // SDL numbers the rows 1..9 then 0.
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) return PlatformDigitKey(1 + place - SDL_SCANCODE_1);
  if (place == SDL_SCANCODE_0) return PlatformKey::Digit0;
  if (IsKeypadDigitOrPoint(place)) return KeypadKeyOf(place, (key.mod & KMOD_NUM) != 0);
  switch (key.sym) {
    case SDLK_LEFT: return PlatformKey::Left;
    case SDLK_RIGHT: return PlatformKey::Right;
    case SDLK_UP: return PlatformKey::Up;
    case SDLK_DOWN: return PlatformKey::Down;
    case SDLK_DELETE: return PlatformKey::Delete;
    case SDLK_BACKSPACE: return PlatformKey::Backspace;
    case SDLK_ESCAPE: return PlatformKey::Escape;
    case SDLK_F1: return PlatformKey::F1;
    default: break;
  }
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) return PlatformLetterKey(char(key.sym));
  return PlatformKey::Other;
}

int ModifiersOf(Uint16 mod) {
  return (mod & KMOD_SHIFT ? kPlatformShift : 0) | (mod & KMOD_CTRL ? kPlatformCtrl : 0) |
         (mod & KMOD_ALT ? kPlatformAlt : 0);
}

// SDL names the window that has the keyboard focus; a key without one (the pointer over
// the window while X gives the focus to whatever lies under it) does not count.
bool TranslateKey(PlatformWindow* w, const SDL_KeyboardEvent& e, PlatformEvent* out) {
  if (e.windowID != w->windowId) return false;
  out->type = PlatformEventType::KeyDown;
  out->key = KeyOf(e.keysym);
  out->modifiers = ModifiersOf(e.keysym.mod);
  out->repeat = e.repeat != 0;
  // Asked of the server only where it matters.
  if (PlatformIsDigitKey(out->key)) out->numberRow = X11NumberRow(w->window);
  return true;
}

// One SDL event into the game's terms; false for events the game does not handle.
// Closing the only window arrives as SDL_QUIT, as do SIGINT and SIGTERM.
bool TranslateEvent(PlatformWindow* w, const SDL_Event& e, PlatformEvent* out) {
  *out = PlatformEvent{};
  switch (e.type) {
    case SDL_QUIT:
      out->type = PlatformEventType::CloseRequested;
      return true;
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(w, e.window, out);
    case SDL_MOUSEMOTION:
      out->type = PlatformEventType::MouseMove;
      out->x = e.motion.x;
      out->y = e.motion.y;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return TranslateButton(e.button, e.type == SDL_MOUSEBUTTONDOWN, out);
    case SDL_KEYDOWN:
      return TranslateKey(w, e.key, out);
    default:
      return false;
  }
}

}  // namespace

PlatformWindow* PlatformCreateWindow(const char* title, int width, int height) {
  if (width <= 0 || height <= 0) {
    width = kPlatformDefaultWindowWidth;
    height = kPlatformDefaultWindowHeight;
  }
  if (!StartVideo()) return nullptr;
  if (IsHeadlessDriver(SDL_GetCurrentVideoDriver())) {
    std::fprintf(stderr, "%s: cannot open a window: no display (SDL video driver \"%s\")\n",
                 program_invocation_short_name, SDL_GetCurrentVideoDriver());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  PlatformWindow* w = new PlatformWindow;
  bool opened = false;
  for (const GlFormat& format : kFormats) {
    if (OpenWithFormat(w, title ? title : "", width, height, format)) {
      opened = true;
      break;
    }
  }
  if (!opened) {
    ReportFailure("no OpenGL window");
    delete w;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  w->windowId = SDL_GetWindowID(w->window);
  ShowFitted(w->window, width, height);
  SDL_GL_SetSwapInterval(1);  // a refusal is covered by the sleep in PlatformSwapBuffers
  w->pacing.Start(RefreshRate(w->window));
  w->partCopy.Find();
  return w;
}

void PlatformDestroyWindow(PlatformWindow* w) {
  if (!w) return;
  SDL_GL_MakeCurrent(w->window, nullptr);
  SDL_GL_DeleteContext(w->context);
  SDL_DestroyWindow(w->window);
  delete w;
  // SDL's video stays up: shutting it down would unload the GL driver while the process
  // still runs, and the driver's own leftovers could then no longer be told from ours.
}

bool PlatformPollEvent(PlatformWindow* w, PlatformEvent* event) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (TranslateEvent(w, e, event)) return true;
  }
  return false;
}

bool SystemWaitForInput(int timeoutMilliseconds) {
  // Leaves the event in SDL's queue for PlatformPollEvent; SDL's answer is 0 both for the
  // time running out and for a failure.
  return SDL_WaitEventTimeout(nullptr, timeoutMilliseconds) == 1;
}

int PlatformRefreshRate(PlatformWindow* w) { return w ? w->pacing.refreshHz : kFallbackRefreshHz; }

void PlatformSwapBuffers(PlatformWindow* w) {
  SDL_GL_SwapWindow(w->window);
  w->wholeFrameOwed = false;
  w->pacing.WaitForFrameEnd();
}

bool PlatformShowParts(PlatformWindow* w, const PlatformRect* parts, int count) {
  if (!w || !w->partCopy.Usable() || w->wholeFrameOwed) return false;
  for (int i = 0; i < count; ++i) w->partCopy.Copy(parts[i].x, parts[i].y, parts[i].width, parts[i].height);
  w->pacing.WaitForFrameEnd();
  return true;
}

void PlatformGetClientSize(PlatformWindow* w, int* width, int* height) {
  SDL_GL_GetDrawableSize(w->window, width, height);
}

void PlatformPresentWindow(PlatformWindow* w) {
  if (!w) return;
  SDL_RestoreWindow(w->window);
  SDL_RaiseWindow(w->window);
}

SDL_Window* PlatformSdlWindow(PlatformWindow* w) { return w ? w->window : nullptr; }
