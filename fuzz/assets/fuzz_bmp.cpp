// Any bytes through the bitmap decoder: no crash, no read outside the input, and a
// decoded picture always has the size it claims.
#include <cstdint>
#include <cstdlib>

#include "assets/bitmap_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RgbImage image;
  if (DecodeBitmap(data, size, &image) == BitmapError::None &&
      image.pixels.size() != static_cast<size_t>(image.rowBytes) * image.height)
    std::abort();
  return 0;
}
