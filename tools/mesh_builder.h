#pragma once
#include <cstdint>
#include <string>

#include "model_3ds_writer.h"

struct Vec3 {
  float x, y, z;
};

// Collects one object's vertices, texture coordinates and triangles.
struct MeshBuilder {
  std::vector<float> vertices;   // x, y, z per vertex
  std::vector<float> texCoords;  // u, v per vertex
  std::vector<uint16_t> faces;   // three corners per triangle

  // Appends a vertex and returns its index.
  uint16_t AddVertex(Vec3 position, float u, float v);
  // Appends a triangle wound counter-clockwise as seen from outside, that is with
  // (b - a) x (c - a) pointing away from `inside`, a point inside the convex part it bounds.
  void AddTriangleFacingAwayFrom(uint16_t a, uint16_t b, uint16_t c, Vec3 inside);
  int VertexCount() const { return int(vertices.size() / 3); }
  int TriangleCount() const { return int(faces.size() / 3); }
  // The object for the .3ds writer; `withTexCoords` false drops the coordinates.
  Model3dsObject ToObject(const std::string& name, const std::string& material, bool withTexCoords) const;
};

// A tile whose outline in the x-z plane is a rectangle with rounded corners, its front
// side facing -y (toward the viewer once the model is drawn turned -90 degrees about x),
// with a quarter-round bevel along the front edge and straight sides back to `depth`.
struct RoundedTileShape {
  float centreX = 0, centreZ = 0;
  float halfWidth = 0.5f, halfHeight = 0.5f;
  float cornerRadius = 0.1f;
  int cornerSegments = 3;
  float frontY = 0;   // plane of the front face
  float depth = 0.2f;  // from the front plane toward +y
  float bevel = 0.05f;  // radius of the front (and, with backBevel, the back) bevel
  int bevelSegments = 2;
  bool closeBack = true;
  bool backBevel = false;
  // The outline maps onto this rectangle of the texture; the back reads unmirrored.
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  // The back samples only the corner (u0, v0) of the texture instead of the picture, so
  // a back in the same textured object as the face shows the edge colour, like the sides.
  bool plainBack = false;
};

// Adds the tile's front face, bevels and sides to `front` and its back face (when closed)
// to `back`, which may be the same builder. Hard edges get vertices of their own, so the
// loader's averaged normals stay flat on the faces and round over the bevels.
void AddRoundedTile(const RoundedTileShape& shape, MeshBuilder* front, MeshBuilder* back);
