// The Win32 window's keys in the game's terms, and the keys dropped around a system
// dialog, on the thread's own message queue: no window is needed, so these run under Wine
// with no display. The whole game under Wine takes keys through its window.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/win32/key_message.h"
#include "platform/win32/system_dialog.h"

namespace {

constexpr LPARAM kFirstPress = 1;                          // repeat count 1
constexpr LPARAM kRepeat = kFirstPress | (LPARAM(1) << 30);  // the key was down already

TEST(KeyDownEventOf, TellsTheGamesKeysApart) {
  struct Case {
    WPARAM virtualKey;
    PlatformKey key;
  } cases[] = {
      {'0', PlatformKey::Digit0},
      {'7', PlatformDigitKey(7)},
      {VK_NUMPAD0, PlatformKey::Digit0},
      {VK_NUMPAD9, PlatformDigitKey(9)},
      {'A', PlatformKey::A},
      {'Z', PlatformLetterKey('z')},
      {VK_LEFT, PlatformKey::Left},
      {VK_RIGHT, PlatformKey::Right},
      {VK_UP, PlatformKey::Up},
      {VK_DOWN, PlatformKey::Down},
      {VK_DELETE, PlatformKey::Delete},
      {VK_BACK, PlatformKey::Backspace},
      {VK_ESCAPE, PlatformKey::Escape},
      {VK_F1, PlatformKey::F1},
      {VK_F2, PlatformKey::Other},
      // The keypad without Num Lock comes as what its keys are marked with.
      {VK_CLEAR, PlatformKey::Other},
      {VK_HOME, PlatformKey::Other},
      {VK_PRIOR, PlatformKey::Other},
      {VK_INSERT, PlatformKey::Other},
      {VK_DECIMAL, PlatformKey::Other},
      {VK_SHIFT, PlatformKey::Other},
      {VK_CONTROL, PlatformKey::Other},
      {VK_RETURN, PlatformKey::Other},
  };
  for (const Case& c : cases) {
    PlatformEvent event = KeyDownEventOf(c.virtualKey, kFirstPress, kPlatformCtrl, PlatformNumberRow::Digits);
    EXPECT_EQ(event.type, PlatformEventType::KeyDown) << c.virtualKey;
    EXPECT_EQ(int(event.key), int(c.key)) << c.virtualKey;
    EXPECT_EQ(event.modifiers, kPlatformCtrl) << c.virtualKey;
    EXPECT_FALSE(event.repeat) << c.virtualKey;
    EXPECT_EQ(int(event.numberRow), int(PlatformNumberRow::Digits)) << c.virtualKey;
  }
  EXPECT_TRUE(KeyDownEventOf(VK_RIGHT, kRepeat, 0, PlatformNumberRow::Digits).repeat);
  // The main row's kind comes with the digit keys alone.
  EXPECT_EQ(int(KeyDownEventOf('7', kFirstPress, kPlatformShift, PlatformNumberRow::DigitsWithShift).numberRow),
            int(PlatformNumberRow::DigitsWithShift));
  EXPECT_EQ(int(KeyDownEventOf(VK_NUMPAD7, kFirstPress, 0, PlatformNumberRow::DigitsWithShift).numberRow),
            int(PlatformNumberRow::DigitsWithShift));
  EXPECT_EQ(int(KeyDownEventOf('Z', kFirstPress, kPlatformCtrl, PlatformNumberRow::DigitsWithShift).numberRow),
            int(PlatformNumberRow::Digits));
}

// Takes whatever an earlier case left in the queue.
void EmptyQueue() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
  }
}

bool Waiting(UINT message) {
  MSG found;
  return PeekMessageW(&found, nullptr, message, message, PM_NOREMOVE) != 0;
}

// Keys that wait in the queue when the last dialog ends go with it; other messages stay,
// and a dialog inside another leaves them to the outer one.
TEST(SystemDialogScope, DropsTheKeysWaitingWhenTheLastDialogEnds) {
  EmptyQueue();
  const DWORD thread = GetCurrentThreadId();
  EXPECT_FALSE(SystemDialogOpen());
  {
    SystemDialogScope outer;
    EXPECT_TRUE(SystemDialogOpen());
    {
      SystemDialogScope inner;
      ASSERT_TRUE(PostThreadMessageW(thread, WM_KEYDOWN, '5', kFirstPress));
    }
    EXPECT_TRUE(SystemDialogOpen());
    EXPECT_TRUE(Waiting(WM_KEYDOWN)) << "the outer dialog is still open";
    ASSERT_TRUE(PostThreadMessageW(thread, WM_SYSKEYDOWN, VK_F4, kFirstPress));
    ASSERT_TRUE(PostThreadMessageW(thread, WM_CHAR, '5', kFirstPress));
    ASSERT_TRUE(PostThreadMessageW(thread, WM_APP, 0, 0));
  }
  EXPECT_FALSE(SystemDialogOpen());
  for (UINT key : {WM_KEYDOWN, WM_SYSKEYDOWN, WM_CHAR}) EXPECT_FALSE(Waiting(key)) << key;
  EXPECT_TRUE(Waiting(WM_APP));
  EmptyQueue();
}

}  // namespace
