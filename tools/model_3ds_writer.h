#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The parts of a .3ds scene that the game's loader reads: materials first (objects can
// only name materials that come before them), then triangle-mesh objects.
struct Model3dsMaterial {
  std::string name;
  std::string textureFile;  // empty for a plain material
  uint8_t colour[3] = {};   // diffuse red, green, blue
};

struct Model3dsObject {
  std::string name;
  std::string materialName;       // one material group covering every face
  std::vector<float> vertices;    // x, y, z per vertex
  std::vector<float> texCoords;   // u, v per vertex, or empty
  std::vector<uint16_t> faces;    // three corner indices per triangle
};

struct Model3dsScene {
  std::vector<Model3dsMaterial> materials;
  std::vector<Model3dsObject> objects;
};

// Encodes the scene as a .3ds chunk tree (primary 0x4D4D, version, mesh data 0x3D3D with
// its mesh version first, materials 0xAFFF, objects 0x4000). Returns an empty buffer when
// an object's arrays are not whole triples or pairs or hold more than 65535 entries.
std::vector<uint8_t> Encode3ds(const Model3dsScene& scene);
