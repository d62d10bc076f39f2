// Settings file bytes into the loader, with the background a loaded record shows once its
// picture is gone, and the same bytes through the LZRW1 coder: the decoder with a small
// exact-sized output, and a compress / decompress round trip.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "io/built_in_background.h"
#include "io/lzrw1.h"
#include "io/settings_record.h"

namespace {

// The stored path itself, or the data folder's built-in picture of the same name.
void CheckBackgroundShown(const SettingsRecord& record) {
  constexpr char kData[] = "/moved/quorix/";
  char shown[sizeof record.backgroundPath];
  BackgroundToShow(record.backgroundPath, false, kData, shown, sizeof shown);
  if (!std::memchr(shown, '\0', sizeof shown)) std::abort();
  if (std::strcmp(shown, record.backgroundPath) == 0) return;
  const size_t dataLength = sizeof kData - 1;
  if (std::strncmp(shown, kData, dataLength) != 0 || std::strlen(shown) != dataLength + kBuiltInBackgroundNameSize - 1)
    std::abort();
}

void CheckLoad(const uint8_t* data, size_t size) {
  SettingsRecord record;
  record.SetDefaults("/opt/quorix/");
  SettingsRecord before = record;
  if (DecodeSettings(data, size, record)) {
    if (!record.IsValid()) std::abort();
    CheckBackgroundShown(record);
  } else if (std::memcmp(&record, &before, sizeof record) != 0) {
    std::abort();  // a refused file must leave the record as it was
  }
}

void CheckSmallOutput(const uint8_t* data, size_t size) {
  uint32_t capacity = size > 0 ? data[0] % 64 : 0;
  std::unique_ptr<uint8_t[]> out(new uint8_t[capacity + 1]);  // +1: never a zero-sized array
  uint32_t produced = Lzrw1Decompress(data, uint32_t(size), out.get(), capacity);
  if (produced != kLzrw1Invalid && produced > capacity) std::abort();
}

void CheckRoundTrip(const uint8_t* data, size_t size) {
  uint32_t length = uint32_t(size);
  std::unique_ptr<uint8_t[]> block(new uint8_t[Lzrw1MaxBlock(length)]);
  uint32_t blockLength = Lzrw1Compress(data, length, block.get());
  if (blockLength > length + 4) std::abort();
  std::unique_ptr<uint8_t[]> out(new uint8_t[length + 1]);
  if (Lzrw1Decompress(block.get(), blockLength, out.get(), length) != length) std::abort();
  if (length > 0 && std::memcmp(out.get(), data, length) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  CheckLoad(data, size);
  CheckSmallOutput(data, size);
  CheckRoundTrip(data, size);
  return 0;
}
