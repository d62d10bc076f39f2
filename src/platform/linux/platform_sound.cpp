#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/platform.h"

namespace {

// The error handler that ALSA's library calls for every problem it meets; its default
// prints each step of a failed device lookup as a line on stderr.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL's ALSA backend loads the library at run time, so it may not be there at all; when
// it is, this is the same copy SDL will use, and it stays loaded to keep the handler.
// A missing device is silent by design, so nothing ALSA says is of use to the player.
void SilenceAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(IgnoreAlsaError);
}

// Largest sound file worth reading: the game's sounds are short effects of a few hundred
// kB.
constexpr off_t kMaxSoundFileBytes = off_t{16} << 20;

// The audio device stays open from the first sound to the end of the process; sounds are
// queued on it, so playing needs no callback thread of our own.
struct SoundOutput {
  bool tried = false;
  SDL_AudioDeviceID device = 0;
  SDL_AudioSpec spec{};
};
SoundOutput g_output;

// Audio starts on its own, after video: a failed combined start would take video down too.
bool OpenSoundOutput() {
  if (g_output.tried) return g_output.device != 0;
  g_output.tried = true;
  SilenceAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  g_output.device = SDL_OpenAudioDevice(nullptr, 0, &want, &g_output.spec,
                                        SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (g_output.device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(g_output.device, 0);
  return true;
}

// Converts the loaded samples to the device's format and queues them.
void QueueConverted(const SDL_AudioSpec& source, Uint8* samples, Uint32 length) {
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq,
                                g_output.spec.format, g_output.spec.channels, g_output.spec.freq);
  if (built < 0) return;
  if (built == 0) {
    SDL_QueueAudio(g_output.device, samples, length);
    return;
  }
  cvt.len = static_cast<int>(length);
  cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * cvt.len_mult));
  if (!cvt.buf) return;
  SDL_memcpy(cvt.buf, samples, length);
  if (SDL_ConvertAudio(&cvt) == 0) SDL_QueueAudio(g_output.device, cvt.buf, static_cast<Uint32>(cvt.len_cvt));
  SDL_free(cvt.buf);
}

// Opens the regular file at `path` for SDL without blocking (a FIFO would wait for a
// writer, a device may never end) when it is no larger than kMaxSoundFileBytes; null
// otherwise. The stream closes the file.
SDL_RWops* OpenSoundFile(const char* path) {
  int fd = open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return nullptr;
  struct stat info;
  FILE* file = nullptr;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxSoundFileBytes)
    file = fdopen(fd, "rb");
  if (!file) {
    close(fd);
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
  if (!stream) std::fclose(file);
  return stream;
}

}  // namespace

void PlatformPlaySound(const char* path) {
  if (!OpenSoundOutput()) return;
  SDL_ClearQueuedAudio(g_output.device);  // a new sound cuts off the one playing
  if (!path || !path[0]) return;
  SDL_AudioSpec source;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* file = OpenSoundFile(path);
  if (!file || !SDL_LoadWAV_RW(file, 1, &source, &samples, &length)) return;
  QueueConverted(source, samples, length);
  SDL_FreeWAV(samples);
}
