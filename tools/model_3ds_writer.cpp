/*
 * Serialises a scene into the nested chunks of a .3ds file, in memory. Encode3ds first checks that
 * all array sizes fit the format, then writes the materials and objects through one shared
 * ChunkBuffer. Each Open has a matching Close, called once the chunk's children are written and
 * before anything that follows it, because Close takes the current end of the buffer as the
 * chunk's end.
 */
#include "model_3ds_writer.h"

#include <cstring>
#include <limits>

namespace {

// The format stores vertex, coordinate and face counts in 16 bits.
constexpr size_t kMaxCount = 65535;

// Appends little-endian values and chunks whose length field is patched when they close.
struct ChunkBuffer {
  std::vector<uint8_t> bytes;

  void U8(uint8_t value) { bytes.push_back(value); }
  void U16(uint16_t value) {
    U8(uint8_t(value & 0xFF));
    U8(uint8_t(value >> 8));
  }
  void U32(uint32_t value) {
    U16(uint16_t(value & 0xFFFF));
    U16(uint16_t(value >> 16));
  }
  void F32(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    U32(bits);
  }
  void Text(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    U8(0);
  }
  // Returns an offset rather than a pointer, since the vector may move its storage as it grows.
  // The zero length holds the place until Close.
  size_t Open(uint16_t id) {
    size_t start = bytes.size();
    U16(id);
    U32(0);
    return start;
  }
  void Close(size_t start) {
    // The length includes the 6-byte header and all nested chunks: a chunk holding one U32 is 10
    // bytes long.
    uint32_t length = uint32_t(bytes.size() - start);
    for (int i = 0; i < 4; ++i) bytes[start + 2 + size_t(i)] = uint8_t(length >> (8 * i));
  }
};

void WriteMaterial(ChunkBuffer& out, const Model3dsMaterial& material) {
  size_t block = out.Open(0xAFFF);
  size_t name = out.Open(0xA000);
  out.Text(material.name);
  out.Close(name);
  size_t diffuse = out.Open(0xA020);
  size_t rgb = out.Open(0x0011);  // 24-bit colour
  for (uint8_t channel : material.colour) out.U8(channel);
  out.Close(rgb);
  out.Close(diffuse);
  if (!material.textureFile.empty()) {
    size_t map = out.Open(0xA200);
    size_t percent = out.Open(0x0030);
    out.U16(100);
    out.Close(percent);
    size_t file = out.Open(0xA300);
    out.Text(material.textureFile);
    out.Close(file);
    out.Close(map);
  }
  out.Close(block);
}

void WriteIdentityMatrix(ChunkBuffer& out) {
  size_t matrix = out.Open(0x4160);
  // Three axis rows and then the origin; with these values the vertices need no further
  // transformation.
  const float rows[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}};
  for (const auto& row : rows)
    for (float value : row) out.F32(value);
  out.Close(matrix);
}

// The face list carries its material group and smoothing groups inside it, as modelling
// tools write them.
void WriteFaces(ChunkBuffer& out, const Model3dsObject& object) {
  // Encodable has already limited the count, so this cast and those in WriteObject lose nothing.
  uint16_t faceCount = uint16_t(object.faces.size() / 3);
  size_t faces = out.Open(0x4120);
  out.U16(faceCount);
  for (size_t face = 0; face < faceCount; ++face) {
    for (size_t corner = 0; corner < 3; ++corner) out.U16(object.faces[face * 3 + corner]);
    out.U16(0x0007);  // all three edges visible
  }
  if (!object.materialName.empty()) {
    size_t group = out.Open(0x4130);
    out.Text(object.materialName);
    out.U16(faceCount);
    // The 16-bit counter still ends at the largest count: it reaches 65535 and the comparison
    // fails before it could wrap.
    for (uint16_t face = 0; face < faceCount; ++face) out.U16(face);
    out.Close(group);
  }
  size_t smoothing = out.Open(0x4150);
  // All faces share one smoothing group, so hard edges depend on the mesh having separate vertices
  // there, as AddRoundedTile gives them.
  for (size_t face = 0; face < faceCount; ++face) out.U32(1);
  out.Close(smoothing);
  out.Close(faces);
}

void WriteObject(ChunkBuffer& out, const Model3dsObject& object) {
  size_t named = out.Open(0x4000);
  // The name comes directly after the object's header, ahead of the mesh chunk.
  out.Text(object.name);
  size_t mesh = out.Open(0x4100);
  size_t vertices = out.Open(0x4110);
  out.U16(uint16_t(object.vertices.size() / 3));
  for (float value : object.vertices) out.F32(value);
  out.Close(vertices);
  if (!object.texCoords.empty()) {
    size_t uv = out.Open(0x4140);
    out.U16(uint16_t(object.texCoords.size() / 2));
    for (float value : object.texCoords) out.F32(value);
    out.Close(uv);
  }
  WriteIdentityMatrix(out);
  WriteFaces(out, object);
  out.Close(mesh);
  out.Close(named);
}

// Runs before any byte is written, so the writers can cast counts and walk whole triples without
// checks of their own. Empty arrays pass.
bool Encodable(const Model3dsScene& scene) {
  for (const Model3dsObject& object : scene.objects) {
    if (object.vertices.size() / 3 > kMaxCount || object.texCoords.size() / 2 > kMaxCount ||
        object.faces.size() / 3 > kMaxCount)
      return false;
    if (object.vertices.size() % 3 || object.texCoords.size() % 2 || object.faces.size() % 3) return false;
  }
  return true;
}

}  // namespace

std::vector<uint8_t> Encode3ds(const Model3dsScene& scene) {
  // Save in make_data.cpp treats this empty result as a failed write.
  if (!Encodable(scene)) return {};
  ChunkBuffer out;
  size_t primary = out.Open(0x4D4D);
  size_t version = out.Open(0x0002);
  out.U32(3);
  out.Close(version);
  size_t editor = out.Open(0x3D3D);
  size_t meshVersion = out.Open(0x3D3E);
  out.U32(3);
  out.Close(meshVersion);
  size_t scale = out.Open(0x0100);  // one unit per unit
  out.F32(1.0f);
  out.Close(scale);
  for (const Model3dsMaterial& material : scene.materials) WriteMaterial(out, material);
  for (const Model3dsObject& object : scene.objects) WriteObject(out, object);
  out.Close(editor);
  out.Close(primary);
  // Chunk lengths are 32-bit, so in a larger buffer the outer ones would have wrapped; the whole
  // result is dropped.
  if (out.bytes.size() > std::numeric_limits<uint32_t>::max()) return {};
  return out.bytes;
}
