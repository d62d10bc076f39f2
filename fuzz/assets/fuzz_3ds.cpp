// Any bytes through the .3ds import: the walk ends, stays in its buffer, and leaves
// every object's arrays consistent with its counts.
#include <cstdint>
#include <cstdlib>

#include "assets/model_3ds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Model3ds model;
  Import3dsFromMemory(&model, data, size);
  if (model.materialCount > kMaxModelMaterials) std::abort();
  for (const MeshObject& object : model.objects) {
    if (object.vertices.size() != object.vertexCount * 3u || object.normals.size() != object.vertexCount * 3u ||
        object.faces.size() != object.faceCount * 3u || object.texCoords.size() != object.texCoordCount * 2u)
      std::abort();
    for (uint32_t corner : object.faces)
      if (corner >= static_cast<uint32_t>(object.vertexCount)) std::abort();
    if (object.materialIndex < 0 || (object.materialIndex > 0 && object.materialIndex >= model.materialCount))
      std::abort();
  }
  return 0;
}
