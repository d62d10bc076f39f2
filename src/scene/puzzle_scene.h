#pragma once
#include <GL/gl.h>

#include <cstdint>

#include "assets/model_3ds.h"
#include "engine/random_source.h"
#include "game/game_session.h"
#include "io/program_path.h"
#include "scene/cell_colours.h"
#include "scene/frame_clock.h"
#include "scene/piece_animation.h"
#include "scene/rest_picture.h"
#include "widgets/panel_slot.h"
#include "widgets/scene_panel.h"

constexpr int kSelectionBufferEntries = 2048;
constexpr int kPieceModelCount = 10;  // index = the digit a cell shows, 0 = empty

// One frame's fade of the 81 pieces, taken in cell order in turns: each turn stops after a
// piece whose entry is due, so that the game commits it before the pieces after it fade and
// these take their colours from the board the commit leaves.
struct PieceStep {
  float fadeFactor = 0;
  int nextCell = 0;  // the first cell not faded yet
};

// What a frame drawn at rest draws: the whole frame (forgetting the kept picture, or keeping
// a new one once drawn), or the kept picture with only what changed drawn anew in its box.
struct RestFrame {
  bool whole = true;
  bool forgetPicture = false;  // a whole frame that leaves the kept picture behind
  bool keepPicture = false;    // a whole frame to be kept as the picture
  bool showPicture = false;    // the back buffer no longer holds the last part frame
  PixelBox cellBoxes[81];      // where each cell's piece can be now
  PixelBox logoNow;            // where the logo is now
  PixelBox logoBox;            // where it is now and where the frame under this one shows it
  int changed[81] = {};        // the cells whose pieces differ from the picture's
  PixelBox changedBoxes[81];   // each one's box: where it was in the picture and is now
  int changedCount = 0;
  bool statusChanged = false;  // the status text differs from the picture's
  PixelBox statusBox;          // where the old and the new status text lie then
};

// The 3-D scene of the game: the pieces' animation, the models, textures and panels, the
// hovered cell and the drawing. It shows the game of a GameSession, which it only reads:
// its step returns the commits that are due for the caller to apply through the game, its
// drawing changes neither the game nor the scene, and what a frame drew is kept by the
// operation after it (KeepShownFrame).
class PuzzleScene {
 public:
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
  // Loads the picture at `path` into the background texture, in place of the old one
  // (LoadTexture: a picture that cannot be read leaves a texture without an image).
  void ReloadBackground(const char* path);
  // Rebuilds each of the ten piece models with `build` (stand-in pieces); the radius that
  // the boxes of the frames at rest use stays that of the models loaded.
  void RebuildPieceModels(void (*build)(Model3ds* piece));

  // ---- The pieces ----
  // The fly-in of a new puzzle and the fade-in of a loaded one (PieceAnimation).
  void StartFlyIn(RandomSource& random) { pieces_.StartFlyIn(random); }
  void StartFadeIn() { pieces_.StartFadeIn(); }
  // Kicks cell `cell`'s piece into a spin: its angle about `axis` (0 x, 1 y, 2 z) becomes
  // `degrees`, from which it fades back to rest; the other angles keep theirs.
  void SpinPiece(int cell, int axis, float degrees) { pieces_.angles[cell][axis] = degrees; }
  // Every piece at once where `pieces` says, from where they fade on: a scripted start.
  void PlacePieces(const PieceAnimation& pieces) { pieces_ = pieces; }

  // ---- The frame's step ----
  // The renderer's time step for a frame at `nowMilliseconds` (FrameClock::Advance).
  float AdvanceFrameClock(uint32_t nowMilliseconds) { return frameClock_.Advance(nowMilliseconds); }
  // The first part of a frame's step of `frameSeconds`: turns the logo and gives the
  // solver bar its fade target from `session`'s option; returns the pieces' step.
  PieceStep BeginStep(const GameSession& session, float frameSeconds);
  // Fades the pieces from `step`'s next cell on, by `session`'s board and options, up to
  // and including the first whose entry is due (its piece in a commit window), and returns
  // that cell for the caller to commit before the next call; -1 once all 81 are faded.
  int StepToNextCommit(const GameSession& session, PieceStep& step);
  // One step of `frameSeconds` for the fades of the four panels (ScenePanel::Step): the last
  // step before a frame's drawing, after the frame's keys and whatever else opens or closes
  // a panel for it, so that a page a waiting key opens shows its first fade in that frame.
  void FadePanels(float frameSeconds);
  // Whether steps from now on would change nothing but `session`'s clock, the logo's turn
  // and the status text: every piece and every open panel at rest, no digit waiting to
  // commit.
  bool AtRest(const GameSession& session) const;
  // Whether steps from now on would change nothing but the pieces, the clock, the logo's
  // turn and the status text: every open panel at rest.
  bool PanelsAtRest(const GameSession& session) const;
  // Writes the status lines of `session`'s game into the solver bar; it shows them from
  // the next frame on.
  void WriteStatusText(const GameSession& session);

