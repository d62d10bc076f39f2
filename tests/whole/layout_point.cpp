// Where the game's own layout puts a cell, a menu button or a popup button in a window of
// a given size, for the whole-program tests that point at them: the pixel of its centre,
// from the scene's camera, the board's geometry, the permanent panels and the popups'
// layout, never from numbers typed again.
//   layout_point cell CELL [WIDTH HEIGHT]          the piece of cell 0..80
//   layout_point scene X Y [WIDTH HEIGHT]          a point of the panels' plane z = 0
//   layout_point button NAME [WIDTH HEIGHT]        a main-menu or solver-bar button
//   layout_point popup CELL DIGIT [WIDTH HEIGHT]   digit 1..9 of the popup over the cell
// Prints "X Y", client pixels from the top left, truncated; the window is 1024 x 768
// unless given. Exits 2 on a wrong command line.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "assets/model_3ds.h"
#include "scene/board_geometry.h"
#include "scene/scene_gl_state.h"
#include "input/cell_input_rules.h"
#include "widgets/command_ids.h"
#include "widgets/permanent_panels.h"
#include "widgets/scene_panel.h"

namespace {

struct NamedButton {
  const char* name;
  int id;
};

constexpr NamedButton kButtons[] = {
    {"new", kCommandNewPuzzle},         {"save", kCommandSavePuzzle},  {"load", kCommandLoadPuzzle},
    {"instructions", kCommandInstructions}, {"options", kCommandOptions}, {"print", kCommandPrintPuzzle},
    {"export", kCommandExport},         {"about", kCommandAbout},      {"quit", kCommandQuit},
    {"autofill", kCommandAutoFill},     {"solve", kCommandSolve},
};

int width = 1024, height = 768;

// Prints the pixel onto which scene point (x, y, z) projects.
int PrintPixel(double x, double y, double z) {
  const double halfHeight = (kCameraDistance - z) * std::tan(kCameraFieldOfViewDegrees * M_PI / 360.0);
  const double halfWidth = halfHeight * kCameraAspect;
  std::printf("%d %d\n", int((x / halfWidth + 1) * width / 2), int((1 - y / halfHeight) * height / 2));
  return 0;
}

// The centre of button `id` of `panel`, whose buttons hang down from its top-left corner.
int PrintButtonCentre(const ScenePanel& panel, int id) {
  const PanelButton* button = panel.FindButton(id);
  if (!button) return 2;
  return PrintPixel(panel.OriginX() + button->x + button->width / 2, panel.OriginY() - button->y + button->height / 2, 0);
}

int PrintMenuButton(const char* name) {
  for (const NamedButton& named : kButtons) {
    if (std::strcmp(named.name, name) != 0) continue;
    // The panels as the game builds them; no GL is needed to lay them out.
    ScenePanel menu, solverBar;
    Model3ds noLogo;
    InitMainMenuPanel(&menu, 0);
    AddMainMenuItems(&menu, &noLogo);
    InitSolverBarPanel(&solverBar, 0);
    AddSolverBarItems(&solverBar);
    return PrintButtonCentre(menu.FindButton(named.id) ? menu : solverBar, named.id);
  }
  return 2;
}

int PrintPopupButton(int cell, int digit) {
  if (cell < 0 || cell > 80 || digit < 1 || digit > 9) return 2;
  float x, y;
  PopupOrigin(cell, &x, &y);
  const PopupButtonSpec& button = kPopupButtons[digit - 1];
  return PrintPixel(x + button.x + kPopupButtonWidth / 2, y - button.y + kPopupButtonHeight / 2, 0);
}

int PrintCell(int cell) {
  if (cell < 0 || cell > 80) return 2;
  float x, y, z;
  CellCentreInScene(cell, &x, &y, &z);
  return PrintPixel(x, y, z);
}

// Takes WIDTH HEIGHT from argv[at] and argv[at + 1] when both are there.
bool ReadWindowSize(int argc, char** argv, int at) {
  if (argc == at) return true;
  if (argc != at + 2) return false;
  width = std::atoi(argv[at]);
  height = std::atoi(argv[at + 1]);
  return width > 0 && height > 0;
}

int Run(int argc, char** argv) {
  const char* what = argc > 1 ? argv[1] : "";
  if (std::strcmp(what, "cell") == 0 && argc >= 3 && ReadWindowSize(argc, argv, 3)) return PrintCell(std::atoi(argv[2]));
  if (std::strcmp(what, "scene") == 0 && argc >= 4 && ReadWindowSize(argc, argv, 4))
    return PrintPixel(std::atof(argv[2]), std::atof(argv[3]), 0);
  if (std::strcmp(what, "button") == 0 && argc >= 3 && ReadWindowSize(argc, argv, 3)) return PrintMenuButton(argv[2]);
  if (std::strcmp(what, "popup") == 0 && argc >= 4 && ReadWindowSize(argc, argv, 4))
    return PrintPopupButton(std::atoi(argv[2]), std::atoi(argv[3]));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  if (status == 2)
    std::fprintf(stderr, "usage: layout_point cell CELL | scene X Y | button NAME | popup CELL DIGIT  [WIDTH HEIGHT]\n");
  return status;
}
