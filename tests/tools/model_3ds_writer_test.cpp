/*
 * Checks the 3DS encoder against the loader: scenes built in memory go through Encode3ds, and the
 * bytes are read back with Import3dsFromMemory and compared with what went in. Nothing touches the
 * disk. The round-trip tests share one small scene, which some of them alter before encoding.
 * Input the encoder must refuse is recognised by an empty byte vector.
 */
#include "model_3ds_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "assets/model_3ds.h"

namespace {

// Object i uses material i, which the round-trip test relies on when it expects materialIndex to
// equal the loop counter. The quad has a texture file and coordinates, the strip neither, so both
// kinds of object pass through the encoder.
Model3dsScene TwoMaterialScene() {
  Model3dsScene scene;
  scene.materials.push_back({"Face", "face.jpg", {255, 255, 255}});
  scene.materials.push_back({"Side", "", {12, 200, 99}});
  Model3dsObject quad;
  quad.name = "Quad";
  quad.materialName = "Face";
  // A unit square in the x-z plane, wound so its normal points along -y.
  quad.vertices = {0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1};
  quad.texCoords = {0, 0, 1, 0, 1, 1, 0, 1};
  quad.faces = {0, 1, 2, 0, 2, 3};
  Model3dsObject strip;
  strip.name = "Strip";
  strip.materialName = "Side";
  strip.vertices = {0, 0, 0, 0, 1, 0, 0, 0, 1};
  strip.faces = {0, 2, 1};
  scene.objects = {quad, strip};
  return scene;
}

Model3ds Import(const std::vector<uint8_t>& bytes) {
  Model3ds model;
  Import3dsFromMemory(&model, bytes.data(), bytes.size());
  return model;
}

TEST(Model3dsWriter, MaterialsRoundTripThroughTheLoader) {
  Model3ds model = Import(Encode3ds(TwoMaterialScene()));
  ASSERT_EQ(model.materialCount, 2);
  EXPECT_STREQ(model.materials[0].name, "Face");
  EXPECT_STREQ(model.materials[0].textureFile, "face.jpg");
  EXPECT_STREQ(model.materials[1].name, "Side");
  EXPECT_STREQ(model.materials[1].textureFile, "");
  const uint8_t side[3] = {12, 200, 99};
  EXPECT_EQ(std::memcmp(model.materials[1].colour, side, 3), 0);
}

TEST(Model3dsWriter, ObjectsRoundTripWithTheirMaterialGroups) {
  Model3dsScene scene = TwoMaterialScene();
  Model3ds model = Import(Encode3ds(scene));
  ASSERT_EQ(model.objectCount, 2);
  for (int i = 0; i < 2; ++i) {
    const Model3dsObject& written = scene.objects[size_t(i)];
    const MeshObject& read = model.objects[size_t(i)];
    SCOPED_TRACE(written.name);
    EXPECT_STREQ(read.name, written.name.c_str());
    EXPECT_EQ(read.materialIndex, i);
    EXPECT_EQ(read.hasTexture, i == 0);
    // Whole vectors are compared exactly, without a tolerance: the floats must come back
    // unchanged.
    EXPECT_EQ(read.vertices, written.vertices);
    EXPECT_EQ(read.texCoords, written.texCoords);
    // Two floats make one coordinate: the quad's 8 give 4, the strip's empty array gives 0.
    EXPECT_EQ(read.texCoordCount, int(written.texCoords.size() / 2));
    ASSERT_EQ(read.faceCount, int(written.faces.size() / 3));
    for (size_t k = 0; k < written.faces.size(); ++k) EXPECT_EQ(read.faces[k], written.faces[k]);
  }
}

TEST(Model3dsWriter, WindingDecidesTheLoadersNormals) {
  Model3ds model = Import(Encode3ds(TwoMaterialScene()));
  const MeshObject& quad = model.objects[0];
  // For the first triangle, (1,0,0) x (1,0,1) = (0,-1,0); the second lies in the same plane with
  // the same winding, so corners shared by both keep that normal too.
  for (int j = 0; j < quad.vertexCount; ++j) {
    EXPECT_NEAR(quad.normals[size_t(j) * 3 + 0], 0, 1e-6);
    EXPECT_NEAR(quad.normals[size_t(j) * 3 + 1], -1, 1e-6);
    EXPECT_NEAR(quad.normals[size_t(j) * 3 + 2], 0, 1e-6);
  }
}

TEST(Model3dsWriter, AGroupNamingNoMaterialLeavesTheObjectPlain) {
  Model3dsScene scene = TwoMaterialScene();
  scene.objects[0].materialName = "Missing";
  Model3ds model = Import(Encode3ds(scene));
  // Index 0 is also the index of "Face", which has a texture, so the index alone cannot tell an
  // unmatched name from a real match; hasTexture does.
  EXPECT_EQ(model.objects[0].materialIndex, 0);
  EXPECT_FALSE(model.objects[0].hasTexture);
}

TEST(Model3dsWriter, ChunkLengthsAddUpToTheFile) {
  std::vector<uint8_t> bytes = Encode3ds(TwoMaterialScene());
  ASSERT_GE(bytes.size(), 6u);
  EXPECT_EQ(bytes[0] | bytes[1] << 8, 0x4D4D);
  // The root chunk's header is a two-byte id and a four-byte little-endian length that counts the
  // header itself, hence equality with the whole size.
  uint32_t length = uint32_t(bytes[2]) | uint32_t(bytes[3]) << 8 | uint32_t(bytes[4]) << 16 | uint32_t(bytes[5]) << 24;
  EXPECT_EQ(length, bytes.size());
}

TEST(Model3dsWriter, RefusesObjectsBeyondSixteenBitCounts) {
  struct Case {
    const char* what;
    size_t vertices, faces;
  };
  // 65536 is one more than 16 bits can hold. Each case exceeds one limit only, so neither check
  // can hide the absence of the other.
  const Case cases[] = {{"65536 vertices", 65536, 1}, {"65536 faces", 3, 65536}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model3dsScene scene;
    Model3dsObject object;
    object.vertices.assign(c.vertices * 3, 0.0f);
    object.faces.assign(c.faces * 3, 0);
    scene.objects.push_back(object);
    EXPECT_TRUE(Encode3ds(scene).empty());
  }
}

TEST(Model3dsWriter, RefusesArraysThatAreNotWholeItems) {
  Model3dsScene scene = TwoMaterialScene();
  // Leaves 7 floats, three pairs and a half.
  scene.objects[0].texCoords.pop_back();
  EXPECT_TRUE(Encode3ds(scene).empty());
}

}  // namespace
