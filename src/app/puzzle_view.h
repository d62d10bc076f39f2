#pragma once
#include "engine/random_source.h"
#include "game/game_session.h"
#include "scene/puzzle_scene.h"
#include "input/key_input.h"
#include "input/play_context.h"

struct PlatformWindow;

// The view: owns the whole game for the life of the window, and everything it holds: the
// game session, its scene with the panels, the one random source, the keys that wait for
// earlier entries and the window with its GL context. Its handlers hand the window's
// events to the scene (picking) and to the interaction (the mouse buttons and the keys),
// and its frames to the scene.
class CPuzzleView {
 public:
  // OpenGL: the window whose context is current; null when drawing into a context made by
  // someone else (tests).
  PlatformWindow* window = nullptr;
  // The game: the board and its solver, the waiting entries, the settings and the files.
  GameSession session;
  // What shows it: the pieces, models, textures, panels and picking.
  PuzzleScene scene;
  // The game's one random source, seeded with the time at construction: the generator and
  // the spin kicks draw from it.
  RandomSource random;
  // Keys pressed while earlier entries still spin, applied once those are committed.
  KeyQueue keys;
  // The pointer's position at the last mouse move, -1 before the first.
  int pointerX = -1;
  int pointerY = -1;

  // Builds the game session for the program directory `directory` (its files, settings
  // and solver), seeds the random source with the time and constructs the scene empty.
  explicit CPuzzleView(const char* directory);
  CPuzzleView(const CPuzzleView&) = delete;
  CPuzzleView& operator=(const CPuzzleView&) = delete;

  // ---- Window handlers ----
  // With a GL context current: sets the GL state, a 400 x 300 viewport and the projection,
  // loads the scene content, then the autosave or else a new puzzle.
  void OnCreate();
  // Viewport (0, 0, width, height) and the fixed 4:3 projection with the camera in it.
  void OnSize(int width, int height);
  // A mouse move in client pixels: one picking pass. The systems also report the pointer
  // where it rests when it comes back over the window (a dialog closed); such a report
  // leaves alone a hovered cell that the keys chose.
  void OnMouseMove(int x, int y);
  // Button presses and releases in client pixels. They act on the last picking result, as
  // the scene's hover took it; a press acts on what lies under the pointer, so when the
  // keys moved the selection since that pass, it picks at its own pixel first.
  void OnLeftButtonDown(int x, int y);
  void OnLeftButtonUp(int x, int y);
  void OnRightButtonDown(int x, int y);
  void OnRightButtonUp(int x, int y);
  // The window's close request (also SIGINT and SIGTERM): the game is kept as "Quit" keeps
  // it, the waiting entries put in and the autosave written when it differs from the
  // board; unlike "Quit" it leaves the settings file alone.
  void OnClose() { session.KeepGameAtQuit(); }
  // A key pressed while the window has the focus, with its modifiers (kPlatformShift,
  // kPlatformCtrl, kPlatformAlt), whether the system repeats it, and the main row of the
  // layout it was typed on.
  void OnKeyDown(PlatformKey key, int modifiers, bool repeat, PlatformNumberRow numberRow = PlatformNumberRow::Digits);

  // One frame: the game's step (clock, fades, commits, files: StepGame), the keys that
  // waited for those commits, the panels' fades, the drawing and what it showed, and the
  // status text, then finishes; the frame loop shows it. `AtRest` draws it as
  // PuzzleScene::PlanRestFrame says, for a scene whose panels have stayed at rest since
  // the whole frame whose picture KeepRestPicture kept.
  enum class Drawing { Whole, AtRest };
  void RenderFrame(Drawing drawing = Drawing::Whole);
  // Keeps the whole frame just drawn, the scene at rest, for the frames drawn at rest.
  void KeepRestPicture() { scene.KeepRestPicture(); }
  // Whether the next frames would change nothing but the clock, the logo's turn and the
  // status text (PuzzleScene::AtRest).
  bool SceneAtRest() const { return scene.AtRest(session); }
  // While the scene is at rest: the steps of the frames not drawn, one display frame of
  // `periodMilliseconds` each up to `untilMilliseconds`, then the status text, as drawing
  // those frames would have taken them.
  void CatchUp(uint32_t untilMilliseconds, uint32_t periodMilliseconds);

  // What the interaction acts on, for the life of the view.
  PlayContext Play() { return {session, scene, random, window}; }

 private:
  // A picking pass at (x, y), whose result the scene's hover takes.
  void HoverAt(int x, int y);
  // The picking pass of a press at (x, y), when the keys took the hovered cell from the
  // last one.
  void PickIfKeysSelected(int x, int y);
};
