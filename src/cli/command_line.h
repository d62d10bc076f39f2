#pragma once
#include "cli/puzzle_commands.h"

enum class CliCommand { kUsageError, kHelp, kVersion, kGenerate, kSolve, kRate, kHint, kExplain };

// Reads the command and its options from argv; --help (-h) or --version anywhere asks for
// that alone, the first of them deciding. On kUsageError, `message` (at least
// `messageSize` bytes) says what was wrong. `options` receives the generate options,
// with the seed taken from `defaultSeed` unless --seed is given.
CliCommand ParseCommandLine(int argc, const char* const argv[], uint32_t defaultSeed,
                            GenerateOptions* options, char* message, size_t messageSize);

// The usage text printed by --help and after a usage error.
const char* UsageText();
