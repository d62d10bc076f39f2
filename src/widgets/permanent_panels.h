#pragma once
#include <GL/gl.h>

#include "widgets/command_ids.h"

struct Model3ds;
class ScenePanel;

constexpr int kLogoModelId = 0;      // the main-menu logo, turned by the renderer

// Sets up the empty main-menu panel at the left edge: origin (-2.7, 2.0), 1.3 × 3.1.
void InitMainMenuPanel(ScenePanel* panel, GLuint fontTexture);
// Sets up the empty solver-bar panel below the menu: origin (-2.7, -1.2), 1.3 × 0.8.
void InitSolverBarPanel(ScenePanel* panel, GLuint fontTexture);
// Adds the logo (`logo`, not owned; may be an empty model), the two name labels with
// their drop shadows and the nine menu buttons.
void AddMainMenuItems(ScenePanel* panel, const Model3ds* logo);
// Adds the "Auto fill" and "Solve" buttons and the status label.
void AddSolverBarItems(ScenePanel* panel);
