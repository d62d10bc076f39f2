// PlatformFindDataDirectory on every system: the program's own folder when it holds the
// data, else the install layout's data folder; the system only says what is a folder and
// where a relative path leads (data_directory.h).
#include "platform/data_directory.h"

#include "platform/platform.h"

namespace {

// The installed data folder relative to the installed program directory, set by the
// build from the install layout; "../share/quorix" for the usual one.
#ifndef QUORIX_INSTALLED_DATA_FROM_PROGRAM
#define QUORIX_INSTALLED_DATA_FROM_PROGRAM "../share/quorix"
#endif
constexpr const char kInstalledData[] = QUORIX_INSTALLED_DATA_FROM_PROGRAM;
constexpr const char kMarkerFolder[] = "models";

// `directory` ends in '/'.
bool HoldsData(const std::string& directory) {
  return IsExistingDirectory((directory + kMarkerFolder).c_str());
}

// The installed data folder beside `programDirectory`, canonical and ending in '/'; empty
// when there is none that holds the data.
std::string FindInstalledData(const std::string& programDirectory) {
  std::string folder = CanonicalPath(programDirectory + kInstalledData);
  if (folder.empty()) return "";
  if (folder.back() != '/') folder += '/';
  return HoldsData(folder) ? folder : "";
}

// Copies `text` into `out` of `size` bytes whole, or leaves it empty and returns false.
bool CopyWhole(const std::string& text, char* out, int size) {
  if (text.size() < static_cast<size_t>(size)) {
    text.copy(out, text.size());
    out[text.size()] = '\0';
    return true;
  }
  out[0] = '\0';
  return false;
}

}  // namespace

bool PlatformFindDataDirectory(const char* programDirectory, char* out, int size) {
  if (!out || size <= 0) return false;
  out[0] = '\0';
  if (!programDirectory || programDirectory[0] == '\0') return false;
  std::string program = programDirectory;
  if (!HoldsData(program)) {
    std::string installed = FindInstalledData(program);
    if (!installed.empty()) return CopyWhole(installed, out, size);
  }
  return CopyWhole(program, out, size);
}

const char* PlatformDataDirectory() {
  struct DataDirectory {
    char text[kPlatformPathSize] = {};
    DataDirectory() { PlatformFindDataDirectory(PlatformProgramDirectory(), text, sizeof text); }
  };
  static const DataDirectory directory;
  return directory.text;
}
