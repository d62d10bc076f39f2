// The generated models as the game loads them: size, closed outward-wound surfaces,
// lighting normals and texture orientation.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <sys/stat.h>
#include <tuple>

#include "assets/model_3ds.h"

namespace {

constexpr float kPi = 3.14159265f;

struct Vec {
  float x, y, z;
};

Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec Vertex(const MeshObject& object, uint32_t j) {
  return {object.vertices[j * 3], object.vertices[j * 3 + 1], object.vertices[j * 3 + 2]};
}
Vec Normal(const MeshObject& object, uint32_t j) {
  return {object.normals[j * 3], object.normals[j * 3 + 1], object.normals[j * 3 + 2]};
}
// Where the display list draws a stored point: turned -90 degrees about x.
Vec Turned(Vec p) { return {p.x, p.z, -p.y}; }

struct Bounds {
  Vec low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
  void Add(Vec p) {
    low = {std::fmin(low.x, p.x), std::fmin(low.y, p.y), std::fmin(low.z, p.z)};
    high = {std::fmax(high.x, p.x), std::fmax(high.y, p.y), std::fmax(high.z, p.z)};
  }
};

Bounds SceneBounds(const Model3ds& model) {
  Bounds bounds;
  for (const MeshObject& object : model.objects)
    for (int j = 0; j < object.vertexCount; ++j) bounds.Add(Turned(Vertex(object, uint32_t(j))));
  return bounds;
}

int TriangleCount(const Model3ds& model) {
  int count = 0;
  for (const MeshObject& object : model.objects) count += object.faceCount;
  return count;
}

class GeneratedModel : public ::testing::Test {
 protected:
  void Open(const char* name) {
    std::string path = std::string(QUORIX_BIN_DIR) + "/models/" + name;
    Import3ds(&model, path.c_str());
    ASSERT_GT(model.objectCount, 0) << path;
  }
  void TearDown() override {
    model.objects.clear();
    model.materials.clear();
  }
  Model3ds model;
};

class PieceModel : public GeneratedModel {
 protected:
  void SetUp() override { Open("piece1.3ds"); }
};

TEST_F(PieceModel, FitsItsCellWithAGapEvenWhenRaised) {
  Bounds bounds = SceneBounds(model);
  const float pitch = 1.6f, hoverScale = 1.05f;
  float width = bounds.high.x - bounds.low.x, height = bounds.high.y - bounds.low.y;
  float depth = bounds.high.z - bounds.low.z;
  EXPECT_GT(width, 1.4f);
  EXPECT_LT(width * hoverScale, pitch);
  EXPECT_NEAR(height, width, 1e-4);
  EXPECT_GT(depth, 0.1f);
  EXPECT_LT(depth, width / 3);
  // Spins turn it about its own centre, which is the cell's.
  EXPECT_NEAR(bounds.low.x + bounds.high.x, 0, 1e-4);
  EXPECT_NEAR(bounds.low.y + bounds.high.y, 0, 1e-4);
  EXPECT_NEAR(bounds.low.z + bounds.high.z, 0, 1e-4);
}

TEST_F(PieceModel, StaysWithinTheTriangleBudget) { EXPECT_LE(TriangleCount(model), 150); }

// One textured object for the whole piece, so each piece costs one texture and blending
// switch a frame; its back reads no part of the picture, only the corner texel of its edge.
TEST_F(PieceModel, IsOneTexturedObjectWithAPlainBack) {
  ASSERT_EQ(model.objectCount, 1);
  const MeshObject& piece = model.objects[0];
  EXPECT_TRUE(piece.hasTexture);
  EXPECT_STRNE(model.materials[size_t(piece.materialIndex)].textureFile, "");
  ASSERT_EQ(piece.texCoordCount, piece.vertexCount);
  const float halfTexel = 0.5f / 128;
  int backVertices = 0;
  for (int j = 0; j < piece.vertexCount; ++j) {
    if (Turned(Normal(piece, uint32_t(j))).z > -0.999f) continue;
    ++backVertices;
    EXPECT_NEAR(piece.texCoords[size_t(j) * 2], halfTexel, 1e-6f) << "back vertex " << j;
    EXPECT_NEAR(piece.texCoords[size_t(j) * 2 + 1], halfTexel, 1e-6f) << "back vertex " << j;
  }
  EXPECT_GT(backVertices, 8);
}

// Every edge is met once in each direction: no holes, and no face wound inward, so back
// face culling never opens the piece up.
TEST_F(PieceModel, IsAClosedSurfaceWoundOutward) {
  std::map<std::tuple<long, long, long>, int> ids;
  auto id = [&ids](Vec p) {
    auto key = std::make_tuple(std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4));
    return ids.emplace(key, int(ids.size())).first->second;
  };
  std::map<std::pair<int, int>, int> edges;
  for (const MeshObject& object : model.objects) {
    for (int f = 0; f < object.faceCount; ++f) {
      const uint32_t* c = &object.faces[size_t(f) * 3];
      Vec a = Vertex(object, c[0]), b = Vertex(object, c[1]), d = Vertex(object, c[2]);
      Vec centroid = {(a.x + b.x + d.x) / 3, (a.y + b.y + d.y) / 3, (a.z + b.z + d.z) / 3};
      EXPECT_GT(Dot(Cross(Sub(b, a), Sub(d, a)), centroid), 0) << object.name << " face " << f;
      int corners[3] = {id(a), id(b), id(d)};
      for (int k = 0; k < 3; ++k) ++edges[{corners[k], corners[(k + 1) % 3]}];
    }
  }
  for (const auto& [edge, count] : edges) {
    EXPECT_EQ(count, 1) << "edge used twice in one direction";
    auto opposite = edges.find({edge.second, edge.first});
    EXPECT_TRUE(opposite != edges.end() && opposite->second == 1) << "open edge";
  }
}

