/*
 * Runs DesktopScaleDpi over pairs of setting strings, null where a setting is absent, and compares
 * the DPI it returns, with 0 for no usable setting.
 */
#include "platform/desktop_scale.h"

#include <gtest/gtest.h>

namespace {

// What X desktops set for their scale: GDK_SCALE, a whole factor, before the Xft.dpi
// resource; anything unreadable or out of range counts as unset.
TEST(DesktopScaleDpi, TakesGdkScaleThenXftDpiAndPassesOverWhatCannotBeMeant) {
  // A GDK_SCALE factor counts in steps of 96 DPI, so 2 gives 192 and 3 gives 288. An unusable
  // factor hands over to Xft.dpi: "1.5" beside "144" gives 144. Xft.dpi is accepted from 48 to
  // 960, both included. The factor has a limit of its own: 9 is refused although 9 * 96 = 864 lies
  // within that range.
  struct Case {
    const char* what;
    const char* gdkScale;
    const char* xftDpi;
    int dpi;
  } cases[] = {
      {"nothing set", nullptr, nullptr, 0},
      {"both empty", "", "", 0},
      {"GNOME at 200 %", nullptr, "192", 192},
      {"KDE at 125 %", nullptr, "120", 120},
      {"150 % with a decimal", nullptr, "144.0", 144},
      {"fractions round to the nearest dot", nullptr, "143.6", 144},
      {"a resource written with spaces", nullptr, "  96 ", 96},
      {"GDK_SCALE wins over Xft.dpi", "2", "144", 192},
      {"GDK_SCALE alone", "3", nullptr, 288},
      {"GDK_SCALE of 1 over a larger Xft.dpi", "1", "192", 96},
      {"GDK_SCALE written as 2.0", "2.0", nullptr, 192},
      {"GDK_SCALE not whole: Xft.dpi then", "1.5", "144", 144},
      {"GDK_SCALE of 0", "0", "120", 120},
      {"GDK_SCALE negative", "-2", nullptr, 0},
      {"GDK_SCALE beyond any screen", "9", nullptr, 0},
      {"GDK_SCALE not a number", "two", "120", 120},
      {"GDK_SCALE with a unit", "2x", nullptr, 0},
      {"Xft.dpi with a comma", nullptr, "144,0", 0},
      {"Xft.dpi below half scale", nullptr, "47", 0},
      {"Xft.dpi at half scale", nullptr, "48", 48},
      {"Xft.dpi at ten times", nullptr, "960", 960},
      {"Xft.dpi above ten times", nullptr, "961", 0},
      {"Xft.dpi of many digits", nullptr, "99999999999999999999999", 0},
      {"Xft.dpi ends at its point", nullptr, "144.", 0},
      {"Xft.dpi negative", nullptr, "-96", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopScaleDpi(c.gdkScale, c.xftDpi), c.dpi) << c.what;
}

}  // namespace
