/*
 * Defines the settings record and its defaults, plus load and save calls that touch no file; those
 * with a result return false.
 */
#pragma once
// Stand-in for the settings and saved-puzzle files until the io library provides them.
#include <cstdint>
#include <cstdio>

#include "puzzle_state.h"

// Members are single bytes or byte arrays, so no padding arises: 7 + 1 + 8 + 512 + 1 + 75 = 604
// bytes.
struct SettingsRecord {
  char magic[7] = {'Q', 'u', 'o', 'r', 'i', 'x', 0};
  uint8_t reserved0 = 0;
  uint8_t symmetryType = 0, difficulty = 1, animation = 1, showHints = 0, showBasicMistakes = 1,
          showAllMistakes = 0, sounds = 1, solverBar = 1;
  char backgroundPath[512] = {};
  uint8_t numberSet = 0;
  uint8_t reserved1[75] = {};
};
inline void SetSettingsDefaults(SettingsRecord* s, const char* dir) {
  *s = SettingsRecord();
  // `dir` must end in its separator: "d/" gives "d/textures/back1.jpg".
  std::snprintf(s->backgroundPath, sizeof s->backgroundPath, "%stextures/back1.jpg", dir);
}
inline bool LoadSettings(SettingsRecord*, const char*) { return false; }
inline bool SaveSettings(const SettingsRecord&, const char*) { return false; }
inline bool LoadPuzzleFile(PuzzleState*, const char*) { return false; }
inline void SavePuzzleFile(const PuzzleState&, const char*) {}
