#include <windows.h>
#include <mmsystem.h>

#include <string>

#include "platform/platform.h"
#include "platform/win32/wide_text.h"

void PlatformPlaySound(const char* path) {
  std::wstring widePath;
  if (!path || !path[0] || !WidePathFromUtf8(path, &widePath)) {
    PlaySoundW(nullptr, nullptr, 0);  // stops whatever plays
    return;
  }
  // The system's sound service plays it on its own thread and cuts off the sound before;
  // without SND_NODEFAULT a missing file would play the system's default sound instead.
  PlaySoundW(widePath.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NODEFAULT);
}
