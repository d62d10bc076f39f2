#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "child_process.h"

namespace {

void PutLittleEndian(std::ofstream& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM tone of `seconds` at 22050 Hz: not the device's format, so playing it
// takes the conversion path.
void WriteTone(const std::string& path, int seconds) {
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
  for (uint32_t i = 0; i < samples; ++i) PutLittleEndian(out, (i / 25) % 2 ? 8000 : static_cast<uint32_t>(-8000), 2);
}

// The game goes on at once whatever the sound: the probe must answer long before a
// five-second tone could have finished, and say nothing on standard error.
TEST(PlatformSound, ReturnsAtOnceAndStaysSilentOnFailure) {
  std::string dir = MakeTempDirectory();
  ASSERT_FALSE(dir.empty());
  WriteTone(dir + "/tone.wav", 5);
  std::ofstream(dir + "/broken.wav") << "RIFF....WAVEnot really";
  struct Case {
    const char* what;
    std::string path;
    const char* driver;
  } cases[] = {
      {"a tone", dir + "/tone.wav", "dummy"},
      {"a missing file", dir + "/missing.wav", "dummy"},
      {"a broken file", dir + "/broken.wav", "dummy"},
      {"no path, which only stops", "", "dummy"},
      {"no audio device", dir + "/tone.wav", "no-such-driver"},
  };
  for (const Case& c : cases) {
    ChildProcess child({BinaryDirectory() + "/platform_probe", "sound", c.path},
                       {std::string("SDL_AUDIODRIVER=") + c.driver});
    std::string line;
    EXPECT_TRUE(child.ReadLine(&line, 3000)) << c.what;
    EXPECT_EQ(line, "returned") << c.what;
    EXPECT_EQ(child.Wait(10000), 0) << c.what;
    EXPECT_EQ(child.ReadAllStderr(), "") << c.what;
  }
  RemoveTree(dir);
}

}  // namespace
