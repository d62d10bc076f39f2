// The frame loop in a scripted world: events at set times, a clock of the test's own, a
// display of 50 frames a second and every frame read back. The same script runs once with
// the game's loop and once with a loop that draws every frame; on a quiet board the game's
// must draw far fewer frames, come back to the display's rate at once on an event, and
// every frame it draws must be the very frame that drawing every frame shows at that
// moment.
#include "app/frame_loop.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "io/puzzle_file.h"
#include "scene_view_fixture.h"

namespace {

constexpr int kRefreshHz = 50;
constexpr uint32_t kPeriod = 1000 / kRefreshHz;
constexpr int kWidth = 400;
constexpr int kHeight = 300;

struct TimedEvent {
  uint32_t at;  // milliseconds of the fixture's clock
  PlatformEvent event;
};

// What the loop sees of the world: events due by the clock, a wait that moves the clock to
// its end or to the next event, a display whose swap takes one period. Once, the first wait
// or swap to end at or after `stallAfter` takes `stallMilliseconds` longer, as when the
// machine is suspended.
struct ScriptedWorld {
  const GlTestContext* gl = nullptr;
  uint32_t* clock = nullptr;  // the view's clock
  std::vector<TimedEvent> events;
  size_t nextEvent = 0;
  uint32_t stallAfter = 0;
  uint32_t stallMilliseconds = 0;
  std::map<uint32_t, uint64_t> frames;  // time drawn -> hash of its pixels
  // Whether the display shows parts of a frame, leaving the back buffer as it is (the
  // whole frame is read back then too: what the window shows once the parts are copied).
  bool showsParts = false;
  int framesInParts = 0;

  // Moves the clock on to `end`, and past it if the stall comes now.
  void PassTime(uint32_t end) {
    if (stallMilliseconds > 0 && end >= stallAfter) {
      end += stallMilliseconds;
      stallMilliseconds = 0;
    }
    *clock = end;
  }

  static ScriptedWorld& Of(void* context) { return *static_cast<ScriptedWorld*>(context); }
  static bool Poll(void* context, PlatformEvent* event) {
    ScriptedWorld& world = Of(context);
    if (world.nextEvent == world.events.size() || world.events[world.nextEvent].at > *world.clock)
      return false;
    *event = world.events[world.nextEvent++].event;
    return true;
  }
  static bool Wait(void* context, int timeoutMilliseconds, PlatformEvent* event) {
    ScriptedWorld& world = Of(context);
    if (timeoutMilliseconds < 0) timeoutMilliseconds = 0;
    const uint32_t end = *world.clock + uint32_t(timeoutMilliseconds);
    if (world.nextEvent < world.events.size() && world.events[world.nextEvent].at <= end) {
      if (world.events[world.nextEvent].at > *world.clock) *world.clock = world.events[world.nextEvent].at;
      return Poll(context, event);
    }
    world.PassTime(end);
    return false;
  }
  static void Present(void* context) {
    ScriptedWorld& world = Of(context);
    world.frames[*world.clock] = Hash(world.gl->ReadRgb());
    world.PassTime(*world.clock + kPeriod);
  }
  static bool PresentParts(void* context, const PlatformRect*, int) {
    ScriptedWorld& world = Of(context);
    if (!world.showsParts) return false;
    ++world.framesInParts;
    Present(context);
    return true;
  }
  static int RefreshRate(void*) { return kRefreshHz; }
  static uint64_t Hash(const std::vector<uint8_t>& pixels) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (uint8_t byte : pixels) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
  }
  FrameLoopIo Io() { return FrameLoopIo{this, Poll, Wait, Present, RefreshRate, PresentParts}; }

  // Frames drawn in [from, to).
  int FramesBetween(uint32_t from, uint32_t to) const {
    int count = 0;
    for (auto it = frames.lower_bound(from); it != frames.end() && it->first < to; ++it) ++count;
    return count;
  }
};

// The reference: the loop drawing every frame, as the game did before it waited at rest.
// Every pass hands on the waiting events, of a run of moves only the last, and draws.
void DrawEveryFramePass(CPuzzleView& view, const FrameLoopIo& io, MouseMoveHold* moves) {
  PlatformEvent event;
  while (io.pollEvent(io.context, &event)) {
    PlatformEvent ready[2];
    int count = moves->Take(event, ready);
    for (int i = 0; i < count; ++i) HandleViewEvent(view, ready[i]);
  }
  if (moves->Release(&event)) HandleViewEvent(view, event);
  view.RenderFrame();
  io.present(io.context);
}

