#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gl_test_context.h"
#include "session_setup.h"
#include "app/puzzle_view.h"

// A view in a real Mesa context, with a temporary program directory, the clock under the
// test's control and stand-in pieces: flat squares 1.4 board units wide, tinted by the
// cell colour, so that what is drawn and picked does not hang on the data files.
class SceneViewTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Opens a `width` x `height` context and a view on a green background picture, runs its
  // creation and sizing, and puts in the stand-in pieces and the known puzzle. With
  // `realData` the view reads the build's data folder instead, with its models, pictures
  // and font; false when they are not there.
  bool Open(int width, int height, bool realData = false);
  // A new start in the same context and program directory: a fresh view that resumes the
  // autosave found there (or generates a puzzle), the stand-in pieces put in again.
  void Restart();
  // The known puzzle: a complete valid grid whose cells in `emptyCells` are empty; every
  // other cell is a given. Nothing is pending, spinning or fading, the clock reads 0, and
  // there is nothing to undo.
  void SetPuzzle(const std::vector<int>& emptyCells);
  // Advances the clock by `milliseconds` and renders one frame.
  void Frame(uint32_t milliseconds);
  // Renders `count` frames 0.1 s apart: fades and panels settle.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame(100);
  }
  // One frame with animation off: every colour sits on its target.
  void Settle();
  // Writes the last frame as <test outputs>/<name>.png.
  void Screenshot(const std::string& name) const;
  // A picking pass at client pixel (x, y), whose result the scene's hover takes, as a
  // mouse move's; returns what it picked.
  int PickAt(int x, int y);
  // Client pixel onto which scene point (x, y, z) projects.
  void Project(float x, float y, float z, int* px, int* py) const;
  void ProjectCell(int cell, int* px, int* py) const;
  // RGB of client pixel (px, py) of the last frame (before any swap).
  std::vector<uint8_t> PixelAt(int px, int py) const;
  // Whether `cell`'s piece was just kicked into a spin (a full turn still to wind down).
  bool Spinning(int cell) const;
  // The pencil marks of `cell` as their digits in order, such as "24".
  std::string Marks(int cell) const;
  std::string ProgramFile(const char* name) const { return directory + name; }
  bool FileExists(const char* name) const;

  static uint32_t now;
  static uint32_t FakeClock() { return now; }

  std::unique_ptr<GlTestContext> gl;
  std::unique_ptr<CPuzzleView> view;
  std::string directory;  // ends in '/'
  // When set before Open, the background path the settings hold instead of the picture
  // Open chooses.
  std::string storedBackground;
  std::vector<uint8_t> frame;  // last frame read back
  int32_t grid[81] = {};   // the complete grid of the known puzzle

 private:
  void CreateView();
  bool realData_ = false;
  std::string background_;
};
