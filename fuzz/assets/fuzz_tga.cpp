// Any bytes through the TGA decoder: no crash, and pixels match the picture's size.
#include <cstdint>
#include <cstdlib>

#include "assets/tga_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TgaImage image;
  if (image.Decode(data, size)) {
    size_t channels = image.format == GL_RGBA ? 4 : 3;
    if (image.pixels.size() != channels * image.width * image.height) std::abort();
  }
  return 0;
}
