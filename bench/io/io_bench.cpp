// The writes that follow every committed entry (autosave, settings file) and the reads
// at start-up, with the LZRW1 coder on its own.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/puzzle_state.h"
#include "io/lzrw1.h"
#include "io/puzzle_file.h"
#include "io/settings_record.h"

namespace {

// Times the settings and puzzle file code apart from the game. Two benchmarks run the LZRW1 coder
// or settings decoder on a default record held in memory; the other three go through files in a
// BenchFolder, which lives as long as the benchmark function. Records, boards and paths are
// prepared before the timed loop, so they stay out of the measurement.
SettingsRecord DefaultSettings() {
  SettingsRecord record;
  record.SetDefaults("/opt/quorix/");
  return record;
}

// A folder beside the benchmark's working directory, where the real disk is.
struct BenchFolder {
  std::string path;
  BenchFolder() {
    char pattern[] = "quorix-io-bench-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern must be a writable array. If it fails, the
    // files go into the working directory itself.
    path = mkdtemp(pattern) ? pattern : ".";
  }
  ~BenchFolder() {
    unlink(File("settings.dat").c_str());
    unlink(File("autosave.qrx").c_str());
    // rmdir removes only an empty folder, so every file name a benchmark writes needs an unlink
    // above.
    rmdir(path.c_str());
  }
  std::string File(const char* name) const { return path + "/" + name; }
};

void BM_CompressSettingsRecord(benchmark::State& state) {
  SettingsRecord record = DefaultSettings();
  uint8_t block[Lzrw1MaxBlock(kSettingsRecordSize)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Lzrw1Compress(reinterpret_cast<const uint8_t*>(&record), kSettingsRecordSize, block));
  }
}
BENCHMARK(BM_CompressSettingsRecord);

void BM_DecodeSettingsFile(benchmark::State& state) {
  SettingsRecord record = DefaultSettings();
  uint8_t block[Lzrw1MaxBlock(kSettingsRecordSize)];
  uint32_t length =
      Lzrw1Compress(reinterpret_cast<const uint8_t*>(&record), kSettingsRecordSize, block);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeSettings(block, length, record));
}
BENCHMARK(BM_DecodeSettingsFile);

void BM_SaveSettings(benchmark::State& state) {
  BenchFolder folder;
  std::string path = folder.File("settings.dat");
  SettingsRecord record = DefaultSettings();
  for (auto _ : state) benchmark::DoNotOptimize(record.SaveSettings(path.c_str()));
}
BENCHMARK(BM_SaveSettings)->Unit(benchmark::kMicrosecond);

void BM_SaveAutosave(benchmark::State& state) {
  BenchFolder folder;
  std::string path = folder.File("autosave.qrx");
  PuzzleBoard board;
  for (auto _ : state) benchmark::DoNotOptimize(SavePuzzleFile(board, path.c_str()));
}
BENCHMARK(BM_SaveAutosave)->Unit(benchmark::kMicrosecond);

// Includes the recount of the loaded board, as the game's load always does.
void BM_LoadAutosave(benchmark::State& state) {
  BenchFolder folder;
  std::string path = folder.File("autosave.qrx");
  PuzzleState puzzle;
  // A reference, so each load lands in the puzzle that SyncEngineAndSolve then recounts.
  PuzzleBoard& board = puzzle.board;
  // Fills a valid grid by shifting each row: row 0 starts with 1, row 1 with 4 and row 3 with 2,
  // so no row, column or box repeats a digit.
  for (int i = 0; i < 81; ++i) board.solution[i] = 1 + (i / 9 * 3 + i / 27 + i % 9) % 9;
  // Enters 27 digits, those of columns 0, 3 and 6.
  for (int i = 0; i < 81; i += 3) board.cellDigits[i] = board.solution[i];
  SavePuzzleFile(board, path.c_str());
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadPuzzleFile(board, path.c_str()));
    puzzle.SyncEngineAndSolve();
  }
}
BENCHMARK(BM_LoadAutosave)->Unit(benchmark::kMicrosecond);

}  // namespace
