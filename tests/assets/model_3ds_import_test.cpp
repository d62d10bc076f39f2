#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/model_3ds.h"
#include "model_3ds_builder.h"

namespace {

const uint8_t kRed[3] = {255, 0, 0};
const uint8_t kGrey[3] = {90, 90, 90};

// A unit quad in the z = 0 plane, two triangles with the same winding.
const std::vector<float> kQuad = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
const std::vector<uint16_t> kQuadFaces = {0, 1, 2, 0, 2, 3};

// Starts from a fresh model on each call, so nothing from an earlier import can make a check pass.
Model3ds Import(const std::vector<uint8_t>& bytes) {
  Model3ds model;
  Import3dsFromMemory(&model, bytes.data(), bytes.size());
  return model;
}

// Counts and vectors are separate fields, so both are checked: a count of zero beside a filled
// vector would be a failure too.
void ExpectEmpty(const Model3ds& model) {
  EXPECT_EQ(model.objectCount, 0);
  EXPECT_EQ(model.materialCount, 0);
  EXPECT_TRUE(model.objects.empty());
  EXPECT_TRUE(model.materials.empty());
}

// Covers the two places where a material group may sit: inside the face list for "tile" and next
// to it for "side". Each object names a different material, so a mixed-up index shows.
TEST(Import3ds, ReadsObjectsMaterialsAndNormals) {
  Model3ds model = Import(Model3dsFile({
      Material("paint", kRed, ""),
      Material("face", kGrey, "digit.jpg"),
      Object("tile", {VertexList(kQuad), TexCoordList({0, 0, 1, 0, 1, 1, 0, 1}),
                      FaceList(kQuadFaces, {MaterialGroup("face")})}),
      Object("side", {VertexList(kQuad), FaceList({0, 1, 2}), MaterialGroup("paint")}),
  }));
  ASSERT_EQ(model.materialCount, 2);
  EXPECT_STREQ(model.materials[0].name, "paint");
  EXPECT_EQ(model.materials[0].textureFile[0], '\0');
  EXPECT_EQ(model.materials[0].colour[0], 255);
  EXPECT_STREQ(model.materials[1].textureFile, "digit.jpg");
  EXPECT_EQ(model.materials[1].colour[2], 90);

  ASSERT_EQ(model.objectCount, 2);
  const MeshObject& tile = model.objects[0];
  EXPECT_STREQ(tile.name, "tile");
  EXPECT_EQ(tile.vertexCount, 4);
  EXPECT_EQ(tile.vertices, kQuad);
  EXPECT_EQ(tile.faceCount, 2);
  // The file stores 16-bit corners plus a fourth word per face; the model keeps just the corners,
  // widened to 32 bits.
  EXPECT_EQ(tile.faces, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(tile.texCoordCount, 4);
  // Index 5 is the v of the third pair: 2 * 2 + 1, from the pair (1, 1).
  EXPECT_EQ(tile.texCoords[5], 1.0f);
  EXPECT_EQ(tile.materialIndex, 1);  // the group inside the face list
  EXPECT_TRUE(tile.hasTexture);
  // A flat quad: four identical unit normals along +z.
  ASSERT_EQ(tile.normals.size(), 12u);
  for (int j = 0; j < 4; ++j) {
    EXPECT_FLOAT_EQ(tile.normals[j * 3 + 0], 0.0f);
    EXPECT_FLOAT_EQ(tile.normals[j * 3 + 1], 0.0f);
    EXPECT_FLOAT_EQ(tile.normals[j * 3 + 2], 1.0f);
  }
  const MeshObject& side = model.objects[1];
  EXPECT_EQ(side.materialIndex, 0);  // the group beside the face list
  EXPECT_FALSE(side.hasTexture);
  EXPECT_EQ(side.texCoordCount, 0);
}

// An object holds one material index, but a file may name several groups. The index follows the
// last group whose name matches a material read so far and stays 0 without a match. The texture
// flag, once set by a textured match, is not cleared by a later plain one, so the two fields can
// come from different groups.
TEST(Import3ds, MaterialGroupRules) {
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
    int materialIndex;
    bool hasTexture;
  };
  std::vector<Case> cases = {
      {"unknown_name", Model3dsFile({Material("a", kRed, ""), Material("b", kRed, "t.jpg"),
                                     Object("o", {VertexList(kQuad), FaceList({0, 1, 2}), MaterialGroup("zz")})}),
       0, false},
      {"textured_then_plain_keeps_texture",
       Model3dsFile({Material("a", kRed, ""), Material("b", kRed, "t.jpg"),
                     Object("o", {VertexList(kQuad), FaceList({0, 1, 2}, {MaterialGroup("b"), MaterialGroup("a")})})}),
       0, true},
      {"last_match_wins", Model3dsFile({Material("a", kRed, ""), Material("b", kRed, ""),
                                        Object("o", {FaceList({}, {MaterialGroup("b"), MaterialGroup("x")})})}),
       1, false},
      {"material_after_object_is_not_found",
       Model3dsFile({Material("a", kRed, ""), Object("o", {MaterialGroup("late")}), Material("late", kRed, "t.jpg")}),
       0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model3ds model = Import(c.file);
    ASSERT_EQ(model.objectCount, 1);
    EXPECT_EQ(model.objects[0].materialIndex, c.materialIndex);
    EXPECT_EQ(model.objects[0].hasTexture, c.hasTexture);
  }
}

// The first colour sub-chunk decides, and a colour inside another material chunk (0xA010 here)
// must not overwrite it.
TEST(Import3ds, DiffuseColourTakesTheFirstSubChunk) {
  std::vector<uint8_t> two = Chunk3ds(0xA020, {Chunk3ds(0x0011, {{10, 20, 30}}), Chunk3ds(0x0012, {{1, 2, 3}})});
  ByteBuilder floats;
  // Floats are clamped and scaled to bytes: 1.0 gives 255, 0.5 gives 127.5 and rounds to 128, and
  // -3.0 gives 0.
  floats.F32(1.0f).F32(0.5f).F32(-3.0f);
  std::vector<uint8_t> asFloats = Chunk3ds(0xA020, {Chunk3ds(0x0010, {floats.bytes})});
  // One byte where three are needed: the colour stays 0, and the name chunk that follows must
  // still be found.
  std::vector<uint8_t> tooShort = Chunk3ds(0xA020, {Chunk3ds(0x0011, {{10}})});
  Model3ds model = Import(Model3dsFile({
      Chunk3ds(0xAFFF, {Chunk3ds(0xA000, {NameBytes("two")}), two, Chunk3ds(0xA010, {Chunk3ds(0x0011, {{9, 9, 9}})})}),
      Chunk3ds(0xAFFF, {asFloats}),
      Chunk3ds(0xAFFF, {tooShort, Chunk3ds(0xA000, {NameBytes("after")})}),
  }));
  ASSERT_EQ(model.materialCount, 3);
  EXPECT_EQ(std::vector<uint8_t>(model.materials[0].colour, model.materials[0].colour + 3),
            (std::vector<uint8_t>{10, 20, 30}));
  EXPECT_EQ(std::vector<uint8_t>(model.materials[1].colour, model.materials[1].colour + 3),
            (std::vector<uint8_t>{255, 128, 0}));
  EXPECT_EQ(model.materials[2].colour[0], 0);
  EXPECT_STREQ(model.materials[2].name, "after");
}

TEST(Import3ds, UnknownChunksAnywhereAreSkipped) {
  // The 7-byte body gives a 13-byte chunk, so the chunks after it start at odd offsets. It is
  // placed at every level of nesting; inside the object it follows the name, because the name is
  // plain text and not a chunk.
  std::vector<uint8_t> junk = Chunk3ds(0x1234, {{1, 2, 3, 4, 5, 6, 7}});
  Model3ds model = Import(Chunk3ds(0x4D4D, {
      junk, Chunk3ds(0x0002, {{3, 0, 0, 0}}),
      Chunk3ds(0x3D3D, {Chunk3ds(0x3D3E, {{3, 0, 0, 0}}), junk,
                        Chunk3ds(0xAFFF, {junk, Chunk3ds(0xA000, {NameBytes("m")}), junk,
                                          Chunk3ds(0xA200, {junk, Chunk3ds(0xA300, {NameBytes("t.jpg")})})}),
                        Chunk3ds(0x4000, {NameBytes("o"), junk,
                                          Chunk3ds(0x4100, {junk, VertexList(kQuad), junk,
                                                            Chunk3ds(0x4160, {std::vector<uint8_t>(48, 0)}),
                                                            FaceList({0, 1, 2}, {junk, MaterialGroup("m")}), junk})}),
                        junk}),
      junk}));
  ASSERT_EQ(model.materialCount, 1);
  EXPECT_STREQ(model.materials[0].textureFile, "t.jpg");
  ASSERT_EQ(model.objectCount, 1);
  EXPECT_EQ(model.objects[0].vertexCount, 4);
  EXPECT_EQ(model.objects[0].faceCount, 1);
  EXPECT_TRUE(model.objects[0].hasTexture);
}

// Mesh data that opens with an object rather than its version chunk keeps the object.
TEST(Import3ds, MeshDataWithoutVersionChunkKeepsItsFirstObject) {
  // Assembled by hand because Model3dsFile puts a version chunk in front of the mesh data.
  Model3ds model = Import(Chunk3ds(0x4D4D, {Chunk3ds(0x3D3D, {Object("first", {VertexList(kQuad)})})}));
  ASSERT_EQ(model.objectCount, 1);
  EXPECT_STREQ(model.objects[0].name, "first");
}

TEST(Import3ds, NormalsWeighFacesByAreaAndCoverEveryVertex) {
  // Two faces share vertex 0: a large one in z = 0 and a small one in x = 0.
  std::vector<float> vertices = {0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 1, 0, 1, 0, 9, 9, 9};
  // The corner order 0, 4, 3 makes the small face point along +x. The third face repeats vertex 1,
  // so its cross product is zero.
  Model3ds model = Import(Model3dsFile({Object("o", {VertexList(vertices), FaceList({0, 1, 2, 0, 4, 3, 1, 1, 2})})}));
  ASSERT_EQ(model.objectCount, 1);
  const std::vector<float>& n = model.objects[0].normals;
  // Face 1: (4,0,0)×(0,4,0) = (0,0,16); face 2: (0,1,0)×(0,0,1) = (1,0,0); the
  // degenerate third face adds nothing.
  float length = std::sqrt(16.0f * 16.0f + 1.0f);
  // Vertex 0 sums to (1, 0, 16), of length sqrt(257), about 16.03, so its normal is about (0.06,
  // 0, 0.998). Averaging unit normals instead would give 0.707 for both x and z.
  EXPECT_FLOAT_EQ(n[0], 1.0f / length);
  EXPECT_FLOAT_EQ(n[2], 16.0f / length);
  // Vertex 3 is used by the small face alone, so it takes that face's direction unmixed.
  EXPECT_FLOAT_EQ(n[3 * 3 + 0], 1.0f);
  // Vertex 5 belongs to no face.
  EXPECT_FLOAT_EQ(n[5 * 3 + 2], 1.0f);
  // Includes vertex 5, whose sum is zero: dividing by that length would give NaN, so it needs the
  // +z fallback.
  for (size_t j = 0; j < 6; ++j) {
    float len = std::sqrt(n[j * 3] * n[j * 3] + n[j * 3 + 1] * n[j * 3 + 1] + n[j * 3 + 2] * n[j * 3 + 2]);
    EXPECT_NEAR(len, 1.0f, 1e-6f) << j;
  }
}

TEST(Import3ds, FilesThatAreNotModelsLeaveItEmpty) {
  std::vector<uint8_t> wrongStart = Model3dsFile({Object("o", {VertexList(kQuad)})});
  // Ids are little-endian, so this changes the low byte and the primary id becomes 0x4D4E.
  wrongStart[0] = 0x4E;
  ExpectEmpty(Import(wrongStart));
  ExpectEmpty(Import({}));
  // The right id, but the data ends inside the length field.
  ExpectEmpty(Import({0x4D, 0x4D, 6}));
  Model3ds model;
  Import3ds(&model, (std::string(QUORIX_TEST_OUTPUT_DIR) + "/missing.3ds").c_str());
  ExpectEmpty(model);
  // A null pointer counts as no data even with a size of 100.
  Import3dsFromMemory(&model, nullptr, 100);
  ExpectEmpty(model);
}

TEST(Import3ds, LimitsOfTheModel) {
  // More than 100 materials: the first 100 are kept.
  {
    ByteBuilder materials;
    for (int i = 0; i < 105; ++i) materials.Append(Material("m" + std::to_string(i), kRed, ""));
    // Material "m104" lies beyond the limit and was not kept, so the object's group finds no match
    // and the index stays 0.
    Model3ds model = Import(Model3dsFile({materials.bytes, Object("o", {MaterialGroup("m104")})}));
    EXPECT_EQ(model.materialCount, 100);
    EXPECT_STREQ(model.materials[99].name, "m99");
    EXPECT_EQ(model.objects[0].materialIndex, 0);
  }
  // Over-long names are cut to 254 characters; the walk stays in step.
  {
    std::string longName(400, 'n');
    // The texture name has 304 characters, so the cut also removes its extension. Both the object
    // and the material chunk continue after their long names, which shows that the reader skips
    // the whole name and not just the part it keeps.
    Model3ds model = Import(Model3dsFile({Material(longName, kRed, std::string(300, 't') + ".jpg"),
                                          Object(longName, {VertexList(kQuad), MaterialGroup(longName)})}));
    ASSERT_EQ(model.objectCount, 1);
    EXPECT_EQ(std::string(model.objects[0].name), longName.substr(0, 254));
    EXPECT_EQ(std::string(model.materials[0].name), longName.substr(0, 254));
    EXPECT_EQ(std::strlen(model.materials[0].textureFile), 254u);
    EXPECT_EQ(model.objects[0].vertexCount, 4);
    EXPECT_EQ(model.objects[0].materialIndex, 0);
    EXPECT_TRUE(model.objects[0].hasTexture);  // the cut name still matches the cut name
  }
  // Faces with a corner at or past vertexCount are dropped.
  {
    // With four vertices the highest valid corner is 3. Of the four faces, 0 4 1 and 9 9 9 go, and
    // the other two close up in their original order.
    Model3ds model = Import(Model3dsFile({Object("o", {VertexList(kQuad), FaceList({0, 1, 2, 0, 4, 1, 9, 9, 9, 3, 2, 1})})}));
    EXPECT_EQ(model.objects[0].faceCount, 2);
    EXPECT_EQ(model.objects[0].faces, (std::vector<uint32_t>{0, 1, 2, 3, 2, 1}));
  }
  // Faces without any vertex list are all dropped.
  {
    Model3ds model = Import(Model3dsFile({Object("o", {FaceList({0, 1, 2})})}));
    EXPECT_EQ(model.objects[0].faceCount, 0);
  }
}

// Lengths and counts that disagree with the file: the walk ends, keeps what it read, and
// never reads outside the buffer (ASan watches).
TEST(Import3ds, DamagedChunkLengthsAndCounts) {
  std::vector<uint8_t> good = Model3dsFile({Material("m", kRed, "t.jpg"),
                                            Object("o", {VertexList(kQuad), FaceList(kQuadFaces, {MaterialGroup("m")})})});
  // Every prefix of the file.
  for (size_t cut = 0; cut < good.size(); ++cut) {
    std::vector<uint8_t> part(good.begin(), good.begin() + cut);
    Model3ds model = Import(part);
    for (const MeshObject& object : model.objects) {
      EXPECT_EQ(object.vertices.size(), object.vertexCount * 3u);
      EXPECT_EQ(object.normals.size(), object.vertexCount * 3u);
      EXPECT_EQ(object.faces.size(), object.faceCount * 3u);
      for (uint32_t corner : object.faces) EXPECT_LT(corner, static_cast<uint32_t>(object.vertexCount));
    }
  }
  // Every chunk length field set to 0, 1, 5 and past the end, in turn.
  for (uint32_t length : {0u, 1u, 5u, 6u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    // Tries every byte offset as if a chunk began there, not just the real ones, so ids, names,
    // counts and floats get overwritten as well. The bound keeps bad[at + 5] inside the file.
    for (size_t at = 0; at + 6 <= good.size(); ++at) {
      std::vector<uint8_t> bad = good;
      for (int i = 0; i < 4; ++i) bad[at + 2 + i] = static_cast<uint8_t>(length >> (8 * i));
      Model3ds model = Import(bad);
      EXPECT_LE(model.objectCount, 50);
    }
  }
  // A vertex count far above what the chunk holds reads what the file has.
  ByteBuilder overCount;
  // Written by hand because VertexList takes its count from the data. The length of 20 is right
  // for one vertex, while the count claims 65535.
  overCount.U16(0x4110).U32(6 + 2 + 12).U16(65535).F32(1).F32(2).F32(3);
  Model3ds model = Import(Model3dsFile({Chunk3ds(0x4000, {NameBytes("o"), Chunk3ds(0x4100, {overCount.bytes})})}));
  ASSERT_EQ(model.objectCount, 1);
  EXPECT_EQ(model.objects[0].vertexCount, 1);
  EXPECT_EQ(model.objects[0].vertices, (std::vector<float>{1, 2, 3}));
}

// A second list that ends right after its header replaces the first, so counts and
// arrays never disagree.
TEST(Import3ds, CutSecondListLeavesCountsAndArraysInStep) {
  for (uint16_t id : {0x4110, 0x4120, 0x4140}) {
    SCOPED_TRACE(id);
    // The file ends inside the second list's header data, before its count.
    ByteBuilder header;
    // Just a 6-byte header that promises 100 bytes. It is the last thing in the file, so reading
    // the count already runs into the end.
    header.U16(id).U32(100);
    Model3ds model = Import(Model3dsFile({Object("o", {VertexList(kQuad), TexCoordList({0, 0}), FaceList({0, 1, 2}), header.bytes})}));
    ASSERT_EQ(model.objectCount, 1);
    const MeshObject& object = model.objects[0];
    EXPECT_EQ(object.vertices.size(), object.vertexCount * 3u);
    EXPECT_EQ(object.faces.size(), object.faceCount * 3u);
    EXPECT_EQ(object.texCoords.size(), object.texCoordCount * 2u);
  }
}

// Chunks that nest themselves: triangle meshes in triangle meshes, texture maps in
// texture maps, 100000 deep.
TEST(Import3ds, DeepNestingDoesNotExhaustTheStack) {
  for (uint16_t id : {0x4100, 0xA200}) {
    SCOPED_TRACE(id);
    // The innermost chunk is one that the reader understands at that level, and each pass of the
    // loop wraps one more header of the same id around it.
    std::vector<uint8_t> inner = id == 0x4100 ? VertexList(kQuad) : Chunk3ds(0xA300, {NameBytes("t.jpg")});
    for (int i = 0; i < 100000; ++i) {
      ByteBuilder wrapped;
      wrapped.U16(id).U32(static_cast<uint32_t>(6 + inner.size())).Append(inner);
      // Makes the wrapped bytes the body of the next round; each layer adds 6 bytes, so the result
      // is a little over 600000 bytes.
      inner.swap(wrapped.bytes);
    }
    std::vector<uint8_t> holder = id == 0x4100 ? Chunk3ds(0x4000, {NameBytes("o"), inner}) : Chunk3ds(0xAFFF, {inner});
    Model3ds model = Import(Model3dsFile({holder, Object("after", {VertexList(kQuad)})}));
    // Only the mesh case has an object of its own in front of "after". Finding "after" in both
    // cases shows that the walk goes on behind the nested chunk.
    ASSERT_EQ(model.objectCount, id == 0x4100 ? 2 : 1);
    EXPECT_STREQ(model.objects.back().name, "after");
  }
}

}  // namespace
