/*
 * Reads the resident page count, the second number in /proc/self/statm, and scales it by the page
 * size.
 */
#include "resident_memory.h"

#include <unistd.h>

#include <cstdio>

long ResidentKb() {
  long pages = 0, resident = -1;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm) return -1;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
  std::fclose(statm);
  return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}
