#pragma once

// The resident memory of this process in kB, from /proc/self/statm; -1 when it cannot be
// read.
long ResidentKb();
