// Any bytes through the JPEG decoder: no crash, no exit, rows padded as promised.
#include <cstdint>
#include <cstdlib>

#include "assets/jpeg_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RgbImage image;
  if (DecodeJpeg(data, size, &image) &&
      (image.rowBytes % 4 != 0 || image.pixels.size() != static_cast<size_t>(image.rowBytes) * image.height))
    std::abort();
  return 0;
}
