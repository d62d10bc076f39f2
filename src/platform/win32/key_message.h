#pragma once
// Inside the Win32 side only: the window's key messages in the game's terms.
#include <windows.h>

#include "platform/platform.h"

// The KeyDown of a WM_KEYDOWN or WM_SYSKEYDOWN for virtual key `virtualKey`, its
// `lParam` telling a repeat (bit 30: the key was down already), with `modifiers` held.
PlatformEvent KeyDownEventOf(WPARAM virtualKey, LPARAM lParam, int modifiers);
// kPlatformShift, kPlatformCtrl and kPlatformAlt of the keys held as the thread's
// current message was sent.
int HeldModifiers();
