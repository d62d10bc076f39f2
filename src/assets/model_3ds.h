#pragma once
#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/platform.h"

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

// A mesh model read from a .3ds file, with its textures and display lists. It owns its
// mesh arrays, its texture names and its display lists; GL objects belong to the context
// current when they were made, and Release frees them.
//
// `displayList` draws the whole model: the turn, and per object its texture and blending
// state or its colour around a call of that object's list of faces. The faces' lists are
// compiled once per mesh, so a change of textures compiles only the small model list
// again: some drivers keep memory from every list of vertices compiled after a selection
// pass, and the number-set choice changes the textures of ten models at once.
struct Model3ds {
  GLuint textures[kMaxModelMaterials] = {};  // texture name per material index, 0 = none
  int objectCount = 0;
  int materialCount = 0;
  std::vector<MeshMaterial> materials;
  std::vector<MeshObject> objects;
  char fileName[kPlatformPathSize] = {};  // the path it was loaded from; empty when that did not fit
  GLuint displayList = 0;
  GLuint objectLists = 0;   // first of objectListCount lists, object i's faces in the i-th
  int objectListCount = 0;  // the objects there were when they were compiled

  // Imports the model at `modelPath`, compiles its object lists, then
  // LoadTextures(texturePath).
  void Load(const char* modelPath, const char* texturePath);
  // Loads every textured material's texture, from `texturePath` when not null, else
  // "textures/<textureFile>" in the folder above the model's own (the data directory for
  // "<data>/models/logo.3ds"; the current directory for "models/logo.3ds" and for a model
  // read from memory); then compiles the model list again over the object lists it has.
  void LoadTextures(const char* texturePath);
  // Compiles the object lists and the model list anew from the mesh and texture names;
  // for a mesh filled in by hand.
  void BuildDisplayList();
  // Compiles one list of faces per object, in place of the old ones.
  void BuildObjectLists();
  // Compiles a new `displayList` from the texture names, the materials and the object
  // lists; objects past objectListCount draw nothing.
  void BuildModelList();
  // Calls the display list with the caller's matrix and colour.
  void Draw() const;
  // Frees the mesh, deletes the textures and the display lists; the model is empty after.
  void Release();
};

// Reads the .3ds file at `path` into the empty `model` and computes its vertex normals.
// A file that cannot be opened or is not a .3ds file leaves the model empty.
void Import3ds(Model3ds* model, const char* path);
// The same for a file held in memory.
void Import3dsFromMemory(Model3ds* model, const uint8_t* data, size_t size);
