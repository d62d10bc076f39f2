// Prints the settings file named on the command line as "field value" lines, decoded as
// the game reads it; exit status 1 when the file is missing or damaged.
#include <cstdio>

#include "io/settings_record.h"

int main(int argc, char** argv) {
  SettingsRecord settings;
  if (argc != 2 || !settings.LoadSettings(argv[1])) {
    std::fprintf(stderr, "usage: print_settings FILE (a valid settings file)\n");
    return 1;
  }
  std::printf("symmetryType %d\ndifficulty %d\nanimation %d\nshowHints %d\nshowBasicMistakes %d\n"
              "showAllMistakes %d\nsounds %d\nsolverBar %d\nnumberSet %d\nbackgroundPath %s\n",
              settings.symmetryType, settings.difficulty, settings.animation, settings.showHints,
              settings.showBasicMistakes, settings.showAllMistakes, settings.sounds,
              settings.solverBar, settings.numberSet, settings.backgroundPath);
  return 0;
}
