/*
 * Builds rounded, bevelled tiles as indexed triangle meshes. AddRoundedTile computes closed rings
 * of vertices from one outline at several insets and depths, joins neighbouring rings with strips
 * and fills the flat faces with fans. Every ring of a shape has the same number of points in the
 * same order, which is what lets strips pair them by index. Winding is not planned by the callers:
 * each triangle is turned outward as it is added, judged from a point inside the tile.
 */
#include "mesh_builder.h"

#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr float kPi = 3.14159265358979f;

Vec3 Sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct OutlinePoint {
  float x, z;
};

// The outline grown outward by `offset` (negative: inset), counter-clockwise in x-z.
std::vector<OutlinePoint> RoundedOutline(const RoundedTileShape& shape, float offset) {
  // The corner centres stay put and only the radius changes with the offset, so an inset must stay
  // smaller than cornerRadius.
  const float cornerX = shape.halfWidth - shape.cornerRadius;
  const float cornerZ = shape.halfHeight - shape.cornerRadius;
  const float signX[4] = {1, -1, -1, 1};
  const float signZ[4] = {1, 1, -1, -1};
  const float radius = shape.cornerRadius + offset;
  std::vector<OutlinePoint> points;
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of each quarter arc are included, and the straight edges are the gaps between
    // arcs. With 3 segments that makes 4 * 4 = 16 points; cornerSegments must be at least 1
    // because it divides.
    for (int step = 0; step <= shape.cornerSegments; ++step) {
      float angle = (float(corner) + float(step) / float(shape.cornerSegments)) * kPi / 2;
      points.push_back({shape.centreX + signX[corner] * cornerX + radius * std::cos(angle),
                        shape.centreZ + signZ[corner] * cornerZ + radius * std::sin(angle)});
    }
  }
  return points;
}

// Vertex rings of one tile and the texture mapping they share.
struct TileRings {
  const RoundedTileShape& shape;
  MeshBuilder* builder;
  Vec3 inside;
  bool plain = false;  // every point samples the corner (u0, v0)

  std::vector<uint16_t> Ring(float offset, float behindFront, bool mirroredU) {
    std::vector<uint16_t> ring;
    for (const OutlinePoint& point : RoundedOutline(shape, offset))
      ring.push_back(AddPoint(point.x, shape.frontY + behindFront, point.z, mirroredU));
    return ring;
  }

  uint16_t AddPoint(float x, float y, float z, bool mirroredU) {
    if (plain) return builder->AddVertex({x, y, z}, shape.u0, shape.v0);
    // s and t run from 0 to 1 over the full outline, so inset rings sample further in: with
    // halfWidth 0.75 and an inset of 0.09, the rightmost point gets s = 1.41 / 1.5 = 0.94.
    float s = (x - (shape.centreX - shape.halfWidth)) / (2 * shape.halfWidth);
    float t = (z - (shape.centreZ - shape.halfHeight)) / (2 * shape.halfHeight);
    if (mirroredU) s = 1 - s;
    return builder->AddVertex({x, y, z}, shape.u0 + (shape.u1 - shape.u0) * s, shape.v0 + (shape.v1 - shape.v0) * t);
  }

  // Splits the quad between each pair of neighbouring points into two triangles, wrapping from the
  // last point to the first. Both rings need equal lengths.
  void Strip(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
      size_t next = (i + 1) % a.size();
      builder->AddTriangleFacingAwayFrom(a[i], a[next], b[next], inside);
      builder->AddTriangleFacingAwayFrom(a[i], b[next], b[i], inside);
    }
  }

  void Cap(const std::vector<uint16_t>& ring, float behindFront, bool mirroredU) {
    uint16_t centre = AddPoint(shape.centreX, shape.frontY + behindFront, shape.centreZ, mirroredU);
    for (size_t i = 0; i < ring.size(); ++i)
      builder->AddTriangleFacingAwayFrom(centre, ring[i], ring[(i + 1) % ring.size()], inside);
  }

  // Quarter-round rings from the flat face (inset by the bevel) to the side (offset 0),
  // or the other way round at the back.
  std::vector<std::vector<uint16_t>> BevelRings(bool atBack) {
    std::vector<std::vector<uint16_t>> rings;
    for (int step = 0; step <= shape.bevelSegments; ++step) {
      float angle = float(step) / float(shape.bevelSegments) * kPi / 2;
      // With bevel 0.09 and 2 segments, the offsets are -0.09, -0.026 and 0 while the depths
      // behind the face are 0, 0.026 and 0.09.
      float offset = -shape.bevel + shape.bevel * std::sin(angle);
      float behind = shape.bevel - shape.bevel * std::cos(angle);
      rings.push_back(Ring(offset, atBack ? shape.depth - behind : behind, atBack));
    }
    return rings;
  }
};

}  // namespace

