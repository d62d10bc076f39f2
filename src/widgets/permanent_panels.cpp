/*
 * Lays out the main menu and the solver bar from constant tables. The Init functions place a panel
 * and empty it, so they must run before the Add functions that fill it. Label and button positions
 * are offsets from the panel's top-left corner, with y growing downward.
 */
#include "widgets/permanent_panels.h"

#include "widgets/scene_panel.h"

namespace {

struct MenuLabel {
  const char* text;
  float x, y;
  float red, green, blue;
  float size;
};

// y is the button's lower edge: 1.4 with height 0.17 covers 1.23 to 1.4.
struct MenuButton {
  int id;
  const char* text;
  float x, y;
};

constexpr float kMenuButtonWidth = 1.2f;
constexpr float kMenuButtonHeight = 0.17f;

// The black copies come after the coloured ones, so they are drawn first and lie under
// them as drop shadows.
constexpr MenuLabel kMainMenuLabels[] = {
    {"Velmora", 0.18f, 0.92f, 0.8f, 1.0f, 1.0f, 0.007f},
    {"Quorix", 0.12f, 1.1f, 0.8f, 1.0f, 1.0f, 0.0105f},
    {"Velmora", 0.195f, 0.9215f, 0.0f, 0.0f, 0.0f, 0.007f},
    {"Quorix", 0.135f, 1.115f, 0.0f, 0.0f, 0.0f, 0.0105f},
};

constexpr MenuButton kMainMenuButtons[] = {
    {kCommandNewPuzzle, "New Puzzle", 0.05f, 1.4f},
    {kCommandSavePuzzle, "Save Puzzle", 0.05f, 1.6f},
    {kCommandLoadPuzzle, "Load Puzzle", 0.05f, 1.8f},
    {kCommandInstructions, "Instructions", 0.05f, 2.0f},
    {kCommandOptions, "Options", 0.05f, 2.2f},
    {kCommandPrintPuzzle, "Print puzzle", 0.05f, 2.4f},
    {kCommandExport, "Export", 0.05f, 2.6f},
    {kCommandAbout, "About", 0.05f, 2.8f},
    {kCommandQuit, "Quit", 0.05f, 3.0f},
};

constexpr MenuButton kSolverBarButtons[] = {
    {kCommandAutoFill, "Auto fill", 0.05f, 0.25f},
    {kCommandSolve, "Solve", 0.05f, 0.45f},
};

void AddMenuButtons(ScenePanel* panel, const MenuButton* buttons, int count) {
  for (int i = 0; i < count; ++i)
    panel->AddButton(buttons[i].id, buttons[i].text, buttons[i].x, buttons[i].y,
                     kMenuButtonWidth, kMenuButtonHeight, false);
}

}  // namespace

void InitMainMenuPanel(ScenePanel* panel, GLuint fontTexture) {
  panel->Init(fontTexture, -2.7f, 2.0f, 1.3f, 3.1f);
}

void InitSolverBarPanel(ScenePanel* panel, GLuint fontTexture) {
  // The menu ends at 2.0 - 3.1 = -1.1, so this top edge at -1.2 leaves a gap of 0.1.
  panel->Init(fontTexture, -2.7f, -1.2f, 1.3f, 0.8f);
}

void AddMainMenuItems(ScenePanel* panel, const Model3ds* logo) {
  // The logo's position is in absolute scene coordinates, so moving the panel's origin does not
  // move it.
  panel->AddModelItem(kLogoModelId, logo, -3.65f, 2.3f, -4.0f, -10.0f, -15.0f, 0.0f, 0.5f);
  // These labels share id -1, so a lookup by id cannot tell them apart.
  for (const MenuLabel& label : kMainMenuLabels)
    panel->AddLabel(-1, label.text, label.x, label.y, label.red, label.green, label.blue,
                    label.size);
  AddMenuButtons(panel, kMainMenuButtons,
                 static_cast<int>(sizeof kMainMenuButtons / sizeof kMainMenuButtons[0]));
}

void AddSolverBarItems(ScenePanel* panel) {
  AddMenuButtons(panel, kSolverBarButtons,
                 static_cast<int>(sizeof kSolverBarButtons / sizeof kSolverBarButtons[0]));
  // A placeholder until the first frame writes the status lines.
  panel->AddLabel(kStatusLabelId, "123", 0.04f, 0.55f, 0.8f, 1.0f, 1.0f, 0.0062f);
}