  // ---- The drawing ----
  // Draws the whole scene of `session`'s game as the step left it: background, board and
  // panels. Changes nothing; KeepShownFrame keeps what it drew.
  void Draw(const GameSession& session) const;
  // What a frame drawn at rest draws, while the panels have stayed at rest since the kept
  // picture: the picture, with only what changed drawn anew over it (the logo, a changed
  // status text, the few pieces that changed), each within its own box. The whole frame,
  // kept as the new picture when few pieces still move, when no picture of this window is
  // kept; the whole frame alone, forgetting the picture, when a panel moves or many
  // pieces changed.
  // Planned before the frame's FadePanels, so that a panel starting to move in the frame
  // has it drawn whole.
  RestFrame PlanRestFrame(const GameSession& session) const;
  // Draws `frame`: the whole frame, or the picture (unless the back buffer still holds the
  // last part frame, NoteFrameShown) and the boxes over it, each with only the
  // pixels inside it written and only what lies there sent. Changes nothing.
  void DrawRestFrame(const GameSession& session, const RestFrame& frame) const;
  // After the drawing of `frame` (a whole frame by default): keeps what it showed, the
  // status text and the cells, the picture's parts it redrew and what the window shows of
  // it (Redrawn).
  void KeepShownFrame(const GameSession& session, const RestFrame& frame = RestFrame());
  // Keeps the whole frame just drawn, its panels at rest, as the picture of the frames at
  // rest (RestPicture), and has the frame shown as one part of the window's size.
  void KeepRestPicture();
  // Holds no picture from now on: an event may have changed what no step shows.
  void ForgetRestPicture() { restPicture_.Forget(); }
  // The frame just drawn went to the window in its parts (`inParts`) or whole: in parts,
  // the back buffer still holds it for the next part frame.
  void NoteFrameShown(bool inParts) { restPicture_.inBackBuffer = inParts; }

  // ---- Pages and the popup ----
  // Fills the empty page slot with a page at (x, y) of `width` x `height` whose first item
  // is its title label, and returns it for the caller to add the page's items. Plays no
  // sound: the commands that open pages play the button sound themselves.
  ScenePanel* OpenPage(const char* title, float x, float y, float width, float height);
  // Closes the page at once, with no sound; nothing when none is open.
  void ClosePage() { pagePanel_.Close(); }
  // The page held, for the pages' commands to change its items (a choice's selection, a
  // switch's mark); null when none is open.
  ScenePanel* PageToChange() { return pagePanel_.Get(); }
  // Opens the end-of-game page of `session`'s game in the page slot.
  void OpenEndOfGamePage(const GameSession& session);
  // Whether the page open is the end-of-game page.
  bool EndOfGamePageOpen() const;
  // Fills the popup slot, in place of a popup open, with an empty popup at (x, y) of
  // `width` x `height` in the scene's font, and returns it for the caller's buttons.
  ScenePanel* OpenPopup(float x, float y, float width, float height);
  // Closes the popup at once; nothing when none is open.
  void ClosePopup() { popupPanel_.Close(); }
  // Whether a popup or a page is open, which freezes the hovered cell.
  bool OverlayOpen() const { return popupPanel_ || pagePanel_; }

  // ---- Picking and the hovered cell ----
  // What lies under client pixel (x, y) of the scene showing `board`: a cell (0..80), a
  // panel button's id or -1. Changes nothing; Hover takes the result.
  int Pick(int x, int y, const PuzzleBoard& board) const;
  // The mouse is over `pickedId` (Pick's result): it becomes the pointed id, and the
  // hovered cell unless a popup or a page is open (StorePickResult). Ends a selection by
  // the keys.
  void Hover(int pickedId);
  // The keys' selection: `cell` (0..80) becomes the hovered cell, and its piece stands
  // raised and lit at once, as `session`'s game colours the hovered cell; the piece it
  // leaves fades back, as the mouse's hover fades in and out. The next Hover takes the
  // hovered cell back.
  void SelectByKeys(const GameSession& session, int cell);

