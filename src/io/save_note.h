#pragma once
#include <cstddef>

// Name of the note, beside the autosave, that names the player's file a save is writing:
// the start-up clean-up then finds what a crash in that save left beside that file.
constexpr char kSaveNoteFileName[] = "saving.note";

// Longest path a note holds: any the system's file dialogs return.
constexpr size_t kNotedPathSize = 4096;

// Writes `length` bytes of `data` to the player's file `path` as WriteFileAtomically does,
// the note `notePath` naming the file replaced (AtomicWriteTarget) from before the write
// until after it. A note that cannot be written (an empty `notePath`, a full disk, a
// `path` that is the note's own file) stops nothing: the file is written all the same.
// False when the file's write fails.
bool WriteFileAtomicallyNoted(const char* path, const void* data, size_t length, const char* notePath);

// At start-up, before any save: when the note `notePath` names a file, removes the
// temporary files a write cut short left beside it (RemoveStaleTemporaryFiles for that
// file's name in its folder: only names of ours, of writers that no longer run), then the
// note. Returns the count of files removed; a missing or unreadable note removes none.
int CleanUpAfterCutSave(const char* notePath);
