/*
 * Decides which folders hold the files the game writes. FindPlayerFileFolders gathers the facts
 * from the platform, and ChoosePlayerFileFolders decides from those facts alone, so the choice can
 * be made without touching the system. Every chosen folder passes through CopyFolder, which turns
 * a null or overlong one into an empty string.
 */
#include "io/player_file_folders.h"

#include <algorithm>
#include <cstring>

#include "io/addition_options.h"
#include "io/history_file.h"
#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "io/temporary_file_name.h"
#include "platform/platform.h"

namespace {

// Copies a folder whole, or leaves `out` empty when it does not fit.
void CopyFolder(char (&out)[kProgramPathSize], const char* folder) {
  FormatProgramPath(out, folder ? folder : "", "");
}

}  // namespace

PlayerFileFolders ChoosePlayerFileFolders(const PlayerFileFacts& facts) {
  PlayerFileFolders folders;
  const char* program = facts.programDirectory ? facts.programDirectory : "";
  // The folders are compared as text, so two spellings of one folder do not match. An empty
  // program directory is ruled out first, or it would match an empty data directory.
  bool portable = program[0] != '\0' && facts.dataDirectory && std::strcmp(program, facts.dataDirectory) == 0;
  if (portable && facts.programDirectoryWritable) {
    CopyFolder(folders.settings, program);
    CopyFolder(folders.autosave, program);
    CopyFolder(folders.history, program);
  } else {
    CopyFolder(folders.settings, facts.configFolder);
    CopyFolder(folders.autosave, facts.stateFolder);
    CopyFolder(folders.history, facts.userDataFolder);
  }
  return folders;
}

PlayerFileFolders FindPlayerFileFolders(const char* programDirectory, const char* dataDirectory) {
  char config[kPlatformPathSize];
  char state[kPlatformPathSize];
  char userData[kPlatformPathSize];
  PlatformUserFolderPath(PlatformUserFolder::Config, config, sizeof config);
  PlatformUserFolderPath(PlatformUserFolder::State, state, sizeof state);
  PlatformUserFolderPath(PlatformUserFolder::Data, userData, sizeof userData);
  PlayerFileFacts facts;
  facts.programDirectory = programDirectory;
  facts.dataDirectory = dataDirectory;
  facts.programDirectoryWritable = PlatformCanWriteDirectory(programDirectory, LongestPlayerFileName());
  // The facts only point at these local buffers, which is enough because the folders are copied
  // before this function returns.
  facts.configFolder = config;
  facts.stateFolder = state;
  facts.userDataFolder = userData;
  return ChoosePlayerFileFolders(facts);
}

int LongestPlayerFileName() {
  // Each size counts a terminating zero, so one is taken off the maximum.
  constexpr int kLongestFileName =
      int(std::max({sizeof kSettingsFileName, sizeof kAdditionOptionsFileName, sizeof kAutosaveFileName,
                    sizeof kHistoryFileName}) -
          1);
  return kLongestFileName + kLongestTemporarySuffix;
}
