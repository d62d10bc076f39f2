#include "platform/win32/key_message.h"

#include <cstdint>

#include "platform/number_row.h"

namespace {

constexpr LPARAM kPreviouslyDown = LPARAM(1) << 30;

struct NamedKey {
  WPARAM virtualKey;
  PlatformKey key;
};

constexpr NamedKey kNamedKeys[] = {
    {VK_LEFT, PlatformKey::Left},     {VK_RIGHT, PlatformKey::Right},   {VK_UP, PlatformKey::Up},
    {VK_DOWN, PlatformKey::Down},     {VK_DELETE, PlatformKey::Delete}, {VK_BACK, PlatformKey::Backspace},
    {VK_ESCAPE, PlatformKey::Escape}, {VK_F1, PlatformKey::F1},
};

// The number row's keys are '0'..'9' in every layout, the letters 'A'..'Z' as the layout
// places them; the keypad's digits come as VK_NUMPAD0..9 while Num Lock is on, and else
// as the arrows, Delete and the other keys they are marked with.
PlatformKey KeyOf(WPARAM virtualKey) {
  if (virtualKey >= '0' && virtualKey <= '9') return PlatformDigitKey(int(virtualKey - '0'));
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return PlatformDigitKey(int(virtualKey - VK_NUMPAD0));
  if (virtualKey >= 'A' && virtualKey <= 'Z') return PlatformLetterKey(char('a' + (virtualKey - 'A')));
  for (const NamedKey& named : kNamedKeys)
    if (named.virtualKey == virtualKey) return named.key;
  return PlatformKey::Other;
}

bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

}  // namespace

PlatformEvent KeyDownEventOf(WPARAM virtualKey, LPARAM lParam, int modifiers, PlatformNumberRow numberRow) {
  PlatformEvent event{};
  event.type = PlatformEventType::KeyDown;
  event.key = KeyOf(virtualKey);
  event.modifiers = modifiers;
  event.repeat = (lParam & kPreviouslyDown) != 0;
  if (PlatformIsDigitKey(event.key)) event.numberRow = numberRow;
  return event;
}

PlatformNumberRow NumberRowOfLayout(HKL layout) {
  // The character a key types alone is the low word; the top bit marks a dead key.
  constexpr UINT kCharacterBits = 0xFFFF;
  uint32_t typedAlone[9];
  for (int i = 0; i < 9; ++i) typedAlone[i] = MapVirtualKeyExW(UINT('1' + i), MAPVK_VK_TO_CHAR, layout) & kCharacterBits;
  return NumberRowOf(typedAlone);
}

int HeldModifiers() {
  return (Held(VK_SHIFT) ? kPlatformShift : 0) | (Held(VK_CONTROL) ? kPlatformCtrl : 0) |
         (Held(VK_MENU) ? kPlatformAlt : 0);
}
