#include "io/player_file_folders.h"

#include <algorithm>
#include <cstring>

#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "io/temporary_file_name.h"

namespace {

// Copies a folder whole, or leaves `out` empty when it does not fit.
void CopyFolder(char (&out)[kProgramPathSize], const char* folder) {
  FormatProgramPath(out, folder ? folder : "", "");
}

}  // namespace

PlayerFileFolders ChoosePlayerFileFolders(const PlayerFileFacts& facts) {
  PlayerFileFolders folders;
  const char* program = facts.programDirectory ? facts.programDirectory : "";
  bool portable = program[0] != '\0' && facts.dataDirectory && std::strcmp(program, facts.dataDirectory) == 0;
  if (portable && facts.programDirectoryWritable) {
    CopyFolder(folders.settings, program);
    CopyFolder(folders.autosave, program);
  } else {
    CopyFolder(folders.settings, facts.configFolder);
    CopyFolder(folders.autosave, facts.stateFolder);
  }
  return folders;
}

int LongestPlayerFileName() {
  constexpr int kLongestFileName = int(std::max(sizeof kSettingsFileName, sizeof kAutosaveFileName) - 1);
  return kLongestFileName + kLongestTemporarySuffix;
}
