#pragma once
#include <string>
#include <vector>

// Recording stand-ins for the platform's sound, message box and file dialogs, linked into
// the interaction tests in place of the real ones.
struct DialogCall {
  bool save;  // save dialog, else open dialog
  std::string filter, defaultExtension;
  bool hasInitialName;
};
struct MessageBoxCall {
  std::string text, caption;
};

struct PlatformRecorder {
  std::vector<std::string> sounds;  // relative to the program directory, "sounds/hit.wav"
  std::vector<DialogCall> dialogs;
  std::vector<MessageBoxCall> messages;
  // The next dialog's answer: confirmed with this path, or cancelled when empty.
  std::string dialogAnswer;

  void Clear() { *this = PlatformRecorder(); }
};

PlatformRecorder& Recorder();
