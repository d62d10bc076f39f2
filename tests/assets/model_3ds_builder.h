#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "byte_builder.h"

// .3ds chunks made in code: a header with the right length around the given body.
std::vector<uint8_t> Chunk3ds(uint16_t id, std::initializer_list<std::vector<uint8_t>> parts);
std::vector<uint8_t> NameBytes(const std::string& name);  // with its NUL
std::vector<uint8_t> VertexList(const std::vector<float>& xyz);
std::vector<uint8_t> TexCoordList(const std::vector<float>& uv);
// A face list whose body holds the faces followed by `subChunks`.
std::vector<uint8_t> FaceList(const std::vector<uint16_t>& corners,
                              std::initializer_list<std::vector<uint8_t>> subChunks = {});
std::vector<uint8_t> MaterialGroup(const std::string& material);
std::vector<uint8_t> Material(const std::string& name, const uint8_t rgb[3], const std::string& textureFile);
std::vector<uint8_t> Object(const std::string& name, std::initializer_list<std::vector<uint8_t>> meshChunks);
// Primary chunk holding a version chunk and the mesh data with its version chunk first.
std::vector<uint8_t> Model3dsFile(std::initializer_list<std::vector<uint8_t>> meshDataChunks);
