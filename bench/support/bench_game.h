#pragma once
#include <memory>
#include <string>

#include "gl_test_context.h"
#include "app/puzzle_view.h"

// Names another folder than the build's to take the data folders from.
constexpr const char kBenchDataFolderVariable[] = "QUORIX_BENCH_DATA_DIR";

// The real game for a benchmark: a `width` x `height` Mesa context with no X server and a
// view created and sized in it, in a fresh program directory of its own whose models,
// textures and sounds link to the build's (or to those of the folder the variable above
// names). The game draws its own data, and what its commits write stays in that folder.
// A benchmark without the context or without the data would time an empty scene, so when
// either is missing the process ends with status 1 and one line on stderr saying what.
struct BenchGame {
  std::unique_ptr<GlTestContext> gl;
  std::unique_ptr<CPuzzleView> view;
  std::string directory;  // the program directory, ending in '/'

  // `configure`, when given, runs on the constructed view before its window creation.
  BenchGame(int width, int height, void (*configure)(CPuzzleView&) = nullptr);
  // Removes the program directory and what the game wrote there (the links, not the data).
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

 private:
  // Closes the view and removes the program directory with what the game wrote there.
  void RemoveGame();
  // Removes the game, then ends the process: `what` and `detail` on one line of stderr,
  // status 1.
  [[noreturn]] void Fail(const char* what, const std::string& detail);
};
