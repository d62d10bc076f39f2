#pragma once
#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr int kMaxModelMaterials = 100;  // one texture slot per material
constexpr int kMeshNameSize = 255;       // names hold at most 254 characters

struct MeshMaterial {
  char name[kMeshNameSize] = {};
  char textureFile[kMeshNameSize] = {};  // empty when the material has no texture
  uint8_t colour[3] = {};                // diffuse red, green, blue
};

struct MeshObject {
  int vertexCount = 0;
  int faceCount = 0;
  int texCoordCount = 0;
  int materialIndex = 0;  // into Model3ds::materials
  bool hasTexture = false;
  char name[kMeshNameSize] = {};
  std::vector<float> vertices;   // vertexCount × (x, y, z), as stored
  std::vector<float> normals;    // vertexCount × unit normal
  std::vector<float> texCoords;  // texCoordCount × (u, v)
  std::vector<uint32_t> faces;   // faceCount × 3 corner indices, each < vertexCount
};

// A mesh model read from a .3ds file, with its textures and display list. It owns its
// mesh arrays, its texture names and its display list; GL objects belong to the context
// current when they were made, and Release frees them.
struct Model3ds {
  GLuint textures[kMaxModelMaterials] = {};  // texture name per material index, 0 = none
  int objectCount = 0;
  int materialCount = 0;
  std::vector<MeshMaterial> materials;
  std::vector<MeshObject> objects;
  char fileName[1024] = {};  // the path it was loaded from; empty when that did not fit
  GLuint displayList = 0;

  // Imports the model at `modelPath`, then LoadTextures(texturePath).
  void Load(const char* modelPath, const char* texturePath);
  // Loads every textured material's texture, from `texturePath` when not null, else
  // "textures/<textureFile>" in the folder above the model's own (the data directory for
  // "<data>/models/logo.3ds"; the current directory for "models/logo.3ds" and for a model
  // read from memory); then rebuilds the display list.
  void LoadTextures(const char* texturePath);
  // Compiles a new display list from the mesh and texture names into `displayList`.
  void BuildDisplayList();
  // Calls the display list with the caller's matrix and colour.
  void Draw() const;
  // Frees the mesh, deletes the textures and the display list; the model is empty after.
  void Release();
};

// Reads the .3ds file at `path` into the empty `model` and computes its vertex normals.
// A file that cannot be opened or is not a .3ds file leaves the model empty.
void Import3ds(Model3ds* model, const char* path);
// The same for a file held in memory.
void Import3dsFromMemory(Model3ds* model, const uint8_t* data, size_t size);
