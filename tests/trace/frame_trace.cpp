// The frame trace: the fixed game of player_script.cpp played through the game's own frame
// loop and the view's handlers, in a real Mesa context, with a clock of its own and a
// display of 50 frames a second that shows frames in parts, as the loop asks. Each frame
// shown prints one line (trace_lines.h): its number and time, a hash of its pixels, of the
// autosave's and the settings file's bytes, of the pieces' offsets, angles and colours as
// their floats' bits, and the status text drawn. The game draws its puzzles from a fixed
// seed, so a build plays the same frames to the bit, run after run and whatever Mesa's
// thread count; a change that should change nothing is checked against a recording.
//
//   frame_trace [--detail FRAME] [--screenshot FRAME]
//       prints the trace; --detail adds every piece's floats after that frame's line,
//       --screenshot writes that frame as <test outputs>/frame_trace_FRAME.png
//   frame_trace --compare FILE [--ignore FIELD]...
//       plays the game and compares its lines with FILE's, leaving out the FIELDs named;
//       on a difference prints the first differing line of each and ends with status 1
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/puzzle_view.h"
#include "game_state_readout.h"
#include "gl_test_context.h"
#include "io/settings_record.h"
#include "io/puzzle_file.h"
#include "player_script.h"
#include "png_write.h"
#include "scratch_directory.h"
#include "trace_lines.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kRefreshHz = 50;
constexpr uint32_t kPeriod = 1000 / kRefreshHz;
constexpr uint32_t kStart = 1000;
constexpr uint32_t kSeed = 20270105;
// The program folder: a fixed name but for its six random characters, which the settings'
// hash reads as this pattern, so that their background path hashes the same on every
// machine.
constexpr char kProgramFolderPattern[] = "/tmp/quorix-trace-XXXXXX";
const char* const kDataFolders[] = {"models", "textures", "sounds"};

uint32_t now = kStart;
uint32_t TraceClock() { return now; }

struct Options {
  std::string compareWith;
  std::vector<std::string> ignored;
  long detailFrame = -1;
  long screenshotFrame = -1;
};

// Options from the command line; false on one it does not know.
bool ReadOptions(int argc, char** argv, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (i + 1 == argc) return false;
    const char* value = argv[++i];
    if (option == "--compare")
      options->compareWith = value;
    else if (option == "--ignore")
      options->ignored.push_back(value);
    else if (option == "--detail")
      options->detailFrame = std::atol(value);
    else if (option == "--screenshot")
      options->screenshotFrame = std::atol(value);
    else
      return false;
  }
  return true;
}

// The program folder with the build's data folders linked into it, so that the game reads
// its data from there and writes its files there.
class ProgramFolder {
 public:
  ProgramFolder() {
    char pattern[sizeof kProgramFolderPattern];
    std::memcpy(pattern, kProgramFolderPattern, sizeof pattern);
    if (!mkdtemp(pattern)) return;
    path_ = pattern;
    for (const char* folder : kDataFolders)
      if (symlink((std::string(QUORIX_BIN_DIR) + "/" + folder).c_str(), (path_ + "/" + folder).c_str()) != 0) {
        std::perror(folder);
        path_.clear();
      }
  }
  ~ProgramFolder() {
    if (!path_.empty()) RemoveTree(path_);
  }
  bool ok() const { return !path_.empty(); }
  std::string Directory() const { return path_ + "/"; }

  // "none", or the hash of the file's bytes.
  std::string FileHash(const char* name) const {
    const std::vector<uint8_t> bytes = ReadBytes(path_ + "/" + name);
    if (bytes.empty()) return "none";
    return Hex(HashBytes(bytes.data(), bytes.size()));
  }
  // "none", or the hash of the settings file's record, whose background path is read with
  // this folder's path as the pattern; the file's bytes when they hold no record.
  std::string SettingsHash() const {
    const std::vector<uint8_t> bytes = ReadBytes(path_ + "/" + kSettingsFileName);
    SettingsRecord record;
    if (bytes.empty() || !DecodeSettings(bytes.data(), bytes.size(), record)) return FileHash(kSettingsFileName);
    if (std::strncmp(record.backgroundPath, path_.c_str(), path_.size()) == 0)
      std::memcpy(record.backgroundPath, kProgramFolderPattern, path_.size());
    return Hex(HashBytes(&record, sizeof record));
  }

 private:
  std::string path_;
};

// The pieces' floats, one line per cell, each as printf's %.9g gives it (which reads back
// to the same float).
void PrintPieces(const PieceReadout& pieces, std::vector<std::string>* lines) {
  for (int cell = 0; cell < 81; ++cell) {
    const float* o = pieces.offsets[cell];
    const float* a = pieces.angles[cell];
    const float* c = pieces.colours[cell];
    char line[512];
    std::snprintf(line, sizeof line,
                  "  cell=%d offsets=%.9g,%.9g,%.9g angles=%.9g,%.9g,%.9g colours=%.9g,%.9g,%.9g,%.9g", cell, o[0],
                  o[1], o[2], a[0], a[1], a[2], c[0], c[1], c[2], c[3]);
    lines->push_back(line);
  }
}

