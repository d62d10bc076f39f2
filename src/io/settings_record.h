#pragma once
#include <cstddef>
#include <cstdint>

// Name of the settings file in its folder (beside the program, or the user's config folder).
constexpr const char kSettingsFileName[] = "settings.dat";

// The player's options, stored byte for byte (604 bytes) as one LZRW1 block. A record
// holds only values the options pages can produce; a file with anything else is damaged.
struct SettingsRecord {
  char magic[7] = {};             // "Quorix" and a NUL in a valid record
  uint8_t reserved0 = 0;
  uint8_t symmetryType = 0;       // 0 asymmetric, 1 rotational, 2 central, 3 vertical,
                                  // 4 horizontal, 5 custom puzzle
  uint8_t difficulty = 0;         // 0 easy, 1 normal, 2 hard
  uint8_t animation = 0;          // booleans: 0 off, 1 on
  uint8_t showHints = 0;
  uint8_t showBasicMistakes = 0;  // never 1 together with showAllMistakes
  uint8_t showAllMistakes = 0;
  uint8_t sounds = 0;
  uint8_t solverBar = 0;
  char backgroundPath[512] = {};  // NUL-terminated full path of the background picture
  uint8_t numberSet = 0;          // digit texture set, 0 or 1
  uint8_t reserved1[75] = {};

  // Sets every field to its default; the background is "textures/back1.jpg" in
  // `dataDirectory` (ending in '/'), or empty when that path does not fit.
  void SetDefaults(const char* dataDirectory);
  // Replaces the whole record with the one stored at `path` when that file holds a valid
  // record; otherwise returns false and leaves the record as it was.
  bool LoadSettings(const char* path);
  // Writes the record to `path`, replacing the file atomically; false when that fails.
  bool SaveSettings(const char* path) const;
  // True when the record holds the magic and only values the game can produce.
  bool IsValid() const;
};

constexpr size_t kSettingsRecordSize = 604;

static_assert(sizeof(SettingsRecord) == kSettingsRecordSize, "settings record is 604 bytes");
static_assert(offsetof(SettingsRecord, magic) == 0, "settings layout");
static_assert(offsetof(SettingsRecord, reserved0) == 7, "settings layout");
static_assert(offsetof(SettingsRecord, symmetryType) == 8, "settings layout");
static_assert(offsetof(SettingsRecord, difficulty) == 9, "settings layout");
static_assert(offsetof(SettingsRecord, animation) == 10, "settings layout");
static_assert(offsetof(SettingsRecord, showHints) == 11, "settings layout");
static_assert(offsetof(SettingsRecord, showBasicMistakes) == 12, "settings layout");
static_assert(offsetof(SettingsRecord, showAllMistakes) == 13, "settings layout");
static_assert(offsetof(SettingsRecord, sounds) == 14, "settings layout");
static_assert(offsetof(SettingsRecord, solverBar) == 15, "settings layout");
static_assert(offsetof(SettingsRecord, backgroundPath) == 16, "settings layout");
static_assert(offsetof(SettingsRecord, numberSet) == 528, "settings layout");
static_assert(offsetof(SettingsRecord, reserved1) == 529, "settings layout");

// Decodes a settings file's bytes into `record` when they hold a valid record; otherwise
// returns false and leaves `record` as it was.
bool DecodeSettings(const uint8_t* bytes, size_t length, SettingsRecord& record);
