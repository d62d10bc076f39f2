#include <windows.h>
#include <windowsx.h>
#include <mmsystem.h>
#include <objbase.h>
#include <shellscalingapi.h>

#include <algorithm>
#include <cstdio>

#include "platform/first_window_size.h"
#include "platform/frame_pacing.h"
#include "platform/input_wait.h"
#include "platform/platform.h"
#include "platform/win32/key_message.h"
#include "platform/win32/system_dialog.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_handle.h"

namespace {

// Room for the messages of one pass through the queue; a burst beyond it loses the oldest
// mouse moves, which later ones supersede anyway.
constexpr int kEventQueueSize = 64;
constexpr wchar_t kWindowClass[] = L"QuorixWindow";

// The pixel format the scene wants, then the same with less depth.
constexpr BYTE kDepthBits[] = {32, 24, 16};
constexpr BYTE kColourBits = 24;

}  // namespace

struct PlatformWindow {
  HWND hwnd = nullptr;
  HDC dc = nullptr;
  HGLRC context = nullptr;
  PlatformEvent events[kEventQueueSize];
  int firstEvent = 0;
  int eventCount = 0;
  int width = 0;  // client size last reported
  int height = 0;
  int buttonsDown = 0;
  FramePacing pacing;
};

namespace {

void ReportFailure(const char* what) {
  std::fprintf(stderr, "quorix: %s (system error %lu)\n", what, GetLastError());
}

void PushEvent(PlatformWindow* w, const PlatformEvent& event) {
  if (w->eventCount == kEventQueueSize) {
    w->firstEvent = (w->firstEvent + 1) % kEventQueueSize;
    --w->eventCount;
  }
  w->events[(w->firstEvent + w->eventCount) % kEventQueueSize] = event;
  ++w->eventCount;
}

void PushMouse(PlatformWindow* w, PlatformEventType type, LPARAM lParam) {
  PlatformEvent event{};
  event.type = type;
  event.x = GET_X_LPARAM(lParam);  // signed: a captured mouse may be left of the window
  event.y = GET_Y_LPARAM(lParam);
  PushEvent(w, event);
}

// A held button keeps the mouse, so its release arrives even outside the window.
void PushButton(PlatformWindow* w, PlatformEventType type, bool down, LPARAM lParam) {
  if (down && w->buttonsDown++ == 0) SetCapture(w->hwnd);
  if (!down && w->buttonsDown > 0 && --w->buttonsDown == 0) ReleaseCapture();
  PushMouse(w, type, lParam);
}

// A minimised window keeps its last size, so the scene's viewport never becomes empty.
void PushSize(PlatformWindow* w, WPARAM kind, LPARAM lParam) {
  int width = LOWORD(lParam), height = HIWORD(lParam);
  if (kind == SIZE_MINIMIZED || (width == w->width && height == w->height)) return;
  w->width = width;
  w->height = height;
  PlatformEvent event{};
  event.type = PlatformEventType::Resized;
  event.width = width;
  event.height = height;
  PushEvent(w, event);
}

// Keys reach the window only while it has the focus. While a system dialog is open the
// window is disabled, yet the dialog's loop still hands it what was queued before.
void PushKey(PlatformWindow* w, WPARAM virtualKey, LPARAM lParam) {
  if (!SystemDialogOpen())
    PushEvent(w, KeyDownEventOf(virtualKey, lParam, HeldModifiers(), NumberRowOfLayout(GetKeyboardLayout(0))));
}

// Moved to a monitor of another scale, the window takes the size and place the system
// suggests for it there; the WM_SIZE that follows resizes the scene.
void TakeSuggestedRectangle(HWND hwnd, const RECT& suggested) {
  SetWindowPos(hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns true when the message became an event (or needs nothing more).
bool HandleMessage(PlatformWindow* w, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MOUSEMOVE: PushMouse(w, PlatformEventType::MouseMove, lParam); return true;
    case WM_LBUTTONDOWN: PushButton(w, PlatformEventType::LeftDown, true, lParam); return true;
    case WM_LBUTTONUP: PushButton(w, PlatformEventType::LeftUp, false, lParam); return true;
    case WM_RBUTTONDOWN: PushButton(w, PlatformEventType::RightDown, true, lParam); return true;
    case WM_RBUTTONUP: PushButton(w, PlatformEventType::RightUp, false, lParam); return true;
    case WM_KEYDOWN: PushKey(w, wParam, lParam); return true;
    // Alt's keys and F10 go on to the system as well: Alt+F4 closes, Alt+Space opens the
    // window menu.
    case WM_SYSKEYDOWN: PushKey(w, wParam, lParam); return false;
    case WM_CAPTURECHANGED: w->buttonsDown = 0; return true;
    case WM_SIZE: PushSize(w, wParam, lParam); return true;
    case WM_DPICHANGED: TakeSuggestedRectangle(w->hwnd, *reinterpret_cast<const RECT*>(lParam)); return true;
    case WM_CLOSE: {
      // The game decides; the window goes only with PlatformDestroyWindow.
      PlatformEvent event{};
      event.type = PlatformEventType::CloseRequested;
      PushEvent(w, event);
      return true;
    }
    default: return false;
  }
}

LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* w = reinterpret_cast<PlatformWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (message) {
    case WM_ERASEBKGND: return 1;  // the scene covers every pixel; erasing would flicker
    case WM_PAINT:
      // The frame loop draws; painting only tells the system the window is up to date.
      ValidateRect(hwnd, nullptr);
      return 0;
    default: break;
  }
  if (w && HandleMessage(w, message, wParam, lParam)) return 0;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool RegisterWindowClass() {
  static const bool registered = [] {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // Its own device context, which the GL context stays bound to for the window's life.
    windowClass.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClass;
    return RegisterClassExW(&windowClass) != 0;
  }();
  return registered;
}

HWND CreateGameWindow(PlatformWindow* w, const wchar_t* title, int width, int height) {
  constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  RECT frame = {0, 0, width, height};  // the size asked for is the client area's
  AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
  return CreateWindowExW(0, kWindowClass, title, kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                         frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                         GetModuleHandleW(nullptr), w);
}

// Before the window is first shown: its client area becomes `width` x `height` scaled to
// its monitor's DPI and shrunk, keeping its shape, to what the monitor's work area leaves
// beside the frame, so that no part of it lies under the taskbar or off the screen. The
// frame is measured on the window itself, as the system draws it at that DPI.
void FitToMonitor(HWND hwnd, int width, int height) {
  HMONITOR monitor = MonitorFromWindow(hwnd, MONITOR_DEFAULTTONEAREST);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  RECT window, client;
  if (!monitor || !GetMonitorInfoW(monitor, &info) || !GetWindowRect(hwnd, &window) || !GetClientRect(hwnd, &client))
    return;
  UINT dpiX = 0, dpiY = 0;
  if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) dpiY = 0;
  const RECT& work = info.rcWork;
  const int frameWidth = (window.right - window.left) - client.right;
  const int frameHeight = (window.bottom - window.top) - client.bottom;
  const WindowClientSize size = FirstWindowClientSize(width, height, int(dpiY), work.right - work.left - frameWidth,
                                                      work.bottom - work.top - frameHeight);
  const int outerWidth = size.width + frameWidth, outerHeight = size.height + frameHeight;
  // Where the system placed it, moved back inside the work area where it would stick out.
  const int x = std::max<int>(work.left, std::min<int>(window.left, work.right - outerWidth));
  const int y = std::max<int>(work.top, std::min<int>(window.top, work.bottom - outerHeight));
  SetWindowPos(hwnd, nullptr, x, y, outerWidth, outerHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Double-buffered RGBA with 24 colour bits and `depthBits`: the closest format the system
// has, else its first format, which every driver can describe.
bool SetPixelFormatOn(HDC dc, BYTE depthBits) {
  PIXELFORMATDESCRIPTOR format{};
  format.nSize = sizeof format;
  format.nVersion = 1;
  format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  format.iPixelType = PFD_TYPE_RGBA;
  format.cColorBits = kColourBits;
  format.cDepthBits = depthBits;
  format.iLayerType = PFD_MAIN_PLANE;
  int chosen = ChoosePixelFormat(dc, &format);
  if (chosen == 0) {
    if (DescribePixelFormat(dc, 1, sizeof format, &format) == 0) return false;
    chosen = 1;
  }
  return SetPixelFormat(dc, chosen, &format) != FALSE;
}

void CloseGameWindow(PlatformWindow* w) {
  if (w->context) {
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(w->context);
  }
  if (w->dc) ReleaseDC(w->hwnd, w->dc);
  if (w->hwnd) DestroyWindow(w->hwnd);
  w->context = nullptr;
  w->dc = nullptr;
  w->hwnd = nullptr;
}

// A window's pixel format is set once, so each try needs a window of its own.
bool OpenWithDepth(PlatformWindow* w, const wchar_t* title, int width, int height, BYTE depthBits) {
  w->hwnd = CreateGameWindow(w, title, width, height);
  if (w->hwnd) w->dc = GetDC(w->hwnd);
  if (w->dc && SetPixelFormatOn(w->dc, depthBits)) w->context = wglCreateContext(w->dc);
  if (w->context && wglMakeCurrent(w->dc, w->context)) return true;
  CloseGameWindow(w);
  return false;
}

// Vsync where the driver offers the extension; PlatformSwapBuffers paces the rest.
void AskForVsync() {
  using SwapInterval = BOOL(WINAPI*)(int);
  auto swapInterval = reinterpret_cast<SwapInterval>(
      reinterpret_cast<void*>(wglGetProcAddress("wglSwapIntervalEXT")));
  if (swapInterval) swapInterval(1);
}

// The display's refresh rate; 0 when the system does not say.
int RefreshRate(HDC dc) {
  int hz = GetDeviceCaps(dc, VREFRESH);
  return hz > 1 ? hz : 0;  // 0 and 1 mean the hardware's default
}

}  // namespace

PlatformWindow* PlatformCreateWindow(const char* title, int width, int height) {
  if (width <= 0 || height <= 0) {
    width = kPlatformDefaultWindowWidth;
    height = kPlatformDefaultWindowHeight;
  }
  if (!RegisterWindowClass()) {
    ReportFailure("cannot register the window class");
    return nullptr;
  }
  // The file dialogs and the picture decoder need COM on this thread, in the mode that
  // windows with dialogs need.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::wstring wideTitle = WideFromUtf8(title);
  PlatformWindow* w = new PlatformWindow;
  bool opened = false;
  for (BYTE depthBits : kDepthBits)
    if ((opened = OpenWithDepth(w, wideTitle.c_str(), width, height, depthBits))) break;
  if (!opened) {
    ReportFailure("no OpenGL window");
    delete w;
    return nullptr;
  }
  AskForVsync();
  // Sleeps in PlatformSwapBuffers keep to the millisecond, not to the 15.6 ms tick.
  timeBeginPeriod(1);
  FitToMonitor(w->hwnd, width, height);
  ShowWindow(w->hwnd, SW_SHOW);
  UpdateWindow(w->hwnd);
  // What came while the window was made describes the size at creation, which the caller
  // asks for itself.
  w->eventCount = 0;
  PlatformGetClientSize(w, &w->width, &w->height);
  w->pacing.Start(RefreshRate(w->dc));
  return w;
}

void PlatformDestroyWindow(PlatformWindow* w) {
  if (!w) return;
  CloseGameWindow(w);
  timeEndPeriod(1);
  delete w;
}

bool PlatformPollEvent(PlatformWindow* w, PlatformEvent* event) {
  MSG message;
  while (w->eventCount == 0 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (w->eventCount == 0) return false;
  *event = w->events[w->firstEvent];
  w->firstEvent = (w->firstEvent + 1) % kEventQueueSize;
  --w->eventCount;
  return true;
}

bool SystemWaitForInput(int timeoutMilliseconds) {
  // Input that an earlier look at the queue saw but left there counts too; without the
  // flag the wait would sleep through it.
  DWORD woken = MsgWaitForMultipleObjectsEx(0, nullptr, DWORD(timeoutMilliseconds), QS_ALLINPUT,
                                            MWMO_INPUTAVAILABLE);
  return woken == WAIT_OBJECT_0;
}

int PlatformRefreshRate(PlatformWindow* w) { return w ? w->pacing.refreshHz : kFallbackRefreshHz; }

void PlatformSwapBuffers(PlatformWindow* w) {
  SwapBuffers(w->dc);
  w->pacing.WaitForFrameEnd();
}

// WGL has no copy of a part of the back buffer, and what SwapBuffers leaves there is
// undefined: each frame is swapped whole.
bool PlatformShowParts(PlatformWindow*, const PlatformRect*, int) { return false; }

HWND PlatformWindowHandle(PlatformWindow* w) { return w ? w->hwnd : nullptr; }

void PlatformGetClientSize(PlatformWindow* w, int* width, int* height) {
  RECT client{};
  GetClientRect(w->hwnd, &client);
  *width = client.right - client.left;
  *height = client.bottom - client.top;
}
