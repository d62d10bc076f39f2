#include "io/settings_record.h"

#include <cstring>
#include <type_traits>

#include "io/atomic_file.h"
#include "io/built_in_background.h"
#include "io/lzrw1.h"
#include "io/small_file_read.h"

static_assert(std::is_trivially_copyable<SettingsRecord>::value,
              "the record is stored as its bytes");

namespace {

constexpr char kMagic[7] = {'Q', 'u', 'o', 'r', 'i', 'x', '\0'};
// The largest block that can decode to a record: every byte a literal, one control word
// per 16 of them, and a trailing control word with no items.
constexpr size_t kMaxSettingsFile = 4 + kSettingsRecordSize + 2 * (kSettingsRecordSize / 16 + 2);

bool IsBoolean(uint8_t value) { return value <= 1; }

}  // namespace

void SettingsRecord::SetDefaults(const char* dataDirectory) {
  *this = SettingsRecord();
  std::memcpy(magic, kMagic, sizeof magic);
  symmetryType = 0;
  difficulty = 1;
  animation = 1;
  showHints = 0;
  showBasicMistakes = 1;
  showAllMistakes = 0;
  sounds = 1;
  solverBar = 1;
  BuiltInBackgroundPath(1, dataDirectory, backgroundPath, sizeof backgroundPath);
  numberSet = 0;
}

bool SettingsRecord::IsValid() const {
  // The search for the NUL is bounded by the array, so an unterminated path is refused without
  // reading past it.
  return std::memcmp(magic, kMagic, sizeof magic) == 0 && symmetryType <= 5 &&
         difficulty <= 2 && IsBoolean(animation) && IsBoolean(showHints) &&
         IsBoolean(showBasicMistakes) && IsBoolean(showAllMistakes) && IsBoolean(sounds) &&
         IsBoolean(solverBar) && !(showBasicMistakes && showAllMistakes) &&
         std::memchr(backgroundPath, '\0', sizeof backgroundPath) != nullptr &&
         numberSet <= 1;
}

bool DecodeSettings(const uint8_t* bytes, size_t length, SettingsRecord& record) {
  // The limit is 4 + 604 + 2 * (37 + 2) = 686 bytes.
  if (length > kMaxSettingsFile) return false;
  SettingsRecord decoded;
  uint32_t produced = Lzrw1Decompress(bytes, uint32_t(length),
                                      reinterpret_cast<uint8_t*>(&decoded), sizeof decoded);
  // A shorter output would leave the record's tail at its initial zeros, so only the full size
  // counts.
  if (produced != kSettingsRecordSize || !decoded.IsValid()) return false;
  record = decoded;
  return true;
}

bool SettingsRecord::LoadSettings(const char* path) {
  // The extra byte lets an oversized file reach 687 and fail the decoder's limit.
  uint8_t file[kMaxSettingsFile + 1];
  size_t length = 0;
  if (!ReadSmallFile(path, file, sizeof file, &length)) return false;
  return DecodeSettings(file, length, *this);
}

bool SettingsRecord::SaveSettings(const char* path) const {
  uint8_t block[Lzrw1MaxBlock(kSettingsRecordSize)];
  uint32_t length =
      Lzrw1Compress(reinterpret_cast<const uint8_t*>(this), kSettingsRecordSize, block);
  return WriteFileAtomically(path, block, length);
}
