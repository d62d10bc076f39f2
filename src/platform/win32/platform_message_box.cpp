#include <windows.h>

#include "platform/platform.h"
#include "platform/win32/system_dialog.h"
#include "platform/win32/wide_text.h"

void PlatformMessageBox(const char* text, const char* caption) {
  SystemDialogScope dialog;
  // Task-modal with no owner: the game's window stays disabled until it is dismissed.
  MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(caption).c_str(),
              MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
}
