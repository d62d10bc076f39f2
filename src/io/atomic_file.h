#pragma once
#include <cstddef>
#include <initializer_list>

// Replaces the file at `path` with the `length` bytes of `data`: they are written to a new
// file in the same folder, flushed to the disk, and only then renamed over `path`, so the
// file holds either its old content or all of the new, whatever fails or crashes. Returns
// false, with the old file untouched and no temporary file left, on any failure.
bool WriteFileAtomically(const char* path, const void* data, size_t length);

// Removes from `directory` (ending in '/', or empty for the current one) the temporary
// files that WriteFileAtomically left for the files `names` when their writer died in the
// middle of a write: regular files only (a symbolic link is never followed or removed)
// named exactly "<name>.tmp<pid>-<n>" whose process <pid> no longer runs. A file whose
// process runs, or may run, is kept. Failures are silent; returns the count removed.
int RemoveStaleTemporaryFiles(const char* directory, std::initializer_list<const char*> names);
