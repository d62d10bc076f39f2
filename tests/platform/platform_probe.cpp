// A small program that uses one platform service the way the game would, so that tests
// can run it in a fresh process with its own environment, hold it, kill it, or drive it.
#include <GL/gl.h>
#include <GL/glx.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

int HoldLock(const char* name) {
  if (!PlatformAcquireInstanceLock(name)) {
    std::printf("refused\n");
    return 1;
  }
  std::printf("held\n");
  std::fflush(stdout);
  for (;;) pause();  // until the test kills it
}

// Whether the fixed-function pipeline the scene draws with works in the current context.
bool HasFixedFunction() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glBegin(GL_TRIANGLES);
  glVertex3f(0, 0, 0);
  glEnd();
  glMatrixMode(GL_MODELVIEW);
  return glGetError() == GL_NO_ERROR;
}

// Opens the window, reports its size and context, draws `frames` empty frames and reports
// the mean frame time and the refresh rate the swaps are held to.
int RunWindow(int frames) {
  PlatformWindow* window = PlatformCreateWindow("Quorix probe", 0, 0);
  if (!window) return 1;
  int width = 0, height = 0;
  PlatformGetClientSize(window, &width, &height);
  GLint red = 0, green = 0, blue = 0, depth = 0;
  GLboolean doubleBuffered = GL_FALSE;
  glGetIntegerv(GL_RED_BITS, &red);
  glGetIntegerv(GL_GREEN_BITS, &green);
  glGetIntegerv(GL_BLUE_BITS, &blue);
  glGetIntegerv(GL_DEPTH_BITS, &depth);
  glGetBooleanv(GL_DOUBLEBUFFER, &doubleBuffered);
  std::printf("colour %d depth %d double %d fixed %d\n", red + green + blue, depth, doubleBuffered ? 1 : 0,
              HasFixedFunction() ? 1 : 0);
  auto start = std::chrono::steady_clock::now();
  PlatformEvent event;
  for (int i = 0; i < frames; ++i) {
    while (PlatformPollEvent(window, &event)) {
    }
    PlatformSwapBuffers(window);
  }
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("size %d %d\nframe_ms %.2f\nrefresh %d\n", width, height, frames > 0 ? ms / frames : 0.0,
              PlatformRefreshRate(window));
  PlatformDestroyWindow(window);
  return 0;
}

