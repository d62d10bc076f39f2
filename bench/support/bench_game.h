#pragma once
#include <memory>
#include <string>

#include "gl_test_context.h"
#include "app/puzzle_view.h"

// The real game for a benchmark: a `width` x `height` Mesa context with no X server and a
// view created and sized in it, in a fresh program directory of its own whose models,
// textures and sounds link to the build's. The game draws its own data, and what its
// commits write stays in that folder. `ok` is false when any step failed.
struct BenchGame {
  std::unique_ptr<GlTestContext> gl;
  std::unique_ptr<CPuzzleView> view;
  bool ok = false;
  std::string directory;  // the program directory, ending in '/'; empty when none was made

  // `configure`, when given, runs on the constructed view before its window creation.
  BenchGame(int width, int height, void (*configure)(CPuzzleView&) = nullptr);
  // Removes the program directory and what the game wrote there (the links, not the data).
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;
};
