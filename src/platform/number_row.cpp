#include "platform/number_row.h"

namespace {

// The zeros of Unicode's decimal digits in the scripts whose layouts put digits on the
// main row (ASCII, Arabic-Indic, Persian, the Indic scripts, Thai, Lao, Tibetan, Myanmar,
// full-width); each is followed by 1 to 9.
constexpr uint32_t kDigitZeros[] = {0x30,  0x660, 0x6F0, 0x966, 0x9E6, 0xA66, 0xAE6,  0xB66,
                                    0xBE6, 0xC66, 0xCE6, 0xD66, 0xE50, 0xED0, 0xF20, 0x1040, 0xFF10};
constexpr uint32_t kDigitsInAScript = 10;

bool IsDecimalDigit(uint32_t character) {
  for (uint32_t zero : kDigitZeros)
    if (character >= zero && character - zero < kDigitsInAScript) return true;
  return false;
}

}  // namespace

PlatformNumberRow NumberRowOf(const uint32_t (&typedAlone)[9]) {
  for (uint32_t character : typedAlone)
    if (character == 0 || IsDecimalDigit(character)) return PlatformNumberRow::Digits;
  return PlatformNumberRow::DigitsWithShift;
}
