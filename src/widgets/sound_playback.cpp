#include "widgets/sound_playback.h"

#include <cstdio>

#include "platform/platform.h"

namespace {
constexpr int kMaxSoundPath = 1024;
}

void PlaySoundFile(const char* name, bool soundsOn) {
  if (!soundsOn || !name) return;
  char path[kMaxSoundPath];
  int n = std::snprintf(path, sizeof path, "%s%s", PlatformDataDirectory(), name);
  // A cut-off path would name another file: better no sound.
  if (n < 0 || n >= kMaxSoundPath) return;
  PlatformPlaySound(path);
}
