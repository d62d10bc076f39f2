// Prepares a program directory whose settings name a hostile background picture:
//   hostile_background DIRECTORY KIND [JPEG]
// KIND is fifo (a FIFO named .jpg), device (/dev/zero named .bmp), sparse (a sparse 2 GB
// .bmp), huge_bmp (a 60-byte run-length bitmap claiming 16384 x 16384) or huge_jpeg (the
// small JPEG file given, padded after its end to 70 KB, its frame header claiming
// 16384 x 16384). Writes DIRECTORY/settings.dat, the defaults with that
// picture as the background, and prints the picture's path.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "io/settings_record.h"

namespace {

bool WriteHugeJpeg(const char* source, const std::string& path) {
  std::ifstream in(source, std::ios::binary);
  std::vector<char> jpeg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (size_t i = 0; i + 8 < jpeg.size(); ++i)
    if (uint8_t(jpeg[i]) == 0xFF && (uint8_t(jpeg[i + 1]) == 0xC0 || uint8_t(jpeg[i + 1]) == 0xC2)) {
      jpeg[i + 5] = jpeg[i + 7] = char(0x40);  // 16384, big-endian
      jpeg[i + 6] = jpeg[i + 8] = 0;
      jpeg.resize(70 * 1024, 0);
      std::ofstream(path, std::ios::binary).write(jpeg.data(), std::streamsize(jpeg.size()));
      return true;
    }
  return false;
}

// Headers, one palette entry and an end-of-bitmap: 60 bytes, little-endian.
bool WriteHugeBitmap(const std::string& path) {
  const uint32_t fields[] = {60, 0, 58, 40, 16384, 16384, 1 | 8 << 16, 1, 2, 0, 0, 1, 0, 0};
  std::vector<char> bitmap = {'B', 'M'};
  for (uint32_t field : fields)
    for (int i = 0; i < 4; ++i) bitmap.push_back(char(field >> (8 * i) & 0xFF));
  bitmap.push_back(0);
  bitmap.push_back(1);
  std::ofstream(path, std::ios::binary).write(bitmap.data(), std::streamsize(bitmap.size()));
  return bitmap.size() == 60;
}

bool MakePicture(const std::string& kind, const std::string& path, const char* jpeg) {
  if (kind == "fifo") return mkfifo(path.c_str(), 0600) == 0;
  if (kind == "device") return symlink("/dev/zero", path.c_str()) == 0;
  if (kind == "huge_jpeg") return jpeg && WriteHugeJpeg(jpeg, path);
  if (kind == "huge_bmp") return WriteHugeBitmap(path);
  if (kind != "sparse") return false;
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  bool ok = fd >= 0 && ftruncate(fd, off_t{2} << 30) == 0;
  if (fd >= 0) close(fd);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: hostile_background DIRECTORY fifo|device|sparse|huge_bmp|huge_jpeg [JPEG]\n");
    return 2;
  }
  const std::string directory = std::string(argv[1]) + "/", kind = argv[2];
  const std::string picture = directory + "hostile_" + kind + (kind == "fifo" || kind == "huge_jpeg" ? ".jpg" : ".bmp");
  if (!MakePicture(kind, picture, argc > 3 ? argv[3] : nullptr)) {
    std::fprintf(stderr, "hostile_background: cannot make %s\n", picture.c_str());
    return 1;
  }
  SettingsRecord settings;
  settings.SetDefaults(directory.c_str());
  std::snprintf(settings.backgroundPath, sizeof settings.backgroundPath, "%s", picture.c_str());
  if (!settings.SaveSettings((directory + kSettingsFileName).c_str())) return 1;
  std::printf("%s\n", picture.c_str());
  return 0;
}
