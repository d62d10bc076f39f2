#pragma once
#include <GL/gl.h>

#include <cstdint>

#include "assets/model_3ds.h"
#include "engine/random_source.h"
#include "game/game_session.h"
#include "io/program_path.h"
#include "scene/frame_clock.h"
#include "scene/piece_animation.h"
#include "ui/panels/panel_slot.h"
#include "ui/panels/scene_panel.h"
#include "ui/panels/sound_playback.h"

struct PlatformWindow;

constexpr int kSelectionBufferEntries = 2048;
constexpr int kPieceModelCount = 10;  // index = the digit a cell shows, 0 = empty

// The view: owns the whole game and scene for the life of the window, and everything it
// holds. Its scene operations (content, rendering, entry commit, picking, the page slot)
// are defined in the scene library beside this header; the mouse handlers in the
// interaction library; construction, creation and sizing in the app library.
class CPuzzleView {
 public:
  // OpenGL: the window whose context is current; null when drawing into a context made by
  // someone else (tests), and then frames are not swapped.
  PlatformWindow* window = nullptr;
  // Picking
  GLuint selectionBuffer[kSelectionBufferEntries] = {};
  // The game: the board and its solver, the waiting entries, the settings and the files.
  GameSession session;
  // The pieces' offsets, spins and colours.
  PieceAnimation pieces;
  // The game's one random source, seeded with the time at construction: the generator and
  // the spin kicks draw from it.
  RandomSource random;
  // Models
  Model3ds logoModel;
  Model3ds pieceModels[kPieceModelCount];
  // Textures
  GLuint backgroundTexture = 0;
  GLuint fontTexture = 0;
  // Picking results, -1 for none
  int pickedId = -1;
  int hoveredCell = -1;
  // Panels; the two optional slots own their panels.
  ScenePanel mainMenuPanel;
  ScenePanel solverBarPanel;
  PanelSlot pagePanel;
  PanelSlot popupPanel;
  // The renderer's previous frame time.
  FrameClock frameClock;

  // Builds the game session for the program directory `directory` (its files, settings
  // and solver), seeds the random source with the time and constructs the scene content
  // empty.
  explicit CPuzzleView(const char* directory);
  // Frees the scene content; the GL objects went with the context already.
  ~CPuzzleView();
  CPuzzleView(const CPuzzleView&) = delete;
  CPuzzleView& operator=(const CPuzzleView&) = delete;

  // ---- Window handlers (app library; the mouse buttons in the interaction library) ----
  // With a GL context current: sets the GL state, a 400 x 300 viewport and the projection,
  // loads the scene content, then the autosave or else a new puzzle.
  void OnCreate();
  // Viewport (0, 0, width, height) and the fixed 4:3 projection with the camera in it.
  void OnSize(int width, int height);
  // A mouse move in client pixels: one picking pass.
  void OnMouseMove(int x, int y);
  // Button presses and releases in client pixels. They act on the last picking result.
  void OnLeftButtonDown(int x, int y);
  void OnLeftButtonUp(int x, int y);
  void OnRightButtonDown(int x, int y);
  void OnRightButtonUp(int x, int y);

  // ---- Scene content (scene library) ----
  // The empty models and the two permanent panels, transparent and about to fade in.
  void ConstructSceneContent();
  // Background and font textures, logo, permanent panel items, the ten piece models.
  void LoadSceneContent();
  // Closes the optional panels, clears the permanent ones, releases the models.
  void FreeSceneContent();
  // Loads the digit texture of the number set in force into each of the ten piece models,
  // in place of the old one. A picture that cannot be read leaves its piece untextured.
  void ReloadPieceTextures();

  // ---- Rendering ----
  // The frame's step, then the whole scene drawn; writes the status text, finishes and
  // swaps.
  void RenderFrame();
  // Before a frame is drawn: advances the clock, the logo and all fades by `frameSeconds`,
  // committing each cell's entry right after its piece's fade when the piece is in a commit
  // window, then writes the autosave and the settings once for all of the frame's commits.
  void StepFrame(float frameSeconds);

  // ---- Entry commit ----
  // Commits cell `cell`'s pending digit when its spin is in a commit window, and opens the
  // end-of-game page when that solves the board and no page is open.
  void CommitCheck(int cell);
  // Opens the end-of-game page in the page slot.
  void OpenEndOfGamePage();

  // ---- Page slot ----
  // Fills the empty page slot with a page at (x, y) of `width` x `height` whose first item
  // is its title label, and returns it for the caller to add the page's items. Plays no
  // sound: the commands that open pages play the button sound themselves.
  ScenePanel* OpenPage(const char* title, float x, float y, float width, float height);
  // Closes the page at once, with no sound; nothing when none is open.
  void ClosePage() { pagePanel.Close(); }

  // ---- Picking ----
  // Picks what lies under client pixel (x, y); stores and returns the picked id.
  int PickAt(int x, int y);

  // Plays `name` (relative to the data directory) unless the "Sounds" option is off.
  void PlaySound(const char* name) const { PlaySoundFile(name, session.settings.sounds != 0); }
  // Whether a popup or a page is open, which freezes the hovered cell.
  bool OverlayOpen() const { return popupPanel || pagePanel; }
  // The piece model for the digit a cell shows; the blank piece for anything out of range.
  Model3ds& PieceFor(int digit) { return pieceModels[digit >= 0 && digit < kPieceModelCount ? digit : 0]; }

 private:
  void DrawBackground();
  void DrawBoard();
  void DrawCell(int cell);
  void FadeCell(int cell, float fadeFactor);
  void DrawPencilMarks(int cell);
  void DrawPanels(float fadeStep, bool picking, int hoveredId);
  void TurnLogo(float frameSeconds);
  void WriteStatusText();
  void PickBoard();
  void LoadFontTexture();
  void LoadPieceModels();
  bool PieceTexturePath(char (&out)[kProgramPathSize], int digit) const;
};
