#include "io/save_note.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "io/atomic_file.h"
#include "io/small_file_read.h"

namespace {

// Where the folder part of `path` ends: after its last separator, or 0 when it has none.
size_t FolderLength(const std::string& path) {
#ifdef _WIN32
  const size_t separator = path.find_last_of("/\\");
#else
  const size_t separator = path.rfind('/');
#endif
  return separator == std::string::npos ? 0 : separator + 1;
}

}  // namespace

bool WriteFileAtomicallyNoted(const char* path, const void* data, size_t length, const char* notePath) {
  char target[kNotedPathSize], noteTarget[kNotedPathSize];
  // A player's file saved under the note's own name is no note: removing it would lose it.
  const bool noted = notePath && *notePath && AtomicWriteTarget(path, target, sizeof target) &&
                     AtomicWriteTarget(notePath, noteTarget, sizeof noteTarget) &&
                     std::strcmp(target, noteTarget) != 0 &&
                     WriteFileAtomically(notePath, target, std::strlen(target));
  const bool written = WriteFileAtomically(path, data, length);
  if (noted) RemovePlainFile(notePath);
  return written;
}

int CleanUpAfterCutSave(const char* notePath) {
  // One byte more than the longest note, so a longer one shows itself.
  uint8_t bytes[kNotedPathSize + 1];
  size_t length = 0;
  if (!notePath || !*notePath || !ReadSmallFile(notePath, bytes, sizeof bytes, &length)) return 0;
  int removed = 0;
  const std::string target(reinterpret_cast<const char*>(bytes), length);
  const size_t folder = FolderLength(target);
  // A note cut short, too long or naming no file names nothing to clean.
  if (length > 0 && length < sizeof bytes && target.find('\0') == std::string::npos && folder < target.size())
    removed = RemoveStaleTemporaryFiles(target.substr(0, folder).c_str(), {target.c_str() + folder});
  RemovePlainFile(notePath);
  return removed;
}
