#pragma once
// Inside the platform layer: the scale that an X desktop asks its windows to be drawn at.

// The largest GDK_SCALE taken: no screen made holds a larger 1024 x 768 window.
constexpr int kLargestDesktopScale = 8;
// The range of Xft.dpi taken: half and ten times kUnscaledDpi.
constexpr int kSmallestDesktopDpi = 48;
constexpr int kLargestDesktopDpi = 960;

// The dots per inch an X desktop asks for, from what it sets, in this order:
// - `gdkScale`, the GDK_SCALE variable: a whole factor of 1 to kLargestDesktopScale that
//   the player or the session sets for every window, so it wins; kUnscaledDpi times it.
// - `xftDpi`, the X resource Xft.dpi (a number, decimals allowed): what GNOME, KDE and
//   Xfce set to 96 times the scale the player chose in their settings.
// A null, empty or unreadable text, or a value out of range, counts as unset. 0 when
// neither says: the caller then draws at kUnscaledDpi. Texts are read the same in every
// locale (a decimal point, never a comma).
int DesktopScaleDpi(const char* gdkScale, const char* xftDpi);