// Seen from the camera the digit reads upright and unmirrored: u grows to the right and
// v upward across the face that points at the viewer.
TEST_F(PieceModel, MapsThePictureUprightOntoTheFrontFace) {
  const MeshObject& face = model.objects[0];
  Bounds bounds = SceneBounds(model);
  int frontVertices = 0;
  for (int j = 0; j < face.vertexCount; ++j) {
    Vec p = Turned(Vertex(face, uint32_t(j))), n = Turned(Normal(face, uint32_t(j)));
    if (n.z < 0.999f) continue;
    ++frontVertices;
    EXPECT_NEAR(p.z, bounds.high.z, 1e-4) << "a front-facing vertex behind the face";
    float across = (p.x - bounds.low.x) / (bounds.high.x - bounds.low.x);
    float up = (p.y - bounds.low.y) / (bounds.high.y - bounds.low.y);
    EXPECT_NEAR(face.texCoords[size_t(j) * 2], across, 0.01f);
    EXPECT_NEAR(face.texCoords[size_t(j) * 2 + 1], up, 0.01f);
  }
  EXPECT_GT(frontVertices, 8);
}

// The face stays evenly lit (every triangle of the face plane has the face's normal at
// all its corners, so no shading gradient crosses the digit), and the bevel gets normals
// that turn gradually from the face toward the sides.
TEST_F(PieceModel, NormalsAreFlatOnTheFaceAndRoundOverTheBevel) {
  const MeshObject& face = model.objects[0];
  Bounds bounds = SceneBounds(model);
  int faceTriangles = 0;
  for (int f = 0; f < face.faceCount; ++f) {
    const uint32_t* c = &face.faces[size_t(f) * 3];
    bool inFacePlane = true;
    for (int k = 0; k < 3; ++k) inFacePlane &= std::fabs(Turned(Vertex(face, c[k])).z - bounds.high.z) < 1e-4f;
    if (!inFacePlane) continue;
    ++faceTriangles;
    for (int k = 0; k < 3; ++k) EXPECT_GT(Turned(Normal(face, c[k])).z, 0.9999f) << "face " << f;
  }
  EXPECT_GT(faceTriangles, 4);
  int bevelVertices = 0;
  for (int j = 0; j < face.vertexCount; ++j) {
    float tilt = std::acos(std::fmin(1.0f, Turned(Normal(face, uint32_t(j))).z)) * 180 / kPi;
    if (tilt > 15 && tilt < 75) ++bevelVertices;
  }
  EXPECT_GT(bevelVertices, 32) << "fewer than two rings of bevel vertices";
}

class LogoModel : public GeneratedModel {
 protected:
  void SetUp() override { Open("logo.3ds"); }
};

TEST_F(LogoModel, StaysWithinTheTriangleBudget) { EXPECT_LE(TriangleCount(model), 2000); }

TEST_F(LogoModel, TexturesLieInTheTexturesFolder) {
  int textured = 0;
  for (const MeshObject& object : model.objects) {
    if (!object.hasTexture) continue;
    ++textured;
    EXPECT_EQ(object.texCoordCount, object.vertexCount) << object.name;
    std::string path = std::string(QUORIX_BIN_DIR) + "/textures/" + model.materials[size_t(object.materialIndex)].textureFile;
    struct stat info;
    EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  }
  EXPECT_GT(textured, 0);
}

// The menu shows the logo at (-3.65, 2.3, -4), tilted -10 degrees about x and scaled by
// 0.5, turning about y; at every angle it must stay over the menu panel (x -2.7 to -1.4
// and below y 2.0 on the panels' plane) and above the maker's name (baseline y 1.08).
TEST_F(LogoModel, StaysOverTheMenuPanelAtEveryTurn) {
  const float tilt = -10 * kPi / 180;
  for (int degrees = 0; degrees < 360; degrees += 10) {
    float turn = float(degrees) * kPi / 180;
    SCOPED_TRACE(degrees);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const MeshObject& object : model.objects) {
      for (int j = 0; j < object.vertexCount; ++j) {
        Vec p = Turned(Vertex(object, uint32_t(j)));
        p = {p.x * 0.5f, p.y * 0.5f, p.z * 0.5f};
        p = {p.x * std::cos(turn) + p.z * std::sin(turn), p.y, -p.x * std::sin(turn) + p.z * std::cos(turn)};
        p = {p.x, p.y * std::cos(tilt) - p.z * std::sin(tilt), p.y * std::sin(tilt) + p.z * std::cos(tilt)};
        p = {p.x - 3.65f, p.y + 2.3f, p.z - 4};
        float onPanels = 5 / (5 - p.z);  // perspective from the eye at z = 5 onto z = 0
        left = std::fmin(left, p.x * onPanels);
        right = std::fmax(right, p.x * onPanels);
        bottom = std::fmin(bottom, p.y * onPanels);
        top = std::fmax(top, p.y * onPanels);
      }
    }
    EXPECT_GT(left, -2.7f);
    EXPECT_LT(right, -1.4f);
    EXPECT_LT(top, 2.0f);
    EXPECT_GT(bottom, 1.08f);
  }
}

}  // namespace