PlatformEvent Mouse(PlatformEventType type, int x, int y) {
  PlatformEvent event{};
  event.type = type;
  event.x = x;
  event.y = y;
  return event;
}

PlatformEvent Key(PlatformKey key) {
  PlatformEvent event{};
  event.type = PlatformEventType::KeyDown;
  event.key = key;
  return event;
}

class FrameLoopTest : public SceneViewTest {
 protected:
  static constexpr uint32_t kStart = 1000;

  // A fresh game on the build's data, its board still fading in, in `world` until `end`,
  // with the game's loop or the one drawing every frame.
  bool Run(bool drawEveryFrame, ScriptedWorld* world, uint32_t end) {
    TearDown();
    if (!Open(kWidth, kHeight, true)) return false;
    SetPuzzle({40, 41});
    view->random.Seed(7);
    world->gl = gl.get();
    world->clock = &now;
    now = kStart;
    const FrameLoopIo io = world->Io();
    FrameLoop loop;
    MouseMoveHold moves;
    while (now < end)
      if (drawEveryFrame)
        DrawEveryFramePass(*view, io, &moves);
      else
        EXPECT_TRUE(loop.Pass(*view, io));
    return true;
  }
  // The script: a hover over an empty cell and away again, a digit chosen from the number
  // popup (a spin and its commit), and rest. Events fall on the display's frames, as a
  // loop drawing every frame would hand them on.
  std::vector<TimedEvent> PlayerScript() const {
    int cellX, cellY, digitX, digitY;
    ProjectCell(40, &cellX, &cellY);
    // Between the main menu and the board: on nothing that can be picked.
    const int awayX = 102, awayY = 150;
    // Digit 5 of the popup of cell 40 (row 4, column 4), at its button's centre.
    const float popupX = 4 * 0.45f - 1.35f, popupY = 2.07f - 4 * 0.45f;
    Project(popupX + 0.17f + 0.08f, popupY - 0.32f + 0.0795f, 0, &digitX, &digitY);
    return {
        {7000, Mouse(PlatformEventType::MouseMove, cellX, cellY)},
        {13000, Mouse(PlatformEventType::MouseMove, awayX, awayY)},
        {19000, Mouse(PlatformEventType::MouseMove, cellX, cellY)},
        {19020, Mouse(PlatformEventType::LeftDown, cellX, cellY)},
        {19200, Mouse(PlatformEventType::MouseMove, digitX, digitY)},
        {19400, Mouse(PlatformEventType::LeftUp, digitX, digitY)},
        {19600, Mouse(PlatformEventType::MouseMove, awayX, awayY)},
    };
  }
};

TEST_F(FrameLoopTest, QuietBoardDrawsFewFramesEachTheOneEveryFrameDrawingShows) {
  constexpr uint32_t kEnd = 32000;
  ScriptedWorld quiet, continuous, inParts;
  // The script's pixels need the view's projection, which a run sets up.
  if (!Run(false, &quiet, kStart)) GTEST_SKIP() << "no game data in " << QUORIX_BIN_DIR;
  quiet.events = continuous.events = inParts.events = PlayerScript();
  inParts.showsParts = true;
  ASSERT_TRUE(Run(false, &inParts, kEnd));
  ASSERT_TRUE(Run(false, &quiet, kEnd));
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[40], 5);  // the entry was committed
  ASSERT_TRUE(Run(true, &continuous, kEnd));
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[40], 5);

  // Drawing every frame: 50 a second throughout.
  EXPECT_EQ(continuous.FramesBetween(kStart, kEnd), int((kEnd - kStart) / kPeriod));
  // At rest after the fade-in and after the spin (whose last thousandths of a degree take
  // some seconds): 10 a second. The fade-in, the hover and the spin: every frame.
  EXPECT_EQ(quiet.FramesBetween(6000, 7000), 10);
  EXPECT_EQ(quiet.FramesBetween(7000, 7500), 25);
  EXPECT_EQ(quiet.FramesBetween(12000, 13000), 10);  // the hovered piece risen and at rest
  EXPECT_EQ(quiet.FramesBetween(29000, 31000), 20);

  // Shown in parts over the frame before, each frame is still the whole frame.
  EXPECT_EQ(inParts.frames.size(), quiet.frames.size());
  EXPECT_GT(inParts.framesInParts, 100);
  for (const ScriptedWorld* world : {&quiet, &inParts}) {
    int compared = 0;
    for (const auto& [at, hash] : world->frames) {
      auto same = continuous.frames.find(at);
      ASSERT_NE(same, continuous.frames.end()) << "no frame at " << at << " when drawing every frame";
      EXPECT_EQ(hash, same->second) << "the frame at " << at << " differs" << (world == &inParts ? ", in parts" : "");
      ++compared;
    }
    EXPECT_GT(compared, 300);
  }
}

