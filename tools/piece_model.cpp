#include "piece_model.h"

#include "mesh_builder.h"

Model3dsScene BuildPieceModel() {
  RoundedTileShape shape;
  shape.halfWidth = shape.halfHeight = kPieceWidth / 2;
  shape.cornerRadius = 0.22f;
  shape.cornerSegments = 3;
  shape.frontY = -kPieceDepth / 2;
  shape.depth = kPieceDepth;
  shape.bevel = 0.09f;
  shape.bevelSegments = 2;
  // Half a texel in from the edges of a 128-texel picture, so the sides sample the
  // picture's border and never wrap round to the opposite edge.
  const float halfTexel = 0.5f / 128;
  shape.u0 = shape.v0 = halfTexel;
  shape.u1 = shape.v1 = 1 - halfTexel;

  // One object for the whole tile: each further object costs every one of the 81 pieces
  // its own texture and blending switches, a few milliseconds a frame under a software
  // renderer. The back takes the picture's edge colour, as the sides do.
  shape.plainBack = true;
  MeshBuilder tile;
  AddRoundedTile(shape, &tile, &tile);

  Model3dsScene scene;
  // Only the picture matters: the game always loads a digit over it.
  scene.materials.push_back({kPieceFaceMaterial, "00.jpg", {255, 255, 255}});
  scene.objects.push_back(tile.ToObject("Piece", kPieceFaceMaterial, true));
  return scene;
}
