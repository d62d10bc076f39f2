#include "assets/model_3ds.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "assets/byte_reader.h"
#include "assets/file_bytes.h"
#include "assets/texture_loader.h"

namespace {

constexpr size_t kMaxModelFileBytes = size_t{256} << 20;
constexpr uint32_t kHeaderSize = 6;
// Nested walks beyond this depth only occur in hostile files; such chunks are skipped.
constexpr int kMaxWalkDepth = 32;

enum ChunkId : uint16_t {
  kPrimary = 0x4D4D,
  kMeshData = 0x3D3D,
  kNamedObject = 0x4000,
  kMaterial = 0xAFFF,
  kTriangleMesh = 0x4100,
  kVertexList = 0x4110,
  kFaceList = 0x4120,
  kFaceMaterial = 0x4130,
  kTexCoords = 0x4140,
  kMaterialName = 0xA000,
  kDiffuseColour = 0xA020,
  kTextureMap = 0xA200,
  kMapFileName = 0xA300,
  kColourFloat = 0x0010,
  kColourFloatGamma = 0x0013,
};

struct Chunk {
  uint16_t id = 0;
  uint32_t length = 0;
  uint32_t consumed = 0;
};

// The import's state: the file in memory, the model being filled, and whether the file
// ended early (then every walk unwinds and keeps what was read).
struct Importer {
  ByteReader reader;
  Model3ds* model;
  int depth = 0;

  bool Ended() const { return reader.failed; }

  bool ReadHeader(Chunk* chunk) {
    chunk->id = reader.U16();
    chunk->length = reader.U32();
    chunk->consumed = kHeaderSize;
    return !reader.failed;
  }

  uint32_t Rest(const Chunk& chunk) const {
    return chunk.consumed < chunk.length ? chunk.length - chunk.consumed : 0;
  }

  // Passes over the unread rest of a chunk.
  void SkipRest(Chunk* chunk) {
    uint32_t rest = Rest(*chunk);
    reader.Skip(rest);
    chunk->consumed += rest;
  }

  // Reads a NUL-terminated name byte by byte, keeping at most kMeshNameSize − 1 of them.
  void ReadName(Chunk* chunk, char* name) {
    size_t kept = 0;
    for (;;) {
      uint8_t c = reader.U8();
      if (reader.failed) break;
      ++chunk->consumed;
      if (c == 0) break;
      if (kept + 1 < kMeshNameSize) name[kept++] = static_cast<char>(c);
    }
    name[kept] = '\0';
  }

  // Reads the chunk's whole remaining data as a NUL-terminated text, cut to fit.
  void ReadDataText(Chunk* chunk, char* text) {
    uint32_t rest = Rest(*chunk);
    size_t keep = rest < kMeshNameSize - 1 ? rest : kMeshNameSize - 1;
    size_t start = reader.pos;
    if (!reader.Skip(rest)) return;
    std::memcpy(text, reader.data + start, keep);
    text[keep] = '\0';
    chunk->consumed += rest;
  }

  // Runs `handle` on every child of `parent` until the parent is used up or the file ends.
  template <typename Handler>
  void Walk(Chunk* parent, Handler handle) {
    if (depth >= kMaxWalkDepth) {
      SkipRest(parent);
      return;
    }
    ++depth;
    while (parent->consumed < parent->length && !Ended()) {
      Chunk child;
      if (!ReadHeader(&child)) break;
      handle(&child);
      parent->consumed += child.consumed;
    }
    --depth;
  }

  void WalkMain(Chunk* parent) {
    Walk(parent, [this](Chunk* child) { HandleMain(child); });
  }

  void HandleMain(Chunk* chunk) {
    switch (chunk->id) {
      case kMeshData:
        SkipLeadingVersionChunk(chunk);
        WalkMain(chunk);
        return;
      case kNamedObject:
        HandleObject(chunk);
        return;
      case kMaterial:
        HandleMaterial(chunk);
        return;
      default:
        SkipRest(chunk);
    }
  }

  // The mesh data opens with its version chunk, which is passed over. A file that
  // starts straight with an object or a material loses nothing.
  void SkipLeadingVersionChunk(Chunk* meshData) {
    if (Rest(*meshData) < kHeaderSize) return;
    size_t start = reader.pos;
    Chunk first;
    if (!ReadHeader(&first)) return;
    if (first.id == kNamedObject || first.id == kMaterial) {
      reader.pos = start;
      return;
    }
    SkipRest(&first);
    meshData->consumed += first.consumed;
  }

