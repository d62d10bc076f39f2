#pragma once
#include "model_3ds_writer.h"

// Size of the piece in board units (cells stand 1.6 apart), x across, z up, y depth.
constexpr float kPieceWidth = 1.5f;
constexpr float kPieceDepth = 0.32f;

// Material of the whole piece: the loader replaces its texture by the digit.
constexpr const char* kPieceFaceMaterial = "PieceFace";

// The rounded piece tile centred on the origin: its digit face looks toward -y, so it
// faces the viewer, upright, once the model is turned -90 degrees about x.
Model3dsScene BuildPieceModel();
