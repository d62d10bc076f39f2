/*
 * Keeps one count that the scopes raise and lower and that SystemDialogOpen reads.
 */
#include "platform/win32/system_dialog.h"

#include <windows.h>

namespace {
int openDialogs = 0;  // the interface thread's; nothing else shows dialogs
}  // namespace

SystemDialogScope::SystemDialogScope() { ++openDialogs; }

SystemDialogScope::~SystemDialogScope() {
  // With two scopes nested, the inner one's end brings the count to 1 and leaves the queue alone.
  if (--openDialogs > 0) return;
  MSG message;
  while (PeekMessageW(&message, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
  }
}

bool SystemDialogOpen() { return openDialogs > 0; }