// The window's pixel at (x, y) from the bottom, as the X server holds it, as 0xRRGGBB.
unsigned long WindowPixel(int x, int y, int height) {
  Display* display = glXGetCurrentDisplay();
  XImage* image = XGetImage(display, glXGetCurrentDrawable(), x, height - 1 - y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return ~0ul;
  const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
  XDestroyImage(image);
  return pixel;
}

// A red frame swapped whole, then a blue one of which only the 10 x 10 square at the lower
// left is shown: prints whether it was, the back buffer's pixel outside the square and the
// window's inside and outside it.
int ShowParts() {
  PlatformWindow* window = PlatformCreateWindow("Quorix probe", 0, 0);
  if (!window) return 1;
  int width = 0, height = 0;
  PlatformGetClientSize(window, &width, &height);
  PlatformEvent event;
  // Swaps until the window is up and its first exposures are handled.
  for (int i = 0; i < 20; ++i) {
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    PlatformSwapBuffers(window);
    while (PlatformPollEvent(window, &event)) {
    }
  }
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  const PlatformRect square = {0, 0, 10, 10};
  const bool shown = PlatformShowParts(window, &square, 1);
  unsigned char back[3] = {};
  glReadPixels(50, 50, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, back);
  std::printf("shown %d back %02x%02x%02x inside %06lx outside %06lx\n", shown ? 1 : 0, back[0], back[1], back[2],
              WindowPixel(5, 5, height), WindowPixel(50, 50, height));
  std::printf("null window %d\n", PlatformShowParts(nullptr, &square, 1) ? 1 : 0);
  PlatformDestroyWindow(window);
  return 0;
}

const char* EventName(PlatformEventType type) {
  switch (type) {
    case PlatformEventType::MouseMove: return "move";
    case PlatformEventType::LeftDown: return "leftdown";
    case PlatformEventType::LeftUp: return "leftup";
    case PlatformEventType::RightDown: return "rightdown";
    case PlatformEventType::RightUp: return "rightup";
    case PlatformEventType::KeyDown: return "key";
    case PlatformEventType::Resized: return "resized";
    case PlatformEventType::CloseRequested: return "close";
  }
  return "?";
}

// A key as the probe prints it: "left", "digit7", "letter-z", "other".
std::string KeyName(PlatformKey key) {
  static const char* const kNamed[] = {"other", "left", "right", "up", "down", "delete", "backspace", "escape", "f1"};
  const int code = int(key);
  if (code < int(PlatformKey::Digit0)) return kNamed[code];
  if (code < int(PlatformKey::A)) return "digit" + std::to_string(code - int(PlatformKey::Digit0));
  return std::string("letter-") + char('a' + code - int(PlatformKey::A));
}

// One event as a line: "key NAME MODIFIERS REPEAT ROW" for a key (the modifiers as a sum
// of shift 1, ctrl 2, alt 4; the main row "digits" or "shifted" for digits with Shift),
// else "NAME X Y", with the new size for a resize.
void PrintEvent(const PlatformEvent& event) {
  if (event.type == PlatformEventType::KeyDown) {
    const char* row = event.numberRow == PlatformNumberRow::DigitsWithShift ? "shifted" : "digits";
    std::printf("key %s %d %d %s\n", KeyName(event.key).c_str(), event.modifiers, event.repeat ? 1 : 0, row);
    return;
  }
  bool sized = event.type == PlatformEventType::Resized;
  std::printf("%s %d %d\n", EventName(event.type), sized ? event.width : event.x, sized ? event.height : event.y);
}

// Opens the window, says "ready W H", then prints every event as a line until the window
// is asked to close or `seconds` have passed.
int PrintEvents(int seconds) {
  PlatformWindow* window = PlatformCreateWindow("Quorix probe", 0, 0);
  if (!window) return 1;
  int width = 0, height = 0;
  PlatformGetClientSize(window, &width, &height);
  std::printf("ready %d %d\n", width, height);
  std::fflush(stdout);
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  bool closing = false;
  while (!closing && std::chrono::steady_clock::now() < end) {
    PlatformEvent event;
    while (PlatformPollEvent(window, &event)) {
      PrintEvent(event);
      closing = closing || event.type == PlatformEventType::CloseRequested;
    }
    std::fflush(stdout);
    PlatformSwapBuffers(window);
  }
  PlatformDestroyWindow(window);
  return closing ? 0 : 3;
}

// Opens the window and lets what its start brings in pass, says "ready", then waits
// `count` times for an event for at most `timeoutMs` each, printing after each wait the
// event (as PrintEvents does) or "timeout 0 0", then "ms" and how long the wait took.
int WaitForEvents(int timeoutMs, int count) {
  PlatformWindow* window = PlatformCreateWindow("Quorix probe", 0, 0);
  if (!window) return 1;
  PlatformEvent event;
  auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < settled) {
    while (PlatformPollEvent(window, &event)) {
    }
    PlatformSwapBuffers(window);
  }
  std::printf("ready\n");
  std::fflush(stdout);
  for (int i = 0; i < count; ++i) {
    auto start = std::chrono::steady_clock::now();
    bool arrived = PlatformWaitEvent(window, timeoutMs, &event);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (arrived)
      std::printf("%s %d %d ms %.1f\n", EventName(event.type), event.x, event.y, ms);
    else
      std::printf("timeout 0 0 ms %.1f\n", ms);
    std::fflush(stdout);
  }
  PlatformDestroyWindow(window);
  return 0;
}

// The print job's page: a frame around the printable area and one line of text, and
// the area's size in twips on standard output.
void DrawProbePage(void*, const PlatformPageCanvas& canvas, int width, int height) {
  constexpr PlatformPrintFont kFont = {"Verdana", "DejaVu Sans", 480, 700, true};
  std::printf("page %d %d\n", width, height);
  canvas.rectangle(canvas.context, 0, 0, width, -height, 60);
  canvas.textCentred(canvas.context, kFont, "Quorix probe", 0, 0, width, -height);
  canvas.textAt(canvas.context, kFont, "top left", 200, -200);
}

int Print() {
  const PlatformPrintJob job = {"Quorix probe", DrawProbePage, nullptr};
  const PlatformPrintResult result = PlatformPrintOnePage(nullptr, job);
  std::printf("%s\n", result == PlatformPrintResult::Printed     ? "printed"
                      : result == PlatformPrintResult::Cancelled ? "cancelled"
                                                                 : "failed");
  return 0;
}

// Prints "clicks N keys M": the button presses and releases and the keys that the window
// has waiting, over a few frames.
void CountInput(PlatformWindow* window) {
  int clicks = 0, keys = 0;
  for (int frame = 0; frame < 10; ++frame) {
    PlatformEvent event;
    while (PlatformPollEvent(window, &event)) {
      PlatformEventType t = event.type;
      clicks += t == PlatformEventType::LeftDown || t == PlatformEventType::LeftUp ||
                t == PlatformEventType::RightDown || t == PlatformEventType::RightUp;
      keys += t == PlatformEventType::KeyDown;
    }
    PlatformSwapBuffers(window);
  }
  std::printf("clicks %d keys %d\n", clicks, keys);
}