uint16_t MeshBuilder::AddVertex(Vec3 position, float u, float v) {
  vertices.insert(vertices.end(), {position.x, position.y, position.z});
  texCoords.insert(texCoords.end(), {u, v});
  // The index wraps beyond 16 bits, but Encode3ds refuses an object with more than 65535 vertices,
  // so wrapped indices are not encoded.
  return uint16_t(vertices.size() / 3 - 1);
}

void MeshBuilder::AddTriangleFacingAwayFrom(uint16_t a, uint16_t b, uint16_t c, Vec3 inside) {
  auto at = [this](uint16_t i) { return Vec3{vertices[i * 3u], vertices[i * 3u + 1], vertices[i * 3u + 2]}; };
  Vec3 pa = at(a), pb = at(b), pc = at(c);
  Vec3 normal = Cross(Sub(pb, pa), Sub(pc, pa));
  Vec3 centroid = {(pa.x + pb.x + pc.x) / 3, (pa.y + pb.y + pc.y) / 3, (pa.z + pb.z + pc.z) / 3};
  // A negative product means the normal points inward, and swapping two corners reverses it. The
  // three vertices must already have been added.
  if (Dot(normal, Sub(centroid, inside)) < 0) std::swap(b, c);
  faces.insert(faces.end(), {a, b, c});
}

Model3dsObject MeshBuilder::ToObject(const std::string& name, const std::string& material, bool withTexCoords) const {
  Model3dsObject object;
  object.name = name;
  object.materialName = material;
  object.vertices = vertices;
  if (withTexCoords) object.texCoords = texCoords;
  object.faces = faces;
  return object;
}

// For the piece's shape (3 corner and 2 bevel segments, flat back) this adds 114 vertices and 128
// triangles.
void AddRoundedTile(const RoundedTileShape& shape, MeshBuilder* front, MeshBuilder* back) {
  Vec3 inside = {shape.centreX, shape.frontY + shape.depth / 2, shape.centreZ};
  TileRings frontRings{shape, front, inside, false};
  frontRings.Cap(frontRings.Ring(-shape.bevel, 0, false), 0, false);
  std::vector<std::vector<uint16_t>> bevel = frontRings.BevelRings(false);
  for (size_t i = 0; i + 1 < bevel.size(); ++i) frontRings.Strip(bevel[i], bevel[i + 1]);
  // A back bevel takes up the last part of the depth, so the sides stop short of it: depth 0.32
  // with bevel 0.09 ends them at 0.23.
  float sideEnd = shape.backBevel ? shape.depth - shape.bevel : shape.depth;
  frontRings.Strip(frontRings.Ring(0, shape.bevel, false), frontRings.Ring(0, sideEnd, false));
  if (shape.backBevel) {
    std::vector<std::vector<uint16_t>> backBevel = frontRings.BevelRings(true);
    for (size_t i = 0; i + 1 < backBevel.size(); ++i) frontRings.Strip(backBevel[i], backBevel[i + 1]);
  }
  // The back builder is not touched before this point, so an open tile needs none.
  if (!shape.closeBack) return;
  TileRings backRings{shape, back, inside, shape.plainBack};
  // The back face must meet the last ring before it, which a back bevel has drawn in by its
  // radius.
  float backOffset = shape.backBevel ? -shape.bevel : 0;
  backRings.Cap(backRings.Ring(backOffset, shape.depth, true), shape.depth, true);
}