  void HandleObject(Chunk* chunk) {
    model->objects.emplace_back();
    model->objectCount = static_cast<int>(model->objects.size());
    MeshObject* object = &model->objects.back();
    ReadName(chunk, object->name);
    WalkObject(chunk, object);
  }

  void WalkObject(Chunk* parent, MeshObject* object) {
    Walk(parent, [this, object](Chunk* child) { HandleObjectChunk(child, object); });
  }

  void HandleObjectChunk(Chunk* chunk, MeshObject* object) {
    switch (chunk->id) {
      case kTriangleMesh:
        WalkObject(chunk, object);
        return;
      case kVertexList:
        object->vertexCount = ReadFloats(chunk, 3, &object->vertices);
        return;
      case kFaceList:
        object->faceCount = ReadFaces(chunk, &object->faces);
        return;  // the sub-chunks that follow are met by the object walker
      case kFaceMaterial:
        AssignMaterial(chunk, object);
        return;
      case kTexCoords:
        object->texCoordCount = ReadFloats(chunk, 2, &object->texCoords);
        return;
      default:
        SkipRest(chunk);
    }
  }

  // A 16-bit count, then count × `perItem` floats. A file that ends early keeps the
  // items read in full.
  int ReadFloats(Chunk* chunk, int perItem, std::vector<float>* out) {
    out->clear();
    uint16_t count = reader.U16();
    if (reader.failed) return 0;
    chunk->consumed += 2;
    size_t itemBytes = perItem * 4u;
    size_t available = reader.Remaining() / itemBytes;
    size_t read = count <= available ? count : available;
    out->assign(read * perItem, 0.0f);
    for (size_t i = 0; i < read * perItem; ++i) (*out)[i] = reader.F32();
    chunk->consumed += static_cast<uint32_t>(read * itemBytes);
    if (read < count) reader.Skip(itemBytes);  // marks the early end
    return static_cast<int>(read);
  }

  int ReadFaces(Chunk* chunk, std::vector<uint32_t>* faces) {
    faces->clear();
    uint16_t count = reader.U16();
    if (reader.failed) return 0;
    chunk->consumed += 2;
    size_t available = reader.Remaining() / 8;
    size_t read = count <= available ? count : available;
    faces->assign(read * 3, 0);
    for (size_t i = 0; i < read; ++i) {
      for (int corner = 0; corner < 3; ++corner) (*faces)[i * 3 + corner] = reader.U16();
      reader.U16();  // face flags
    }
    chunk->consumed += static_cast<uint32_t>(read * 8);
    if (read < count) reader.Skip(8);
    return static_cast<int>(read);
  }

  void AssignMaterial(Chunk* chunk, MeshObject* object) {
    char name[kMeshNameSize];
    ReadName(chunk, name);
    for (int i = 0; i < model->materialCount; ++i) {
      const MeshMaterial& material = model->materials[i];
      if (std::strcmp(material.name, name) != 0) continue;
      object->materialIndex = i;
      if (material.textureFile[0] != '\0') object->hasTexture = true;
      break;
    }
    SkipRest(chunk);
  }

  void HandleMaterial(Chunk* chunk) {
    // Each material owns one texture slot; materials past the last slot are dropped.
    if (model->materialCount >= kMaxModelMaterials) {
      SkipRest(chunk);
      return;
    }
    model->materials.emplace_back();
    model->materialCount = static_cast<int>(model->materials.size());
    WalkMaterial(chunk, &model->materials.back());
  }

  void WalkMaterial(Chunk* parent, MeshMaterial* material) {
    Walk(parent, [this, material](Chunk* child) { HandleMaterialChunk(child, material); });
  }

  void HandleMaterialChunk(Chunk* chunk, MeshMaterial* material) {
    switch (chunk->id) {
      case kMaterialName:
        ReadDataText(chunk, material->name);
        return;
      case kDiffuseColour:
        ReadDiffuseColour(chunk, material);
        return;  // further colour sub-chunks are met and skipped by the material walker
      case kTextureMap:
        WalkMaterial(chunk, material);
        return;
      case kMapFileName:
        ReadDataText(chunk, material->textureFile);
        return;
      default:
        SkipRest(chunk);
    }
  }

