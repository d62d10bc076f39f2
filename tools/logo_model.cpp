/*
 * Builds the logo scene from rounded tiles: one plate and nine smaller tiles in front of it. Plate
 * and tiles collect in separate mesh builders because an object carries one material, and so one
 * texture. The material names given to ToObject must match those pushed into the scene.
 */
#include "logo_model.h"

#include "mesh_builder.h"

namespace {

constexpr float kPlateSize = 2.3f;
constexpr float kPlateDepth = 0.26f;
// The centre lies at 1.1, so the plate spans z = -0.05 to 2.25.
constexpr float kPlateCentreZ = kPlateSize / 2 - 0.05f;
constexpr float kTileSize = 0.6f;
// Leaves gaps of 0.06 between tiles.
constexpr float kTilePitch = 0.66f;
constexpr float kTileRise = 0.12f;  // in front of the plate
constexpr float kTileSink = 0.02f;  // into the plate, so no seam shows at the foot

void AddPlate(MeshBuilder* plate) {
  RoundedTileShape shape;
  shape.centreZ = kPlateCentreZ;
  shape.halfWidth = shape.halfHeight = kPlateSize / 2;
  shape.cornerRadius = 0.3f;
  shape.cornerSegments = 3;
  shape.frontY = -kPlateDepth / 2;
  shape.depth = kPlateDepth;
  shape.bevel = 0.07f;
  shape.bevelSegments = 2;
  shape.backBevel = true;
  AddRoundedTile(shape, plate, plate);
}

// Tile (row, column) shows cell (row, column) of the 3 x 3 picture; rows from the top.
void AddTile(int row, int column, MeshBuilder* tiles) {
  RoundedTileShape shape;
  shape.centreX = float(column - 1) * kTilePitch;
  shape.centreZ = kPlateCentreZ - float(row - 1) * kTilePitch;
  shape.halfWidth = shape.halfHeight = kTileSize / 2;
  shape.cornerRadius = 0.1f;
  shape.cornerSegments = 2;
  // The front lies at y = -0.25 and the sides end at -0.11, behind the plate's front at -0.13,
  // which hides the open back.
  shape.frontY = -kPlateDepth / 2 - kTileRise;
  shape.depth = kTileRise + kTileSink;
  shape.bevel = 0.04f;
  shape.bevelSegments = 2;
  shape.closeBack = false;
  // One texel of the 256-texel picture, keeping samples off the neighbouring cells.
  const float inset = 1.0f / 256;
  shape.u0 = float(column) / 3 + inset;
  shape.u1 = float(column + 1) / 3 - inset;
  // v grows upward while rows count downward, so row 0 takes the top third, 2/3 to 1.
  shape.v0 = float(2 - row) / 3 + inset;
  shape.v1 = float(3 - row) / 3 - inset;
  AddRoundedTile(shape, tiles, tiles);
}

}  // namespace

Model3dsScene BuildLogoModel() {
  MeshBuilder plate, tiles;
  AddPlate(&plate);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) AddTile(row, column, &tiles);

  Model3dsScene scene;
  scene.materials.push_back({"LogoPlate", kLogoPlateTexture, {214, 170, 76}});
  scene.materials.push_back({"LogoTiles", kLogoTilesTexture, {240, 240, 240}});
  scene.objects.push_back(plate.ToObject("LogoPlate", "LogoPlate", true));
  scene.objects.push_back(tiles.ToObject("LogoTiles", "LogoTiles", true));
  return scene;
}
