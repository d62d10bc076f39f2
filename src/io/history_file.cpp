#include "io/history_file.h"

#include <memory>
#include <string>

#include "io/atomic_file.h"
#include "io/durable_append.h"
#include "io/program_path.h"
#include "io/small_file_read.h"
#include "platform/platform.h"

namespace {

// Reads the history file at `path` into `reading` and sets `*length` to its size; a
// missing file reads as empty.
void ReadHistoryAt(const char* path, HistoryReading* reading, size_t* length) {
  *length = 0;
  // One byte more than the largest file, to tell a file of that size from a bigger one.
  const size_t capacity = kMaxHistoryFileBytes + 1;
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[capacity]);
  if (!ReadSmallFile(path, bytes.get(), capacity, length)) {
    *reading = HistoryReading();
    if (PlatformPathExists(path)) reading->problem = HistoryProblem::kNotAFile;
    return;
  }
  *reading = DecodeHistory(bytes.get(), *length);
}

bool HistoryPath(char (&path)[kProgramPathSize], const char* folder) {
  return folder && folder[0] != '\0' && FormatProgramPath(path, folder, kHistoryFileName);
}

// Whether the reader reads `line` back as the record it was made from.
bool ReadsBack(const std::string& line) {
  HistoryRecord read;
  return ParseHistoryLine(line.data(), line.size(), &read) && FormatHistoryLine(read) == line;
}

}  // namespace

HistoryReading ReadHistoryFile(const char* folder) {
  HistoryReading reading;
  char path[kProgramPathSize];
  size_t length = 0;
  if (HistoryPath(path, folder)) ReadHistoryAt(path, &reading, &length);
  return reading;
}

HistoryAppend AppendHistoryRecord(const char* folder, const HistoryRecord& record) {
  const std::string line = FormatHistoryLine(record) + "\n";
  if (!ReadsBack(line.substr(0, line.size() - 1))) return HistoryAppend::kRecordInvalid;
  char path[kProgramPathSize];
  if (!HistoryPath(path, folder) || !PlatformCreatePrivateDirectory(folder)) return HistoryAppend::kWriteFailed;
  HistoryReading reading;
  size_t length = 0;
  ReadHistoryAt(path, &reading, &length);
  if (reading.problem != HistoryProblem::kNone) return HistoryAppend::kFileKept;
  bool written;
  if (length == 0) {
    // A new file appears whole, its header with its first record, or not at all.
    const std::string content = std::string(kHistoryHeader) + "\n" + line;
    written = WriteFileAtomically(path, content.data(), content.size());
  } else {
    const std::string appended = (reading.endsMidLine ? "\n" : "") + line;
    written = AppendToFileDurably(path, appended.data(), appended.size());
  }
  return written ? HistoryAppend::kRecorded : HistoryAppend::kWriteFailed;
}
