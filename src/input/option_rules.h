#pragma once
#include <cstddef>
#include <cstdint>

#include "io/settings_record.h"

class ScenePanel;

// The rules of the option pages as plain functions over the settings record and the
// page's items: what a choice or a switch changes, which buttons show as selected, and
// which background paths are taken. None of them needs GL.

// The settings field that switch `id` (131..136) turns on and off, or null for any other id.
uint8_t* SwitchedOption(SettingsRecord& settings, int id);
const uint8_t* SwitchedOption(const SettingsRecord& settings, int id);
// Turns switch `id`'s option over. Switching either mistake option on switches the other
// one off, so at most one of them is ever on; switching one off leaves the other. Other
// ids change nothing.
void FlipSwitch(SettingsRecord& settings, int id);
// Whether button `id` shows as selected: the difficulty and the puzzle type in force and
// the switches that are on. Every other button is never selected.
bool IsButtonSelected(const SettingsRecord& settings, int id);
// The first character of a switch's text: the font's on mark '{' or its off mark '}'.
constexpr char SwitchMark(bool on) { return on ? '{' : '}'; }
// Writes a switch's text, its mark, a space and `caption`, into `out` of `size` bytes.
void FormatSwitchText(char* out, size_t size, const char* caption, bool on);
// Brings every button of `page` in line with `settings`: selected as IsButtonSelected
// says, and each switch's mark showing whether its option is on.
void ShowOptionStates(ScenePanel& page, const SettingsRecord& settings);

// Takes `path` as the background picture's path. False, with the settings unchanged, for
// an empty path and for one that does not fit backgroundPath whole: a path cut short
// would name some other file.
bool SetBackgroundPath(SettingsRecord& settings, const char* path);