// The keys wake the loop at rest as the mouse does: arrows that move the selection (the
// piece selected shows at once, the one left behind fades back) and a digit that spins it
// bring back every frame, and so do the keys pressed during the spin, which act after its
// commit.
TEST_F(FrameLoopTest, KeysBringBackEveryFrameAsTheMouseDoes) {
  constexpr uint32_t kEnd = 26000;
  ScriptedWorld quiet, continuous;
  quiet.events = continuous.events = {
      {7000, Key(PlatformKey::Right)},  // selects the centre cell, 40
      {7020, Key(PlatformKey::Left)},
      {7040, Key(PlatformKey::Right)},
      {13000, Key(PlatformDigitKey(5))},
      {13020, Key(PlatformKey::Right)},
      {13040, Key(PlatformDigitKey(7))},
  };
  if (!Run(false, &quiet, kEnd)) GTEST_SKIP() << "no game data in " << QUORIX_BIN_DIR;
  const PuzzleBoard& board = view->session.Puzzle().board;
  EXPECT_EQ(board.cellDigits[40], 5);
  EXPECT_EQ(board.cellDigits[41], 7);  // the keys that waited for the commit
  ASSERT_TRUE(Run(true, &continuous, kEnd));
  EXPECT_EQ(view->session.Puzzle().board.cellDigits[41], 7);
  EXPECT_EQ(quiet.FramesBetween(6000, 7000), 10);
  EXPECT_EQ(quiet.FramesBetween(7000, 7500), 25);    // the piece left behind fades back
  EXPECT_EQ(quiet.FramesBetween(12000, 13000), 10);
  EXPECT_EQ(quiet.FramesBetween(13000, 13500), 25);  // the two spins
  for (const auto& [at, hash] : quiet.frames) {
    auto same = continuous.frames.find(at);
    ASSERT_NE(same, continuous.frames.end()) << "no frame at " << at << " when drawing every frame";
    EXPECT_EQ(hash, same->second) << "the frame at " << at << " differs";
  }
}

// Suspended while waiting at rest, the game resumes as after any stall: the clock moves on
// by one capped step, not by the time it was away, just as when drawing every frame.
TEST_F(FrameLoopTest, AStallWhileWaitingAdvancesTheClockByOneCappedStep) {
  constexpr uint32_t kEnd = 20000, kStall = 10000;
  ScriptedWorld quiet, continuous;
  quiet.stallAfter = continuous.stallAfter = 8000;
  quiet.stallMilliseconds = continuous.stallMilliseconds = kStall;
  if (!Run(false, &quiet, kEnd)) GTEST_SKIP() << "no game data in " << QUORIX_BIN_DIR;
  const float quietClock = view->session.Puzzle().board.elapsedSeconds;
  ASSERT_TRUE(Run(true, &continuous, kEnd));
  const float everyFrameClock = view->session.Puzzle().board.elapsedSeconds;
  EXPECT_LT(quietClock, float(kEnd - kStart - kStall) / 1000 + 0.2f);
  // The two stalls begin up to one quiet interval apart.
  EXPECT_NEAR(quietClock, everyFrameClock, 0.1f);
}

// A pencil mark waits for no commit: it reaches the autosave within the delay, written in
// a step the quiet loop takes anyway, so the board stays at the quiet rate meanwhile.
TEST_F(FrameLoopTest, APencilMarkAtRestReachesTheAutosaveWithoutWakingTheLoop) {
  constexpr uint32_t kMark = 13000;
  constexpr uint32_t kEnd = kMark + uint32_t(kAutosaveDelaySeconds * 1000) + 1000;
  PlatformEvent mark = Key(PlatformDigitKey(5));
  mark.modifiers = kPlatformCtrl;
  ScriptedWorld quiet;
  quiet.events.push_back({7000, Key(PlatformKey::Right)});  // selects the centre cell, 40
  quiet.events.push_back({kMark, mark});
  if (!Run(false, &quiet, kEnd)) GTEST_SKIP() << "no game data in " << QUORIX_BIN_DIR;
  PuzzleBoard saved;
  ASSERT_TRUE(LoadPuzzleFile(saved, ProgramFile(kAutosaveFileName).c_str()));
  EXPECT_EQ(saved.pencilMarks[40 * 9 + 4], 1);
  EXPECT_EQ(quiet.FramesBetween(kMark + 1000, kEnd), 10 * int(kEnd - kMark - 1000) / 1000);
}

}  // namespace
