#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "child_process.h"
#include "scratch_directory.h"

namespace {

void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM square wave of `seconds` at 22050 Hz and the given amplitude: not the
// device's format, so playing it takes the conversion path.
void WriteTone(const std::string& path, int seconds, int amplitude = 8000) {
  const uint32_t rate = 22050, samples = rate * seconds, dataBytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  PutLittleEndian(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLittleEndian(out, 16, 4);
  PutLittleEndian(out, 1, 2);  // PCM
  PutLittleEndian(out, 1, 2);  // mono
  PutLittleEndian(out, rate, 4);
  PutLittleEndian(out, rate * 2, 4);
  PutLittleEndian(out, 2, 2);
  PutLittleEndian(out, 16, 2);
  out.write("data", 4);
  PutLittleEndian(out, dataBytes, 4);
  for (uint32_t i = 0; i < samples; ++i)
    PutLittleEndian(out, static_cast<uint32_t>((i / 25) % 2 ? amplitude : -amplitude), 2);
}

// The game goes on at once whatever the sound: the probe must answer long before a
// five-second tone could have finished, and say nothing on standard error, also when
// ALSA finds no device (its own configuration here names a card no machine has, which
// would make its library print a line for each failed step).
TEST(PlatformSound, ReturnsAtOnceAndStaysSilentOnFailure) {
  std::string dir = MakeTempDirectory();
  ASSERT_FALSE(dir.empty());
  WriteTone(dir + "/tone.wav", 5);
  std::ofstream(dir + "/broken.wav") << "RIFF....WAVEnot really";
  std::ofstream(dir + "/asound.conf") << "pcm.!default { type hw card \"quorix-no-such-card\" }\n";
  ASSERT_EQ(mkfifo((dir + "/fifo.wav").c_str(), 0600), 0);
  ASSERT_EQ(symlink("/dev/zero", (dir + "/zero.wav").c_str()), 0);
  struct Case {
    const char* what;
    std::string path;
    const char* driver;
    std::vector<std::string> environment;
  } cases[] = {
      {"a tone", dir + "/tone.wav", "dummy", {}},
      {"a missing file", dir + "/missing.wav", "dummy", {}},
      {"a broken file", dir + "/broken.wav", "dummy", {}},
      {"a FIFO, which a plain open would wait on", dir + "/fifo.wav", "dummy", {}},
      {"an endless device", dir + "/zero.wav", "dummy", {}},
      {"no path, which only stops", "", "dummy", {}},
      {"no audio device", dir + "/tone.wav", "no-such-driver", {}},
      {"no ALSA device", dir + "/tone.wav", "alsa", {"ALSA_CONFIG_PATH=" + dir + "/asound.conf"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> environment = c.environment;
    environment.push_back(std::string("SDL_AUDIODRIVER=") + c.driver);
    ChildProcess child({BinaryDirectory() + "/platform_probe", "sound", c.path}, environment);
    std::string line;
    EXPECT_TRUE(child.ReadLine(&line, 3000)) << c.what;
    EXPECT_EQ(line, "returned") << c.what;
    EXPECT_EQ(child.Wait(10000), 0) << c.what;
    EXPECT_EQ(child.ReadAllStderr(), "") << c.what;
  }
  RemoveTree(dir);
}

// SDL's disk driver writes what the device plays to a file: a long loud tone, cut off
// after 300 ms by a quiet one, must leave only a short stretch of the loud one, then
// nothing but the quiet one.
TEST(PlatformSound, NewSoundCutsOffThePlayingOne) {
  std::string dir = MakeTempDirectory();
  ASSERT_FALSE(dir.empty());
  WriteTone(dir + "/loud.wav", 5, 8000);
  WriteTone(dir + "/quiet.wav", 1, 2000);
  std::string output = dir + "/played.raw";
  ChildProcess child({BinaryDirectory() + "/platform_probe", "sounds", "300", dir + "/loud.wav", dir + "/quiet.wav"},
                     {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + output});
  ASSERT_EQ(child.Wait(10000), 0) << child.ReadAllStderr();

  std::ifstream in(output, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> played(bytes.size() / 2);
  for (size_t i = 0; i < played.size(); ++i)
    played[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
  size_t loud = 0, quiet = 0, lastLoud = 0, firstQuiet = played.size();
  for (size_t i = 0; i < played.size(); ++i) {
    int level = std::abs(played[i]);
    if (level >= 6000) {
      ++loud;
      lastLoud = i;
    } else if (level >= 1500 && level <= 2500) {
      ++quiet;
      if (firstQuiet == played.size()) firstQuiet = i;
    }
  }
  ASSERT_GT(loud, 0u);
  ASSERT_GT(quiet, 0u);
  EXPECT_LT(lastLoud, firstQuiet);
  EXPECT_LT(loud, 44100u * 2);  // under a second of a five-second tone
  RemoveTree(dir);
}

}  // namespace
