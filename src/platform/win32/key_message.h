#pragma once
// Inside the Win32 side only: the window's key messages in the game's terms.
#include <windows.h>

#include "platform/platform.h"

// The KeyDown of a WM_KEYDOWN or WM_SYSKEYDOWN for virtual key `virtualKey`, its
// `lParam` telling a repeat (bit 30: the key was down already), with `modifiers` held, on
// a layout whose main row is `numberRow` (which a digit key carries).
PlatformEvent KeyDownEventOf(WPARAM virtualKey, LPARAM lParam, int modifiers, PlatformNumberRow numberRow);
// What the keyboard layout `layout` types with the main row's keys 1 to 9 alone.
PlatformNumberRow NumberRowOfLayout(HKL layout);
// kPlatformShift, kPlatformCtrl and kPlatformAlt of the keys held as the thread's
// current message was sent.
int HeldModifiers();
