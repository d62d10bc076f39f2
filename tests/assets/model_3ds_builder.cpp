/*
 * Builds .3ds files from the inside out: each function returns finished bytes, which the caller
 * passes as a part of the enclosing chunk. Lengths therefore come out right without patching,
 * because a body is complete before its header is written. Lists go through Chunk3ds with a 16-bit
 * count in front of their data.
 */
#include "model_3ds_builder.h"

// The length counts the chunk's own 6 header bytes (2 for the id, 4 for the length): a 4-byte body
// gives 10. An empty part adds nothing, which Material uses when there is no texture.
std::vector<uint8_t> Chunk3ds(uint16_t id, std::initializer_list<std::vector<uint8_t>> parts) {
  ByteBuilder body;
  for (const std::vector<uint8_t>& part : parts) body.Append(part);
  ByteBuilder chunk;
  chunk.U16(id).U32(static_cast<uint32_t>(6 + body.size())).Append(body.bytes);
  return chunk.bytes;
}

std::vector<uint8_t> NameBytes(const std::string& name) { return ByteBuilder().Text(name).bytes; }

std::vector<uint8_t> VertexList(const std::vector<float>& xyz) {
  ByteBuilder b;
  b.U16(static_cast<unsigned>(xyz.size() / 3));
  for (float f : xyz) b.F32(f);
  return Chunk3ds(0x4110, {b.bytes});
}

std::vector<uint8_t> TexCoordList(const std::vector<float>& uv) {
  ByteBuilder b;
  b.U16(static_cast<unsigned>(uv.size() / 2));
  for (float f : uv) b.F32(f);
  return Chunk3ds(0x4140, {b.bytes});
}

std::vector<uint8_t> FaceList(const std::vector<uint16_t>& corners,
                              std::initializer_list<std::vector<uint8_t>> subChunks) {
  ByteBuilder b;
  b.U16(static_cast<unsigned>(corners.size() / 3));
  // Corners come in threes, as the loop reads a whole triple each time. Every face is stored as
  // four words, so two faces take 16 bytes after the count.
  for (size_t i = 0; i < corners.size(); i += 3) b.U16(corners[i]).U16(corners[i + 1]).U16(corners[i + 2]).U16(7);
  for (const std::vector<uint8_t>& sub : subChunks) b.Append(sub);
  return Chunk3ds(0x4120, {b.bytes});
}

// After the name comes a list of one face, index 0, whatever the size of the mesh.
std::vector<uint8_t> MaterialGroup(const std::string& material) {
  return Chunk3ds(0x4130, {NameBytes(material), ByteBuilder().U16(1).U16(0).bytes});
}

std::vector<uint8_t> Material(const std::string& name, const uint8_t rgb[3], const std::string& textureFile) {
  std::vector<uint8_t> colour = Chunk3ds(0xA020, {Chunk3ds(0x0011, {{rgb[0], rgb[1], rgb[2]}})});
  std::vector<uint8_t> texture;
  if (!textureFile.empty())
    texture = Chunk3ds(0xA200, {Chunk3ds(0xA030, {{100, 0}}), Chunk3ds(0xA300, {NameBytes(textureFile)})});
  return Chunk3ds(0xAFFF, {Chunk3ds(0xA000, {NameBytes(name)}), colour, texture});
}

std::vector<uint8_t> Object(const std::string& name, std::initializer_list<std::vector<uint8_t>> meshChunks) {
  ByteBuilder mesh;
  for (const std::vector<uint8_t>& chunk : meshChunks) mesh.Append(chunk);
  return Chunk3ds(0x4000, {NameBytes(name), Chunk3ds(0x4100, {mesh.bytes})});
}

std::vector<uint8_t> Model3dsFile(std::initializer_list<std::vector<uint8_t>> meshDataChunks) {
  ByteBuilder mesh;
  mesh.Append(Chunk3ds(0x3D3E, {ByteBuilder().U32(3).bytes}));
  for (const std::vector<uint8_t>& chunk : meshDataChunks) mesh.Append(chunk);
  return Chunk3ds(0x4D4D, {Chunk3ds(0x0002, {ByteBuilder().U32(3).bytes}), Chunk3ds(0x3D3D, {mesh.bytes})});
}
