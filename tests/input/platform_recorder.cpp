/*
 * Replaces the platform's sound, message box and file dialog functions with ones that note each
 * call in a single shared recorder, where tests read them back; dialogs are answered from its
 * dialogAnswer.
 */
#include "platform_recorder.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"

PlatformRecorder& Recorder() {
  static PlatformRecorder recorder;
  return recorder;
}

void PlatformPlaySound(const char* path) {
  const char* directory = PlatformProgramDirectory();
  size_t length = std::strlen(directory);
  std::string name = path ? path : "";
  // Cuts the program directory off the front, so tests can expect "sounds/hit.wav" wherever they
  // run.
  if (name.compare(0, length, directory) == 0) name.erase(0, length);
  Recorder().sounds.push_back(name);
}

void PlatformMessageBox(const char* text, const char* caption) {
  Recorder().messages.push_back({text, caption});
}

namespace {
bool AnswerDialog(bool save, const PlatformFileDialog& dialog, char* path, int size) {
  Recorder().dialogs.push_back({save, dialog.filter ? dialog.filter : "",
                                dialog.defaultExtension ? dialog.defaultExtension : "",
                                dialog.initialName && *dialog.initialName});
  const std::string& answer = Recorder().dialogAnswer;
  // An empty answer cancels, and so does one that leaves no room for the closing zero.
  if (answer.empty() || int(answer.size()) >= size) return false;
  std::snprintf(path, size_t(size), "%s", answer.c_str());
  return true;
}
}  // namespace

bool PlatformOpenFileDialog(PlatformWindow*, const PlatformFileDialog& dialog, char* path, int size) {
  return AnswerDialog(false, dialog, path, size);
}
bool PlatformSaveFileDialog(PlatformWindow*, const PlatformFileDialog& dialog, char* path, int size) {
  return AnswerDialog(true, dialog, path, size);
}
