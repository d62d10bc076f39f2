#pragma once
#include "io/history_record.h"

// Name of the history file in its folder (beside the program, or the user's data folder).
constexpr const char kHistoryFileName[] = "history.csv";

// Reads the history file in `folder` (ending in '/'). A missing file, or an empty
// `folder` (files neither read nor written), is an empty history; a file that is not a
// regular file (a FIFO is never waited on) or cannot be read is kNotAFile.
HistoryReading ReadHistoryFile(const char* folder);

enum class HistoryAppend : uint8_t {
  kRecorded,      // the line is on the disk
  kFileKept,      // the file is not a history the game can read: it is left untouched
  kWriteFailed,   // the folder or the file could not be written (a full disk, no rights)
  kRecordInvalid, // a field out of range: a record the reader would not read back
};

// Adds `record` to the history file in `folder` (ending in '/'), creating the folder as
// the other player files' (mode 0700) and the file with its header when they are missing.
// Returns only once the line has reached the disk (written and flushed); a line that does
// not follow a line end (a crash cut the last one short) starts on a line of its own. A
// file that ReadHistoryFile refuses is never written to. A failed write leaves the file
// as it was, as far as the system allows.
HistoryAppend AppendHistoryRecord(const char* folder, const HistoryRecord& record);
