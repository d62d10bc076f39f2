#pragma once
#include <cstddef>
#include <initializer_list>

// Replaces the file at `path` with the `length` bytes of `data`: they are written to a new
// file in the same folder, flushed to the disk, and only then renamed over the file, so it
// holds either its old content or all of the new, whatever fails or crashes. Returns
// false, with the old file untouched and no temporary file left, on any failure.
// The replacement keeps what the player gave the old file. On Linux: a symbolic link at
// `path` (or a chain of them, relative or absolute) stays a link, and the file it ends at
// is replaced, in that file's folder; a link to nothing makes the file it names when that
// folder exists. The new file takes the replaced one's permission bits (0777 of its
// mode) and, where the system lets this user, its owner and group; a new file gets 0666
// less the umask. After the rename the folder is flushed too, so that the new name, not
// only the new bytes, survives a power cut; a folder that cannot be flushed does not fail
// the write (the file is replaced; only a power cut soon after may bring back its old
// content, never a mix).
// On Windows: the new file takes the replaced one's hidden, system and not-indexed
// attributes (not its access lists, which come from the folder as for any new file); the
// rename is made with MOVEFILE_WRITE_THROUGH, the flush the system offers for it; a
// symbolic link at `path` is not followed (the rename replaces the link itself).
bool WriteFileAtomically(const char* path, const void* data, size_t length);

// Removes from `directory` (ending in '/', or empty for the current one) the temporary
// files that WriteFileAtomically left for the files `names` when their writer died in the
// middle of a write: regular files only (a symbolic link is never followed or removed)
// named exactly "<name>.tmp<pid>-<n>" whose process <pid> no longer runs. A file whose
// process runs, or may run, is kept. Failures are silent; returns the count removed.
int RemoveStaleTemporaryFiles(const char* directory, std::initializer_list<const char*> names);

// The file WriteFileAtomically(`path`, ...) replaces, whose folder gets the temporary
// file, into `out` (`size` bytes): on Linux the end of the chain of symbolic links at
// `path`, on Windows `path` itself. False when the chain is too long or the path does not
// fit.
bool AtomicWriteTarget(const char* path, char* out, size_t size);

// Removes the file at `path` when it is a regular one (a symbolic link, a folder or a
// device stays); false when it is none or cannot be removed.
bool RemovePlainFile(const char* path);
