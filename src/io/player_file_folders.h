#pragma once
#include "io/program_path.h"

// What decides where the game keeps the files it writes (settings and autosave).
struct PlayerFileFacts {
  const char* programDirectory = "";  // ending in '/', empty when unknown
  const char* dataDirectory = "";     // the folder the data files are read from
  bool programDirectoryWritable = false;
  const char* configFolder = "";      // the user's own folders, empty when unknown
  const char* stateFolder = "";
};

// The folders, each ending in '/', of the settings file and of the autosave; an empty
// one means that file is neither read nor written.
struct PlayerFileFolders {
  char settings[kProgramPathSize] = {};
  char autosave[kProgramPathSize] = {};
};

// A build tree or a portable copy (its data beside the program) that may be written keeps
// both files beside the program. An installed game, or one whose folder cannot be written,
// keeps the settings in the config folder and the autosave in the state folder, as does one
// whose program directory is unknown (too long for the system's paths): a path relative to
// the current directory would read or replace some other file.
PlayerFileFolders ChoosePlayerFileFolders(const PlayerFileFacts& facts);

// The longest name the game writes in a folder of its files: that of a temporary file of
// the settings or the autosave at its longest. A folder that cannot take it cannot hold them.
int LongestPlayerFileName();
