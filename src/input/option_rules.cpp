/*
 * Maps option buttons to fields of the settings record, changes those fields and shows their state
 * on a page. SwitchedOption is the one table of switches: flipping and the selected state both go
 * through it, so a new switch needs its field named there.
 */
#include "input/option_rules.h"

#include <cstdio>
#include <cstring>

#include "io/built_in_background.h"
#include "widgets/command_ids.h"
#include "widgets/scene_panel.h"

// Background numbers count from 1, so the last button's number equals the number of pictures.
static_assert(BackgroundOfCommand(kCommandBackground4) == kBuiltInBackgroundCount,
              "one background button per built-in picture");

uint8_t* SwitchedOption(SettingsRecord& settings, int id) {
  switch (id) {
    case kCommandShowHints: return &settings.showHints;
    case kCommandShowBasicMistakes: return &settings.showBasicMistakes;
    case kCommandShowAllMistakes: return &settings.showAllMistakes;
    case kCommandSounds: return &settings.sounds;
    case kCommandAnimation: return &settings.animation;
    case kCommandSolverBar: return &settings.solverBar;
    default: return nullptr;
  }
}

// The cast only reuses the table above; the field is not written and its address goes back as
// const.
const uint8_t* SwitchedOption(const SettingsRecord& settings, int id) {
  return SwitchedOption(const_cast<SettingsRecord&>(settings), id);
}

void FlipSwitch(SettingsRecord& settings, int id) {
  uint8_t* option = SwitchedOption(settings, id);
  if (!option) return;
  *option = *option ? 0 : 1;
  // Switching off ends here, so the other mistake option is touched only when one comes on. With
  // basic on, switching all on leaves basic 0 and all 1.
  if (!*option) return;
  if (id == kCommandShowBasicMistakes) settings.showAllMistakes = 0;
  if (id == kCommandShowAllMistakes) settings.showBasicMistakes = 0;
}

bool IsButtonSelected(const SettingsRecord& settings, int id) {
  if (DifficultyOfCommand(id) >= 0) return DifficultyOfCommand(id) == settings.difficulty;
  if (SymmetryOfCommand(id) >= 0) return SymmetryOfCommand(id) == settings.symmetryType;
  const uint8_t* option = SwitchedOption(settings, id);
  return option && *option;
}

void FormatSwitchText(char* out, size_t size, const char* caption, bool on) {
  std::snprintf(out, size, "%c %s", SwitchMark(on), caption);
}

void ShowOptionStates(ScenePanel& page, const SettingsRecord& settings) {
  for (int i = 0; i < page.ButtonCount(); ++i) {
    const PanelButton& button = page.Button(i);
    const bool selected = IsButtonSelected(settings, button.id);
    page.SetButtonSelected(button.id, selected);
    // Choice buttons have no mark; overwriting their first character would spoil the caption.
    if (!IsSwitchCommand(button.id)) continue;
    char text[kPanelButtonTextSize] = {};
    CopyPanelText(text, sizeof text, button.text);
    // Only the mark changes; the space and caption after it stay.
    text[0] = SwitchMark(selected);
    page.SetButtonText(button.id, text);
  }
}

bool SetBackgroundPath(SettingsRecord& settings, const char* path) {
  const size_t length = path ? std::strlen(path) : 0;
  // Equal length is refused as well, since the terminating null needs a byte of its own.
  if (length == 0 || length >= sizeof settings.backgroundPath) return false;
  std::memcpy(settings.backgroundPath, path, length + 1);
  return true;
}