  // Reads the first colour sub-chunk: three bytes, or three floats for the float forms.
  void ReadDiffuseColour(Chunk* chunk, MeshMaterial* material) {
    if (Rest(*chunk) < kHeaderSize) {
      SkipRest(chunk);
      return;
    }
    Chunk colour;
    if (!ReadHeader(&colour)) return;
    uint32_t size = Rest(colour);
    size_t start = reader.pos;
    if (!reader.Skip(size)) return;
    const uint8_t* data = reader.data + start;
    bool floats = (colour.id == kColourFloat || colour.id == kColourFloatGamma) && size >= 12;
    for (int i = 0; i < 3 && (floats || size >= 3); ++i)
      material->colour[i] = floats ? FloatToByte(data + i * 4) : data[i];
    colour.consumed += size;
    chunk->consumed += colour.consumed;
  }

  static uint8_t FloatToByte(const uint8_t* bytes) {
    float value;
    std::memcpy(&value, bytes, sizeof value);
    if (!(value > 0.0f)) return 0;  // also NaN
    if (value >= 1.0f) return 255;
    return static_cast<uint8_t>(value * 255.0f + 0.5f);
  }
};

// Drops faces whose corners name vertices the object does not have.
void DropFacesOutsideVertices(MeshObject* object) {
  size_t kept = 0;
  uint32_t limit = static_cast<uint32_t>(object->vertexCount);
  for (int f = 0; f < object->faceCount; ++f) {
    const uint32_t* corners = &object->faces[f * 3];
    if (corners[0] >= limit || corners[1] >= limit || corners[2] >= limit) continue;
    for (int c = 0; c < 3; ++c) object->faces[kept * 3 + c] = corners[c];
    ++kept;
  }
  object->faces.resize(kept * 3);
  object->faceCount = static_cast<int>(kept);
}

// Area-weighted vertex normals; a vertex no face uses points along +z.
void ComputeNormals(MeshObject* object) {
  object->normals.assign(object->vertices.size(), 0.0f);
  const float* v = object->vertices.data();
  float* n = object->normals.data();
  for (int f = 0; f < object->faceCount; ++f) {
    const uint32_t* corner = &object->faces[f * 3];
    const float* a = v + corner[0] * 3;
    const float* b = v + corner[1] * 3;
    const float* c = v + corner[2] * 3;
    float e1[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    float e2[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
    float normal[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                       e1[0] * e2[1] - e1[1] * e2[0]};
    for (int k = 0; k < 3; ++k) {
      // A face that names a vertex twice adds to it once.
      bool repeated = false;
      for (int earlier = 0; earlier < k; ++earlier) repeated |= corner[earlier] == corner[k];
      if (repeated) continue;
      for (int axis = 0; axis < 3; ++axis) n[corner[k] * 3 + axis] += normal[axis];
    }
  }
  for (int j = 0; j < object->vertexCount; ++j) {
    float* normal = n + j * 3;
    float length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    if (length > 0.0f && std::isfinite(length)) {
      for (int axis = 0; axis < 3; ++axis) normal[axis] /= length;
    } else {
      normal[0] = normal[1] = 0.0f;
      normal[2] = 1.0f;
    }
  }
}

// A texture name from a model file must stay inside the textures folder.
bool SafeTextureName(const char* name) {
  if (name[0] == '/' || name[0] == '\\') return false;
  for (const char* p = name; *p; ++p) {
    bool componentStart = p == name || p[-1] == '/' || p[-1] == '\\';
    if (componentStart && p[0] == '.' && p[1] == '.' && (p[2] == '\0' || p[2] == '/' || p[2] == '\\'))
      return false;
  }
  return true;
}

// Length of the part of `modelPath` that names the folder above the model's own, with its
// final '/': "d/models/x.3ds" gives 2 ("d/"), "models/x.3ds" and "x.3ds" give 0.
int DataFolderLength(const char* modelPath) {
  const char* file = std::strrchr(modelPath, '/');
  if (!file) return 0;
  const char* folder = file;
  while (folder > modelPath && folder[-1] != '/') --folder;
  return int(folder - modelPath);
}

// The object's faces, corner by corner, for its own display list: normals, texture
// coordinates for a textured object, the vertices. The colour of an untextured object and
// the texture state are set by the model's list around it.
void EmitFaces(const MeshObject& object) {
  glBegin(GL_TRIANGLES);
  for (int f = 0; f < object.faceCount; ++f) {
    for (int c = 0; c < 3; ++c) {
      uint32_t j = object.faces[f * 3 + c];
      glNormal3fv(&object.normals[j * 3]);
      // Vertices past the stored coordinates take the texture's corner.
      if (object.hasTexture && object.texCoordCount > 0) {
        if (j < static_cast<uint32_t>(object.texCoordCount))
          glTexCoord2fv(&object.texCoords[j * 2]);
        else
          glTexCoord2f(0.0f, 0.0f);
      }
      glVertex3fv(&object.vertices[j * 3]);
    }
  }
  glEnd();
}

// The object's texture and blending state, or its material colour, around a call of its
// faces' list `faces` (0: it has none).
void EmitObject(const Model3ds& model, const MeshObject& object, GLuint faces) {
  if (object.hasTexture) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, model.textures[object.materialIndex]);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_TEXTURE_2D);
    // Every corner has the material's colour, opaque; one without faces sets none.
    if (object.materialIndex < model.materialCount && object.faceCount > 0)
      glColor3ubv(model.materials[object.materialIndex].colour);
  }
  if (faces != 0) glCallList(faces);
  if (object.hasTexture) {
    glDisable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
  }
}

