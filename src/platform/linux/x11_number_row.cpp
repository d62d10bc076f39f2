#include "platform/linux/x11_number_row.h"

#include <X11/XKBlib.h>

#include <cstdint>

#include "platform/linux/x11_display.h"
#include "platform/number_row.h"

namespace {

// The X keycodes of the main row's keys 1 to 9, the same in the evdev and in the older
// xfree86 sets.
constexpr KeyCode kFirstRowKeyCode = 10;
constexpr int kFirstGroupLevel = 0;  // what a key types alone

// X's keysyms as Unicode code points, as far as digits need: Latin-1 and the keysyms
// that carry a code point are the code point, the Thai and the keypad digits digits of
// their scripts; any other symbol is a character that is not a digit.
constexpr uint32_t kUnicodeKeysymFlag = 0x01000000;
constexpr KeySym kLastLatin1Keysym = 0xFF;
constexpr KeySym kThaiDigitZeroKeysym = 0xDF0, kKeypadDigitZeroKeysym = 0xFFB0;
constexpr uint32_t kThaiDigitZero = 0xE50, kReplacementCharacter = 0xFFFD;
constexpr KeySym kDigits = 10;

uint32_t CodePointOf(KeySym keysym) {
  if (keysym == NoSymbol) return 0;
  if (keysym <= kLastLatin1Keysym) return uint32_t(keysym);
  if ((keysym & 0xFF000000) == kUnicodeKeysymFlag) return uint32_t(keysym & 0x00FFFFFF);
  if (keysym >= kThaiDigitZeroKeysym && keysym < kThaiDigitZeroKeysym + kDigits)
    return kThaiDigitZero + uint32_t(keysym - kThaiDigitZeroKeysym);
  if (keysym >= kKeypadDigitZeroKeysym && keysym < kKeypadDigitZeroKeysym + kDigits)
    return '0' + uint32_t(keysym - kKeypadDigitZeroKeysym);
  return kReplacementCharacter;
}

}  // namespace

PlatformNumberRow X11NumberRow(SDL_Window* window) {
  Display* display = X11DisplayOf(window);
  XkbStateRec state;
  if (!display || XkbGetState(display, XkbUseCoreKbd, &state) != Success) return PlatformNumberRow::Digits;
  uint32_t typedAlone[9];
  for (int i = 0; i < 9; ++i) {
    const KeyCode key = KeyCode(kFirstRowKeyCode + i);
    typedAlone[i] = CodePointOf(XkbKeycodeToKeysym(display, key, state.group, kFirstGroupLevel));
  }
  return NumberRowOf(typedAlone);
}
