#pragma once
#include <GL/gl.h>

#include <cstdint>

#include "assets/model_3ds.h"
#include "engine/puzzle_state.h"
#include "io/player_file_folders.h"
#include "io/program_path.h"
#include "io/puzzle_file.h"
#include "io/settings_record.h"
#include "scene/cell_colours.h"
#include "scene/frame_clock.h"
#include "ui/panels/panel_slot.h"
#include "ui/panels/scene_panel.h"
#include "ui/panels/sound_playback.h"

struct PlatformWindow;

constexpr int kSelectionBufferEntries = 2048;
constexpr int kProgramDirectorySize = 512;
constexpr int kPieceModelCount = 10;  // index = the digit a cell shows, 0 = empty

// The view: owns the whole game and scene for the life of the window, and everything it
// holds. Its scene operations (content, rendering, entry commit, picking, the page slot)
// are defined in the scene library beside this header; the mouse handlers in the
// interaction library; construction, creation and sizing in the app library.
class CPuzzleView {
 public:
  // OpenGL: the window whose context is current; null when drawing into a context made by
  // someone else (tests).
  PlatformWindow* window = nullptr;
  // Picking
  GLuint selectionBuffer[kSelectionBufferEntries] = {};
  // Files: the program directory, ending in '/', empty when unknown; the folder the
  // data files (models, textures, font, sounds) are read from; the folders of the settings
  // file and the autosave.
  char programDirectory[kProgramDirectorySize] = {};
  char dataDirectory[kProgramDirectorySize] = {};
  PlayerFileFolders playerFiles;
  SettingsRecord settings;
  PuzzleState puzzle;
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
  // Set by a commit whose autosave and settings are still to be written this frame.
  bool commitsUnsaved = false;

  // Builds the solver, seeds the program's random source with the time, constructs the
  // scene content empty, takes `directory` (cut to nothing when it does not fit) as the
  // program directory, finds the data folder and the folders of the files it writes,
  // removes the temporary files that writes of the settings and the autosave cut short by
  // a crash left there, and sets the settings defaults and reads the settings file.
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
  // Advances the clock and all fades, commits pending entries, draws the whole scene,
  // writes the status text and finishes; the frame loop shows the frame.
  void RenderFrame();
  // Whether the next frames would change nothing but the clock, the logo's turn and the
  // status text: every piece and every open panel at rest, no digit waiting to commit.
  bool SceneAtRest() const;
  // While the scene is at rest: takes the steps of the frames not drawn, one display
  // frame of `periodMilliseconds` each, up to `untilMilliseconds` (the clock, the logo,
  // then the status text), as drawing them would have.
  void CatchUp(uint32_t untilMilliseconds, uint32_t periodMilliseconds);

  // ---- Entry commit ----
  // Commits cell `cell`'s pending digit when its spin is in a commit window. The renderer
  // calls it once a frame for every cell in index order; the call for the last cell writes
  // the autosave and the settings once for all of the frame's commits.
  void CommitCheck(int cell);
  // Writes the pending digit, recounts, tests for a solved board and opens the end-of-game
  // page when just solved; the files follow at the frame's last commit check.
  void CommitCell(int cell);
  // Writes the autosave, then the settings file, for the commits of this frame.
  void WriteCommittedFiles();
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
  void PlaySound(const char* name) const { PlaySoundFile(name, settings.sounds != 0); }
  // Whether a popup or a page is open, which freezes the hovered cell.
  bool OverlayOpen() const { return popupPanel || pagePanel; }
  // The piece model for the digit a cell shows; the blank piece for anything out of range.
  Model3ds& PieceFor(int digit) { return pieceModels[digit >= 0 && digit < kPieceModelCount ? digit : 0]; }
  // The path of a data file (models, textures, font, sounds) such as "textures/back1.jpg";
  // false, leaving it empty, when it does not fit.
  bool DataPath(char (&out)[kProgramPathSize], const char* name) const {
    return FormatProgramPath(out, dataDirectory, name);
  }
  // The path of the file `name` in `folder`, one of playerFiles' folders; false, leaving it
  // empty, when the folder is unknown or the path does not fit.
  static bool PlayerFilePath(char (&out)[kProgramPathSize], const char* folder, const char* name) {
    out[0] = '\0';
    return folder[0] != '\0' && FormatProgramPath(out, folder, name);
  }
  // Writes the settings file, creating its folder (mode 0700) when missing; a failed write
  // is silent and the game goes on.
  void WriteSettings();
  // Writes the autosave of the board as it stands, creating its folder likewise; a failed
  // write is silent.
  void WriteAutosave();

 private:
  // Fills dataDirectory and playerFiles for the program directory.
  void FindFileFolders();
  // Removes what writes cut short by a crash left beside the settings and the autosave.
  void RemoveLeftoverTemporaryFiles();
  void DrawBackground();
  void DrawBoard(float fadeFactor);
  void DrawCell(int cell, float fadeFactor);
  // What cell `cell`'s piece fades towards under the options and the hovered cell.
  CellTarget CellTargetNow(int cell) const;
  void DrawPencilMarks(int cell);
  void DrawPanels(float fadeStep, bool picking, int hoveredId);
  void TurnLogo(float frameSeconds);
  void WriteStatusText();
  void PickBoard();
  void LoadFontTexture();
  void LoadPieceModels();
  bool PieceTexturePath(char (&out)[kProgramPathSize], int digit) const;
};
