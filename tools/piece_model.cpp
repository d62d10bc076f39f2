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

  MeshBuilder face, back;
  AddRoundedTile(shape, &face, &back);

  Model3dsScene scene;
  // Only the picture matters for the face: the game always loads a digit over it.
  scene.materials.push_back({kPieceFaceMaterial, "00.jpg", {255, 255, 255}});
  scene.materials.push_back({kPieceBackMaterial, "", {140, 146, 168}});
  scene.objects.push_back(face.ToObject("PieceFront", kPieceFaceMaterial, true));
  scene.objects.push_back(back.ToObject("PieceBack", kPieceBackMaterial, false));
  return scene;
}
