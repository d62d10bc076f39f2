// One printed page through the system's print dialog and GDI. The page is drawn in the
// twips mapping mode, which is the page canvas's own measure: y grows upward from the
// printable area's top-left corner.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/win32/print_dialog_request.h"
#include "platform/win32/system_dialog.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_handle.h"

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr int kMessageSize = 512;

struct GdiPage {
  HDC dc;
};

int CALLBACK NoteFamily(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;  // one is enough
}

bool HasFamily(HDC dc, const std::wstring& family) {
  LOGFONTW request{};
  request.lfCharSet = DEFAULT_CHARSET;
  family.copy(request.lfFaceName, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &request, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The font's family when the printer has it, else its fallback family; GDI maps a missing
// one to its nearest font itself.
HFONT CreatePrintFont(HDC dc, const PlatformPrintFont& font) {
  std::wstring family = WideFromUtf8(font.family);
  if (font.fallbackFamily && !HasFamily(dc, family)) family = WideFromUtf8(font.fallbackFamily);
  LOGFONTW request{};
  request.lfHeight = -font.height;  // negative: the character height, without leading
  request.lfWeight = font.weight;
  request.lfItalic = font.italic ? TRUE : FALSE;
  request.lfCharSet = DEFAULT_CHARSET;
  request.lfOutPrecision = OUT_TT_PRECIS;
  family.copy(request.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&request);
}

// Writes `text` in `font` with the given alignment at (x, y), black on the page; y is the
// line's top edge, or its middle when `centredOnLine` is set.
void WriteText(HDC dc, const PlatformPrintFont& font, const char* text, UINT align, int x, bool centredOnLine,
               int y) {
  HFONT printFont = CreatePrintFont(dc, font);
  HGDIOBJ previous = SelectObject(dc, printFont);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, align | TA_TOP | TA_NOUPDATECP);
  if (centredOnLine) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    y += metrics.tmHeight / 2;  // the line's top edge above the centre (y grows upward)
  }
  std::wstring wide = WideFromUtf8(text);
  TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
  SelectObject(dc, previous);
  DeleteObject(printFont);
}

void Rectangle(void* context, int left, int top, int right, int bottom, int penWidth) {
  HDC dc = static_cast<GdiPage*>(context)->dc;
  // A geometric pen: its width is in twips, and its corners are round.
  LOGBRUSH black = {BS_SOLID, RGB(0, 0, 0), 0};
  HPEN pen = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND, static_cast<DWORD>(penWidth),
                          &black, 0, nullptr);
  HGDIOBJ previousPen = SelectObject(dc, pen);
  HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
  ::Rectangle(dc, left, top, right, bottom);
  SelectObject(dc, previousBrush);
  SelectObject(dc, previousPen);
  DeleteObject(pen);
}

// Centred on the advance (GDI's TA_CENTER) and on the line height, not on the ink.
void TextCentred(void* context, const PlatformPrintFont& font, const char* text, int left, int top, int right,
                 int bottom) {
  WriteText(static_cast<GdiPage*>(context)->dc, font, text, TA_CENTER, (left + right) / 2, true, (top + bottom) / 2);
}

void TextAt(void* context, const PlatformPrintFont& font, const char* text, int x, int y) {
  WriteText(static_cast<GdiPage*>(context)->dc, font, text, TA_LEFT, x, false, y);
}

// The printable area of the printer's page, in twips.
void PrintableArea(HDC dc, int* width, int* height) {
  *width = MulDiv(GetDeviceCaps(dc, HORZRES), kTwipsPerInch, GetDeviceCaps(dc, LOGPIXELSX));
  *height = MulDiv(GetDeviceCaps(dc, VERTRES), kTwipsPerInch, GetDeviceCaps(dc, LOGPIXELSY));
}

// The board is always printed upright, whatever orientation the player chose.
void ForcePortrait(HDC dc, HGLOBAL deviceMode) {
  auto* mode = deviceMode ? static_cast<DEVMODEW*>(GlobalLock(deviceMode)) : nullptr;
  if (!mode) return;
  if ((mode->dmFields & DM_ORIENTATION) && mode->dmOrientation != DMORIENT_PORTRAIT) {
    mode->dmOrientation = DMORIENT_PORTRAIT;
    ResetDCW(dc, mode);
  }
  GlobalUnlock(deviceMode);
}

// The system's words for the last error, in a box captioned "Error".
void ShowLastError() {
  wchar_t text[kMessageSize] = L"Printing failed.";
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, text,
                 kMessageSize, nullptr);
  char utf8[kMessageSize * 3];
  Utf8FromWide(text, false, utf8, sizeof utf8);
  PlatformMessageBox(utf8, "Error");
}

// Prints the one page on `dc`; the result of the job.
PlatformPrintResult PrintOn(HDC dc, const PlatformPrintJob& job, int width, int height) {
  std::wstring name = WideFromUtf8(job.documentName);
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = name.c_str();
  if (StartDocW(dc, &document) <= 0) {
    // A printer that writes a file asks for its name, which the player may cancel.
    if (GetLastError() == ERROR_CANCELLED) return PlatformPrintResult::Cancelled;
    ShowLastError();
    return PlatformPrintResult::Failed;
  }
  bool ok = StartPage(dc) > 0;
  if (ok) {
    SetMapMode(dc, MM_TWIPS);
    GdiPage page{dc};
    const PlatformPageCanvas canvas{&page, Rectangle, TextCentred, TextAt};
    job.drawPage(job.user, canvas, width, height);
    ok = EndPage(dc) > 0;
  }
  ok = ok && EndDoc(dc) > 0;
  if (ok) return PlatformPrintResult::Printed;
  DWORD error = GetLastError();
  AbortDoc(dc);
  SetLastError(error);
  ShowLastError();
  return PlatformPrintResult::Failed;
}

}  // namespace

PlatformPrintResult PlatformPrintOnePage(PlatformWindow* owner, const PlatformPrintJob& job) {
  // "Print to file" asks for its file name, and a failure tells in a box, on the way.
  SystemDialogScope dialogs;
  PRINTDLGW request = OnePagePrintDialogRequest(PlatformWindowHandle(owner));
  if (!PrintDlgW(&request)) {
    DWORD error = CommDlgExtendedError();
    if (error == 0) return PlatformPrintResult::Cancelled;
    // No printer, for one: the dialog has told the player itself.
    std::fprintf(stderr, "quorix: no print dialog (error 0x%lx)\n", error);
    return PlatformPrintResult::Failed;
  }
  int width, height;
  PrintableArea(request.hDC, &width, &height);  // as the dialog set the page up
  ForcePortrait(request.hDC, request.hDevMode);
  PlatformPrintResult result = PrintOn(request.hDC, job, width, height);
  DeleteDC(request.hDC);
  if (request.hDevMode) GlobalFree(request.hDevMode);
  if (request.hDevNames) GlobalFree(request.hDevNames);
  return result;
}
