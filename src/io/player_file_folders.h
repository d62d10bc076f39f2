#pragma once
#include "io/program_path.h"

// What decides where the game keeps the files it writes (settings, options, autosave and
// history).
struct PlayerFileFacts {
  const char* programDirectory = "";  // ending in '/', empty when unknown
  const char* dataDirectory = "";     // the folder the data files are read from
  bool programDirectoryWritable = false;
  const char* configFolder = "";      // the user's own folders, empty when unknown
  const char* stateFolder = "";
  const char* userDataFolder = "";
};

// The folders, each ending in '/', of the settings file (and the options file beside it),
// of the autosave and of the history; an empty one means its files are neither read nor
// written.
struct PlayerFileFolders {
  char settings[kProgramPathSize] = {};
  char autosave[kProgramPathSize] = {};
  char history[kProgramPathSize] = {};
};

// A build tree or a portable copy (its data beside the program) that may be written keeps
// every file beside the program. An installed game, or one whose folder cannot be written,
// keeps the settings in the config folder, the autosave in the state folder and the
// history in the user's data folder, as does one whose program directory is unknown (too
// long for the system's paths): a path relative to the current directory would read or
// replace some other file.
PlayerFileFolders ChoosePlayerFileFolders(const PlayerFileFacts& facts);

// ChoosePlayerFileFolders for the game whose program and data directories are these (as
// PlatformFindDataDirectory gives them), with this system's user folders and whether this
// process may write the program directory. Nothing is created.
PlayerFileFolders FindPlayerFileFolders(const char* programDirectory, const char* dataDirectory);

// The longest name the game writes in a folder of its files: that of a temporary file of
// the settings, the options, the autosave or a new history at its longest. A folder that
// cannot take it cannot hold them.
int LongestPlayerFileName();
