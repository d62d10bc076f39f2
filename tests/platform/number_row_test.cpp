/*
 * Feeds NumberRowOf rows of nine code points, one for each key typed without Shift, and checks
 * which PlatformNumberRow it makes of them.
 */
#include "platform/number_row.h"

#include <gtest/gtest.h>

namespace {

// What the main row's keys 1 to 9 type alone on real layouts, and what that makes of Shift.
TEST(NumberRowOf, TellsTheLayoutsWhoseDigitsNeedShift) {
  struct Case {
    const char* layout;
    // Index 0 is key 1 and 0 marks an unknown character. DigitsWithShift needs nine known
    // characters with no digit among them. The last row holds near misses: 0x6EF and 0x6FA lie
    // just outside the Persian digits 0x6F0 to 0x6F9.
    uint32_t typedAlone[9];
    PlatformNumberRow row;
  } cases[] = {
      {"us, de, ru", {'1', '2', '3', '4', '5', '6', '7', '8', '9'}, PlatformNumberRow::Digits},
      {"fr", {'&', 0xE9, '"', '\'', '(', '-', 0xE8, '_', 0xE7}, PlatformNumberRow::DigitsWithShift},
      {"be", {'&', 0xE9, '"', '\'', '(', 0xA7, 0xE8, '!', 0xE7}, PlatformNumberRow::DigitsWithShift},
      {"cz", {'+', 0x11B, 0x161, 0x10D, 0x159, 0x17E, 0xFD, 0xE1, 0xED}, PlatformNumberRow::DigitsWithShift},
      {"ir (Persian digits)", {0x6F1, 0x6F2, 0x6F3, 0x6F4, 0x6F5, 0x6F6, 0x6F7, 0x6F8, 0x6F9}, PlatformNumberRow::Digits},
      {"one digit is enough", {'&', 0xE9, '"', '\'', '(', '-', '7', '_', 0xE7}, PlatformNumberRow::Digits},
      {"a key of unknown meaning", {'&', 0xE9, '"', '\'', '(', '-', 0, '_', 0xE7}, PlatformNumberRow::Digits},
      {"nothing known", {0, 0, 0, 0, 0, 0, 0, 0, 0}, PlatformNumberRow::Digits},
      {"just past the digits", {'/', ':', 0x65F, 0x66A, 0x6EF, 0x6FA, '(', ')', '-'}, PlatformNumberRow::DigitsWithShift},
  };
  for (const Case& c : cases) EXPECT_EQ(int(NumberRowOf(c.typedAlone)), int(c.row)) << c.layout;
}

}  // namespace
