#pragma once
// Inside the io library only: the names WriteFileAtomically gives its temporary files on
// every platform, "<name>.tmp<pid>-<n>" (decimal pid, lower-case hexadecimal n).
#include <cstdint>
#include <initializer_list>

// What WriteFileAtomically puts between a file's name and the writer's pid.
constexpr char kTemporaryInfix[] = ".tmp";
// Longest pid (a 32-bit number in decimal) and serial (32 bits in hexadecimal) written.
constexpr int kMaxPidDigits = 10;
constexpr int kMaxSerialDigits = 8;
// How much longer than its file's name a temporary file's name can be.
constexpr int kLongestTemporarySuffix = int(sizeof kTemporaryInfix - 1) + kMaxPidDigits + 1 + kMaxSerialDigits;

// The writer's pid when `entry` is exactly the name of a temporary file for one of
// `names` (null and empty names match nothing), else 0.
uint64_t TemporaryFileWriter(const char* entry, std::initializer_list<const char*> names);