// Opens the window, says "ready", shows the message box over it and, once it is
// dismissed, the input the window has waiting (CountInput).
int MessageBoxOverWindow(const char* text, const char* caption) {
  PlatformWindow* window = PlatformCreateWindow("Quorix probe", 0, 0);
  if (!window) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  PlatformMessageBox(text, caption);
  CountInput(window);
  PlatformDestroyWindow(window);
  return 0;
}

// Shows `count` open or save dialogs in turn, owned by a game window when `owned`, and
// prints "chosen PATH" or "cancelled" after each, then for an owned one the input the
// window received (CountInput); an empty `extension` or `initialName` passes null. With
// `stopAfterEach` it first prints "pid N" and stops itself after each answer, so that the
// test sees the screen as the call left it, until it sends SIGCONT.
int RunFileDialogs(bool save, bool owned, int size, int count, const char* extension, const char* initialName,
                   const char* filter, bool stopAfterEach) {
  PlatformWindow* window = owned ? PlatformCreateWindow("Quorix probe", 0, 0) : nullptr;
  if (owned && !window) return 1;
  PlatformFileDialog dialog{filter, extension[0] ? extension : nullptr, initialName[0] ? initialName : nullptr};
  std::vector<char> path(static_cast<size_t>(size));
  if (stopAfterEach) {
    std::printf("pid %d\n", static_cast<int>(getpid()));
    std::fflush(stdout);
  }
  for (int i = 0; i < count; ++i) {
    bool chosen = save ? PlatformSaveFileDialog(window, dialog, path.data(), size)
                       : PlatformOpenFileDialog(window, dialog, path.data(), size);
    if (chosen)
      std::printf("chosen %s\n", path.data());
    else
      std::printf("cancelled\n");
    std::fflush(stdout);
    if (stopAfterEach) raise(SIGSTOP);
  }
  if (window) CountInput(window);
  PlatformDestroyWindow(window);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  if (std::strcmp(mode, "lock") == 0 && argc == 3) return HoldLock(argv[2]);
  if (std::strcmp(mode, "window") == 0 && argc == 3) return RunWindow(std::atoi(argv[2]));
  if (std::strcmp(mode, "parts") == 0) return ShowParts();
  if (std::strcmp(mode, "events") == 0 && argc == 3) return PrintEvents(std::atoi(argv[2]));
  if (std::strcmp(mode, "wait") == 0 && argc == 4) return WaitForEvents(std::atoi(argv[2]), std::atoi(argv[3]));
  if (std::strcmp(mode, "directory") == 0) {
    std::printf("[%s]\n", PlatformProgramDirectory());
    return 0;
  }
  if (std::strcmp(mode, "data") == 0) {
    std::printf("[%s]\n", PlatformDataDirectory());
    return 0;
  }
  if (std::strcmp(mode, "sounds") == 0 && argc >= 4) {
    // Each sound in turn, `argv[2]` milliseconds apart, then as long again before ending.
    for (int i = 3; i < argc; ++i) {
      PlatformPlaySound(argv[i]);
      usleep(static_cast<useconds_t>(std::atoi(argv[2])) * 1000);
    }
    return 0;
  }
  if (std::strcmp(mode, "sound") == 0 && argc == 3) {
    PlatformPlaySound(argv[2]);
    std::printf("returned\n");
    return 0;
  }
  if (std::strcmp(mode, "messagebox") == 0 && argc == 4) {
    PlatformMessageBox(argv[2], argv[3]);
    std::printf("dismissed\n");
    return 0;
  }
  if (std::strcmp(mode, "messagebox-over-window") == 0 && argc == 4) return MessageBoxOverWindow(argv[2], argv[3]);
  if (std::strcmp(mode, "print") == 0) return Print();
  if (std::strcmp(mode, "filedialog") == 0 && (argc == 9 || (argc == 10 && std::strcmp(argv[9], "stop") == 0))) {
    return RunFileDialogs(std::strcmp(argv[2], "save") == 0, std::strcmp(argv[3], "owned") == 0,
                          std::atoi(argv[4]), std::atoi(argv[5]), argv[6], argv[7], argv[8], argc == 10);
  }
  std::fprintf(stderr, "usage: platform_probe lock NAME | window FRAMES | events SECONDS | wait TIMEOUT_MS COUNT | directory | data | sound PATH | sounds MS PATH... | messagebox TEXT CAPTION\n"
               "       | messagebox-over-window TEXT CAPTION | print\n"
               "       | filedialog open|save owned|unowned SIZE COUNT EXTENSION INITIAL FILTER [stop]\n");
  return 2;
}
