#pragma once
// Inside the Win32 side only: the system dialogs of this process (file, print, message
// box), during which the game's window takes no keys.

// Lives for as long as a system dialog is open; they may nest. When the last one ends,
// the key messages still waiting in the thread's queue go too: they were typed at the
// game while the dialog was open, or before it, and the game never acts on them.
class SystemDialogScope {
 public:
  SystemDialogScope();
  ~SystemDialogScope();
  SystemDialogScope(const SystemDialogScope&) = delete;
  SystemDialogScope& operator=(const SystemDialogScope&) = delete;
};

// Whether a SystemDialogScope lives now: the window then drops the keys that reach it.
bool SystemDialogOpen();