  // ---- What the scene shows, for the input and the tests ----
  // The hovered (selected) cell, -1 for none; the scene is its one owner.
  int HoveredCell() const { return hoveredCell_; }
  // What the last Hover found under the pointer, -1 for nothing.
  int PointedId() const { return pointedId_; }
  // Whether the keys set the hovered cell since the last Hover.
  bool HoverFromKeys() const { return hoverFromKeys_; }
  // The pieces as the last step left them; the scene's step and operations change them.
  const PieceAnimation& Pieces() const { return pieces_; }
  // The page and the popup slots, read only; OpenPage, OpenPopup and their Close change
  // what they hold, and the pages' commands fill the panel that OpenPage and OpenPopup
  // return and set its items through PageToChange.
  const PanelSlot& PagePanel() const { return pagePanel_; }
  const PanelSlot& PopupPanel() const { return popupPanel_; }
  // The two permanent panels, which only the scene changes.
  const ScenePanel& MainMenuPanel() const { return mainMenuPanel_; }
  const ScenePanel& SolverBarPanel() const { return solverBarPanel_; }
  // The solver bar's status label and the menu's logo item; null before the content.
  const PanelLabel* StatusLabel() const;
  const PanelModelItem* Logo() const;
  // The textures and the logo's model, which the scene owns (the pages show the logo too).
  GLuint FontTexture() const { return fontTexture_; }
  GLuint BackgroundTexture() const { return backgroundTexture_; }
  const Model3ds& LogoModel() const { return logoModel_; }
  // The piece model for the digit a cell shows; the blank piece for anything out of range.
  const Model3ds& PieceFor(int digit) const {
    return pieceModels_[digit >= 0 && digit < kPieceModelCount ? digit : 0];
  }
  // The renderer's frame clock, which AdvanceFrameClock moves.
  const FrameClock& Clock() const { return frameClock_; }
  // The picture the frames at rest draw over, which KeepShownFrame and KeepRestPicture keep.
  const RestPicture& KeptPicture() const { return restPicture_; }
  // What the last frame drew, for showing only that.
  const RedrawnBoxes& Redrawn() const { return redrawn_; }
  // The status text the last frame drew (the label holds the next one by then).
  const char* ShownStatusText() const { return shownStatusText_; }

 private:
  // What cell `cell`'s piece fades towards under `session`'s options and the hovered cell.
  CellTarget TargetOf(const GameSession& session, int cell) const;
  void DrawBackground() const;
  // The scene, with only the pixels inside `within` written and only the cells whose box
  // in `cellBoxes` meets it sent, and of the panels only what meets `area`, the plane of
  // the panels that `within` shows; null for the whole.
  void DrawScene(const GameSession& session, const PixelBox* within, const PixelBox* cellBoxes,
                 const PanelArea* area) const;
  void DrawBoard(const GameSession& session, const PixelBox* within, const PixelBox* cellBoxes) const;
  void DrawCell(const GameSession& session, int cell) const;
  void DrawPencilMarks(const PuzzleBoard& board, int cell) const;
  // The panels as their fades left them; `picking` emits the buttons' names only.
  void DrawPanels(bool picking, const PanelArea* within = nullptr) const;
  // Draw, with only the pixels inside `box` written and only the cells meeting it sent.
  void DrawWithin(const PixelBox& box, const GameSession& session, const PixelBox* cellBoxes) const;
  // Keeps the part frame `frame` just drawn over the picture.
  void KeepPartFrame(const GameSession& session, const RestFrame& frame);
  // What the drawing of cell `cell` reads this frame.
  ShownPiece ShownPieceOf(const GameSession& session, int cell) const;
  // How many pieces still move or wait to commit.
  int MovingPieces(const GameSession& session) const;
  // The window pixels that the logo can cover at any angle of its turn, and that the
  // status label covers with `text`, in a `width` x `height` window.
  PixelBox LogoBox(int width, int height) const;
  // The window pixels that the logo covers at its turn now.
  PixelBox LogoBoxNow(int width, int height) const;
  PixelBox StatusTextBox(const char* text, int width, int height) const;
  void PickBoard(const PuzzleBoard& board) const;
  void LoadFontTexture(const GameSession& session);
  void LoadPieceModels(const GameSession& session);
  static bool PieceTexturePath(const GameSession& session, char (&out)[kProgramPathSize], int digit);

  // The pieces' offsets, spins and colours.
  PieceAnimation pieces_;
  // Models
  Model3ds logoModel_;
  Model3ds pieceModels_[kPieceModelCount];
  // Textures
  GLuint backgroundTexture_ = 0;
  GLuint fontTexture_ = 0;
  // What the mouse is over, and the hovered cell; -1 for none.
  int pointedId_ = -1;
  int hoveredCell_ = -1;
  // Whether the keys set the hovered cell since the last Hover.
  bool hoverFromKeys_ = false;
  // The permanent panels.
  ScenePanel mainMenuPanel_;
  ScenePanel solverBarPanel_;
  // The optional panels; each slot owns its panel.
  PanelSlot pagePanel_;
  PanelSlot popupPanel_;
  // The renderer's previous frame time.
  FrameClock frameClock_;
  // The status text as the last frame drew it (the label holds the next one by then).
  char shownStatusText_[kPanelLabelTextSize] = {};
  // The cells as the last whole frame drew them.
  ShownPiece shownPieces_[81];
  // The last whole frame drawn at rest, for the frames after it.
  RestPicture restPicture_;
  // What the last frame drew.
  RedrawnBoxes redrawn_;
  // The largest distance of a piece model's vertex from its origin, in board units.
  float pieceRadius_ = 0;
};