void DeleteList(GLuint* list, GLsizei count) {
  if (*list != 0 && glIsList(*list)) glDeleteLists(*list, count);
  *list = 0;
}

}  // namespace

void Import3dsFromMemory(Model3ds* model, const uint8_t* data, size_t size) {
  Importer importer;
  importer.reader = MakeByteReader(data, size);
  importer.model = model;
  Chunk primary;
  if (!importer.ReadHeader(&primary) || primary.id != kPrimary) return;
  importer.WalkMain(&primary);
  for (MeshObject& object : model->objects) {
    DropFacesOutsideVertices(&object);
    ComputeNormals(&object);
  }
}

void Import3ds(Model3ds* model, const char* path) {
  std::vector<uint8_t> bytes;
  if (ReadFileBytes(path, &bytes, kMaxModelFileBytes) != FileReadResult::Ok) return;
  Import3dsFromMemory(model, bytes.data(), bytes.size());
}

void Model3ds::Load(const char* modelPath, const char* texturePath) {
  // A cut path would name textures in some other folder.
  const char* path = modelPath ? modelPath : "";
  if (std::strlen(path) < sizeof fileName) std::snprintf(fileName, sizeof fileName, "%s", path);
  else fileName[0] = '\0';
  Import3ds(this, modelPath);
  BuildObjectLists();
  LoadTextures(texturePath);
}

void Model3ds::LoadTextures(const char* texturePath) {
  for (int i = 0; i < materialCount; ++i) {
    const char* file = materials[i].textureFile;
    if (file[0] == '\0') continue;
    if (texturePath) {
      LoadTexture(texturePath, &textures[i]);
    } else if (SafeTextureName(file)) {
      char path[sizeof fileName + kMeshNameSize + 16];
      std::snprintf(path, sizeof path, "%.*stextures/%s", DataFolderLength(fileName), fileName, file);
      LoadTexture(path, &textures[i]);
    }
  }
  // The mesh is unchanged, so its object lists stay.
  BuildModelList();
}

void Model3ds::BuildDisplayList() {
  BuildObjectLists();
  BuildModelList();
}

void Model3ds::BuildObjectLists() {
  DeleteList(&objectLists, objectListCount);
  objectListCount = 0;
  if (objectCount <= 0) return;
  objectLists = glGenLists(objectCount);
  if (objectLists == 0) return;
  objectListCount = objectCount;
  for (int i = 0; i < objectCount; ++i) {
    glNewList(objectLists + GLuint(i), GL_COMPILE);
    EmitFaces(objects[i]);
    glEndList();
  }
}

void Model3ds::BuildModelList() {
  DeleteList(&displayList, 1);
  displayList = glGenLists(1);
  glNewList(displayList, GL_COMPILE);
  glPushMatrix();
  glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
  for (int i = 0; i < objectCount; ++i)
    EmitObject(*this, objects[i], i < objectListCount ? objectLists + GLuint(i) : 0);
  glPopMatrix();
  glEndList();
}

void Model3ds::Draw() const {
  if (displayList != 0) glCallList(displayList);
}

void Model3ds::Release() {
  objects.clear();
  materials.clear();
  objectCount = 0;
  materialCount = 0;
  for (GLuint& texture : textures) {
    if (texture != 0 && glIsTexture(texture)) glDeleteTextures(1, &texture);
    texture = 0;
  }
  DeleteList(&displayList, 1);
  DeleteList(&objectLists, objectListCount);
  objectListCount = 0;
}
