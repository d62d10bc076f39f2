#include "io/temporary_file_name.h"

#include <cstring>

namespace {

bool IsDecimal(char c) { return c >= '0' && c <= '9'; }
bool IsLowerHex(char c) { return IsDecimal(c) || (c >= 'a' && c <= 'f'); }

uint64_t WriterOf(const char* entry, const char* name) {
  size_t nameLength = std::strlen(name);
  if (std::strncmp(entry, name, nameLength) != 0) return 0;
  const char* p = entry + nameLength;
  if (std::strncmp(p, kTemporaryInfix, sizeof kTemporaryInfix - 1) != 0) return 0;
  p += sizeof kTemporaryInfix - 1;
  uint64_t pid = 0;
  const char* pidStart = p;
  for (; IsDecimal(*p); ++p) pid = pid * 10 + uint64_t(*p - '0');
  // The length test also discards a pid long enough to have wrapped in the loop. Ten digits can
  // still exceed 32 bits, so the caller must check the range.
  if (p == pidStart || p - pidStart > kMaxPidDigits || *p != '-') return 0;
  const char* serialStart = ++p;
  while (IsLowerHex(*p)) ++p;
  // Requiring the end of the text here rejects names with anything after the serial.
  if (p == serialStart || p - serialStart > kMaxSerialDigits || *p != '\0') return 0;
  return pid;
}

}  // namespace

uint64_t TemporaryFileWriter(const char* entry, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (name && *name)
      if (uint64_t pid = WriterOf(entry, name)) return pid;
  return 0;
}
