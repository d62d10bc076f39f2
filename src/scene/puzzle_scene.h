#pragma once
#include <GL/gl.h>

#include "assets/model_3ds.h"
#include "game/game_session.h"
#include "io/program_path.h"
#include "scene/cell_colours.h"
#include "scene/frame_clock.h"
#include "scene/piece_animation.h"
#include "scene/rest_picture.h"
#include "ui/panels/panel_slot.h"
#include "ui/panels/scene_panel.h"

constexpr int kSelectionBufferEntries = 2048;
constexpr int kPieceModelCount = 10;  // index = the digit a cell shows, 0 = empty

// The 3-D scene of the game: the pieces' animation, the models, textures and panels, the
// picking results and the drawing. It shows the game of a GameSession, which it changes
// only in the step before each frame's drawing, through the session's commit and files;
// the drawing reads the game and writes no file.
class PuzzleScene {
 public:
  // Picking
  GLuint selectionBuffer[kSelectionBufferEntries] = {};
  // The pieces' offsets, spins and colours.
  PieceAnimation pieces;
  // Models
  Model3ds logoModel;
  Model3ds pieceModels[kPieceModelCount];
  // Textures
  GLuint backgroundTexture = 0;
  GLuint fontTexture = 0;
  // Picking results, -1 for none
  int pickedId = -1;
  int hoveredCell = -1;
  // Whether the keys set the hovered cell since the last picking pass.
  bool hoverFromKeys = false;
  // Panels; the two optional slots own their panels.
  ScenePanel mainMenuPanel;
  ScenePanel solverBarPanel;
  PanelSlot pagePanel;
  PanelSlot popupPanel;
  // The renderer's previous frame time.
  FrameClock frameClock;
  // The status text as the last frame drew it (the label holds the next one by then).
  char shownStatusText[kPanelLabelTextSize] = {};
  // The cells as the last frame drew them.
  ShownPiece shownPieces[81];
  // The last whole frame drawn at rest, for the frames after it.
  RestPicture restPicture;
  // What the last frame drew, for showing only that.
  RedrawnBoxes redrawn;
  // The largest distance of a piece model's vertex from its origin, in board units.
  float pieceRadius = 0;

  // The empty models and the two permanent panels, transparent and about to fade in.
  PuzzleScene();
  // Frees the content; the GL objects went with the context already.
  ~PuzzleScene() { FreeContent(); }
  PuzzleScene(const PuzzleScene&) = delete;
  PuzzleScene& operator=(const PuzzleScene&) = delete;

  // ---- Content ----
  // With a GL context current: the background and font textures, the logo, the permanent
  // panels' items and the ten piece models, from `session`'s settings and data folder.
  void LoadContent(const GameSession& session);
  // Closes the optional panels, clears the permanent ones, releases the models.
  void FreeContent();
  // Loads the digit texture of `session`'s number set into each of the ten piece models,
  // in place of the old one. A picture that cannot be read leaves its piece untextured.
  void ReloadPieceTextures(const GameSession& session);

  // ---- The frame ----
  // Before a frame is drawn: advances `session`'s clock, the logo and the pieces' fades by
  // `frameSeconds` and aims the solver bar's fade at its option, committing each cell's
  // entry right after its piece's fade when the piece is in a commit window (opening the
  // end-of-game page when that solves the board and no page is open), then has the session
  // write its files once for all of the frame's commits.
  void StepFrame(GameSession& session, float frameSeconds);
  // Whether steps from now on would change nothing but `session`'s clock, the logo's turn
  // and the status text: every piece and every open panel at rest, no digit waiting to
  // commit.
  bool AtRest(const GameSession& session) const;
  // Whether steps from now on would change nothing but the pieces, the clock, the logo's
  // turn and the status text: every open panel at rest.
  bool PanelsAtRest(const GameSession& session) const;
  // Advances the fades of the four panels by `frameSeconds`: the last step before a frame's
  // drawing, after whatever opens or closes a panel for that frame.
  void StepPanels(float frameSeconds);
  // Draws the whole scene of `session`'s game as the steps left it: background, board and
  // panels.
  void Draw(const GameSession& session);
  // Keeps the whole frame just drawn, its panels at rest, for DrawAtRest (RestPicture), and
  // has the frame shown as one part of the window's size (`redrawn`).
  void KeepRestPicture();
  // What Draw would draw, while the panels have stayed at rest since the kept picture: the
  // picture, with only what changed drawn anew over it (the logo, a changed status text,
  // the few pieces that changed), each within its own box, with only what lies there sent;
  // the picture takes in the boxes. Draw itself, keeping its picture when few pieces still
  // move, when no picture of this window is kept; Draw alone, holding no picture, when a
  // panel moves or many pieces changed. Where the back buffer still holds the last such
  // frame (restPicture.inBackBuffer) only the boxes are drawn, over it. `redrawn` says what
  // was drawn.
  void DrawAtRest(const GameSession& session);
  // Writes the status lines of `session`'s game into the solver bar; it shows them from
  // the next frame on.
  void WriteStatusText(const GameSession& session);

