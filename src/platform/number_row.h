#pragma once
// The main row's kind from what a layout types there, for both systems' key messages.
#include <cstdint>

#include "platform/platform.h"

// DigitsWithShift when each of the main row's keys 1 to 9 types a character without a
// modifier and none of them a decimal digit of any script, given the Unicode code point
// each types alone, in the row's order (0 for a key that types nothing or is unknown);
// Digits otherwise, as for a row the system says nothing of.
PlatformNumberRow NumberRowOf(const uint32_t (&typedAlone)[9]);