// The display and the player as the frame loop sees them: the script's events as they
// fall due, a wait that moves the clock to its end or to the next step, a swap or a
// showing of parts that takes one period, and a line for each frame shown.
struct TraceWorld {
  const Options* options;
  const GlTestContext* gl;
  const ProgramFolder* folder;
  const CPuzzleView* view;
  PlayerScriptEvents* script;
  std::vector<std::string> lines;
  long frame = 0;

  static TraceWorld& Of(void* context) { return *static_cast<TraceWorld*>(context); }
  static bool Poll(void* context, PlatformEvent* event) { return Of(context).script->Next(now, event); }
  static bool Wait(void* context, int timeoutMilliseconds, PlatformEvent* event) {
    TraceWorld& world = Of(context);
    const uint32_t end = now + uint32_t(timeoutMilliseconds > 0 ? timeoutMilliseconds : 0);
    uint32_t due;
    if (world.script->NextDue(&due) && due <= end) {
      if (due > now) now = due;
      return Poll(context, event);
    }
    now = end;
    return false;
  }
  static void Present(void* context) {
    Of(context).RecordFrame();
    now += kPeriod;
  }
  static bool PresentParts(void* context, const PlatformRect*, int) {
    Present(context);
    return true;
  }
  static int RefreshRate(void*) { return kRefreshHz; }
  FrameLoopIo Io() { return FrameLoopIo{this, Poll, Wait, Present, RefreshRate, PresentParts}; }

  // The frame's line: the back buffer holds the whole frame as the window shows it.
  void RecordFrame() {
    const std::vector<uint8_t> pixels = gl->ReadRgb();
    const PieceReadout pieces = ReadPieces(*view);
    std::string line = "frame=" + std::to_string(frame) + " ms=" + std::to_string(now);
    line += " pixels=" + Hex(HashBytes(pixels.data(), pixels.size()));
    line += " autosave=" + folder->FileHash(kAutosaveFileName);
    line += " settings=" + folder->SettingsHash();
    line += " offsets=" + Hex(HashBytes(pieces.offsets, sizeof pieces.offsets));
    line += " angles=" + Hex(HashBytes(pieces.angles, sizeof pieces.angles));
    line += " colours=" + Hex(HashBytes(pieces.colours, sizeof pieces.colours));
    line += " status=\"" + OneLine(ReadShownStatusText(*view)) + "\"";
    lines.push_back(line);
    if (frame == options->detailFrame) PrintPieces(pieces, &lines);
    if (frame == options->screenshotFrame)
      WritePng(std::string(QUORIX_TEST_OUTPUT_DIR) + "/frame_trace_" + std::to_string(frame) + ".png", gl->width,
               gl->height, 3, pixels.data());
    ++frame;
  }
};

// Plays the script's game from a fresh program folder; false, saying why, when it cannot.
bool PlayGame(const Options& options, std::vector<std::string>* lines) {
  PlatformOverrideClock(&TraceClock);
  GlTestContext gl(kWidth, kHeight);
  if (!gl.ok()) return std::fprintf(stderr, "frame_trace: no GL context\n"), false;
  ProgramFolder folder;
  if (!folder.ok()) return std::fprintf(stderr, "frame_trace: no program folder\n"), false;
  auto view = std::make_unique<CPuzzleView>(folder.Directory().c_str());
  SeedGame(*view, kSeed);
  view->OnCreate();
  view->OnSize(kWidth, kHeight);
  PlayerScriptEvents script(*view, kWidth, kHeight);
  TraceWorld world{&options, &gl, &folder, view.get(), &script, {}};
  const FrameLoopIo io = world.Io();
  FrameLoop loop;
  const uint32_t end = PlayerScriptEnd();
  while (now < end)
    if (!loop.Pass(*view, io)) break;
  view.reset();
  PlatformOverrideClock(nullptr);
  *lines = std::move(world.lines);
  return true;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

int Compare(const Options& options, const std::vector<std::string>& lines) {
  const std::vector<std::string> recorded = ReadLines(options.compareWith);
  if (recorded.empty()) return std::fprintf(stderr, "frame_trace: no recording in %s\n", options.compareWith.c_str()), 1;
  TraceDifference difference;
  if (!FirstDifference(recorded, lines, options.ignored, &difference)) {
    std::printf("frame_trace: %zu lines as recorded\n", lines.size());
    return 0;
  }
  std::printf("frame_trace: line %zu differs from %s\n  recorded: %s\n  now:      %s\n", difference.line,
              options.compareWith.c_str(), difference.expected.c_str(), difference.actual.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, &options)) {
    std::fprintf(stderr,
                 "usage: frame_trace [--detail FRAME] [--screenshot FRAME]\n"
                 "       frame_trace --compare FILE [--ignore FIELD]...\n");
    return 2;
  }
  // No display and no sound card: SDL's offscreen driver gives a real Mesa context, the
  // dummy audio driver swallows the sounds; Mesa's shader cache stays off, as in the tests.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
  std::vector<std::string> lines;
  if (!PlayGame(options, &lines)) return 1;
  if (!options.compareWith.empty()) return Compare(options, lines);
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  return 0;
}