  // ---- Pages ----
  // Fills the empty page slot with a page at (x, y) of `width` x `height` whose first item
  // is its title label, and returns it for the caller to add the page's items. Plays no
  // sound: the commands that open pages play the button sound themselves.
  ScenePanel* OpenPage(const char* title, float x, float y, float width, float height);
  // Closes the page at once, with no sound; nothing when none is open.
  void ClosePage() { pagePanel.Close(); }
  // Opens the end-of-game page of `session`'s game in the page slot.
  void OpenEndOfGamePage(const GameSession& session);
  // Whether the page open is the end-of-game page.
  bool EndOfGamePageOpen() const;

  // ---- Picking ----
  // Picks what lies under client pixel (x, y) of the scene showing `board`; stores and
  // returns the picked id.
  int PickAt(int x, int y, const PuzzleBoard& board);

  // The keys' selection: `cell` (0..80) becomes the hovered cell, and its piece stands
  // raised and lit at once, as `session`'s game colours the hovered cell; the piece it
  // leaves fades back, as the mouse's hover fades in and out. The next picking pass takes
  // the hovered cell back.
  void SelectByKeys(const GameSession& session, int cell);

  // Whether a popup or a page is open, which freezes the hovered cell.
  bool OverlayOpen() const { return popupPanel || pagePanel; }
  // The piece model for the digit a cell shows; the blank piece for anything out of range.
  Model3ds& PieceFor(int digit) { return pieceModels[digit >= 0 && digit < kPieceModelCount ? digit : 0]; }

 private:
  void TurnLogo(float frameSeconds);
  // What cell `cell`'s piece fades towards under `session`'s options and the hovered cell.
  CellTarget TargetOf(const GameSession& session, int cell) const;
  void FadeCell(const GameSession& session, int cell, float fadeFactor);
  void CommitIfDue(GameSession& session, int cell);
  void DrawBackground();
  // The scene, with only the pixels inside `within` written and only the cells whose box
  // in `cellBoxes` meets it sent, and of the panels only what meets `area`, the plane of
  // the panels that `within` shows; null for the whole.
  void DrawScene(const GameSession& session, const PixelBox* within, const PixelBox* cellBoxes,
                 const PanelArea* area);
  void DrawBoard(const GameSession& session, const PixelBox* within, const PixelBox* cellBoxes);
  void DrawCell(const GameSession& session, int cell);
  void DrawPencilMarks(const PuzzleBoard& board, int cell);
  void DrawPanels(bool picking, int hoveredId, const PanelArea* within = nullptr) const;
  // Draw, with only the pixels inside `box` written and only the cells meeting it sent.
  void DrawWithin(const PixelBox& box, const GameSession& session, const PixelBox* cellBoxes);
  // What the drawing of cell `cell` reads this frame.
  ShownPiece ShownPieceOf(const GameSession& session, int cell) const;
  // How many pieces still move or wait to commit.
  int MovingPieces(const GameSession& session) const;
  // The window pixels that the logo can cover at any angle of its turn, and that the
  // status label covers with `text`, in a `width` x `height` window.
  PixelBox LogoBox(int width, int height);
  // The window pixels that the logo covers at its turn now.
  PixelBox LogoBoxNow(int width, int height);
  PixelBox StatusTextBox(const char* text, int width, int height);
  void PickBoard(const PuzzleBoard& board);
  void LoadFontTexture(const GameSession& session);
  void LoadPieceModels(const GameSession& session);
  static bool PieceTexturePath(const GameSession& session, char (&out)[kProgramPathSize], int digit);
};
