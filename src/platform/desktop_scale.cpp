#include "platform/desktop_scale.h"

#include "platform/first_window_size.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Digits, optionally a point and more digits, with spaces around: the value in whole
// tenths, or -1 for any other text. Resources are written by hand too,
// and "144" and "144.0" mean the same; past kLargestDesktopDpi the digits only count
// as too large.
constexpr long kTenths = 10;
constexpr long kBeyondRange = long(kLargestDesktopDpi + 1) * kTenths;

long TenthsOf(const char* text) {
  if (!text) return -1;
  while (IsSpace(*text)) ++text;
  if (!IsDigit(*text)) return -1;
  long tenths = 0;
  for (; IsDigit(*text); ++text)
    if (tenths < kBeyondRange) tenths = tenths * kTenths + (*text - '0') * kTenths;
  if (*text == '.') {
    ++text;
    if (!IsDigit(*text)) return -1;
    tenths += *text - '0';  // finer decimals do not change a whole number of dots
    while (IsDigit(*text)) ++text;
  }
  while (IsSpace(*text)) ++text;
  return *text == '\0' ? tenths : -1;
}

int ScaleDpi(const char* gdkScale) {
  const long tenths = TenthsOf(gdkScale);
  if (tenths < kTenths || tenths % kTenths != 0 || tenths > kLargestDesktopScale * kTenths) return 0;
  return int(tenths / kTenths) * kUnscaledDpi;
}

int XftDpi(const char* xftDpi) {
  const long tenths = TenthsOf(xftDpi);
  if (tenths < kSmallestDesktopDpi * kTenths || tenths > kLargestDesktopDpi * kTenths) return 0;
  return int((tenths + kTenths / 2) / kTenths);
}

}  // namespace

int DesktopScaleDpi(const char* gdkScale, const char* xftDpi) {
  if (const int dpi = ScaleDpi(gdkScale)) return dpi;
  return XftDpi(xftDpi);
}
