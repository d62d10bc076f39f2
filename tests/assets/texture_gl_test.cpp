// LoadTexture and the model display lists in a real Mesa GL context.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "assets/model_3ds.h"
#include "assets/texture_loader.h"
#include "byte_builder.h"
#include "gl_test_context.h"
#include "jpeg_test_encoder.h"
#include "model_3ds_builder.h"

namespace {

// An uncompressed 24-bit bitmap; `rgb` holds the rows in the order they are stored.
std::vector<uint8_t> Bitmap24(int width, int height, bool topDown, const std::vector<uint8_t>& rgb) {
  // Padding by the total size works because each finished row already ends on a multiple of four.
  // A row of 5 pixels adds 15 bytes and gets one zero, while a row of 4 pixels adds 12 and gets
  // none.
  ByteBuilder pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Callers give red, green, blue, but a bitmap stores blue first, so the three bytes are
      // written in reverse.
      const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
      pixels.U8(p[2]).U8(p[1]).U8(p[0]);
    }
    while (pixels.size() % 4) pixels.U8(0);
  }
  ByteBuilder file;
  // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header, so both
  // the file size and the data offset count from there.
  file.U8('B').U8('M').U32(static_cast<uint32_t>(54 + pixels.size())).U32(0).U32(54);
  // A negative height is how a bitmap says that its top row is stored first. The rows themselves
  // are not reordered here, so the caller's order has to match `topDown`.
  file.U32(40).U32(width).U32(topDown ? -height : height).U16(1).U16(24).U32(0);
  file.U32(0).U32(0).U32(0).U32(0).U32(0);
  return file.Append(pixels.bytes).bytes;
}

std::vector<uint8_t> Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
  for (size_t i = 0; i < rgb.size(); i += 3) {
    rgb[i] = r;
    rgb[i + 1] = g;
    rgb[i + 2] = b;
  }
  return rgb;
}

// Leaves the texture bound, and callers rely on that for their next glGetTexParameteriv query. A
// texture name without an image gives 0.
int TextureWidth(GLuint texture) {
  glBindTexture(GL_TEXTURE_2D, texture);
  GLint width = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  return width;
}

// Level 0 of the texture as RGB, bottom row first.
std::vector<uint8_t> TextureRgb(GLuint texture, int* width, int* height) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, height);
  std::vector<uint8_t> rgb(static_cast<size_t>(*width) * *height * 3);
  // With the default alignment of 4, a row of 5 RGB pixels would be written as 16 bytes instead of
  // 15 and overrun the vector, which has no room for padding.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  return rgb;
}

// Each test gets a fixture of its own, and with it a new GL context, so texture names, lists and
// state set by one test don't reach the next. The context is a member and therefore exists before
// SetUp asks whether it works.
class GlAssetTest : public testing::Test {
 protected:
  void SetUp() override {
    unsetenv("DISPLAY");  // keeps the bitmap reader's messages on standard error
    if (!context.ok()) GTEST_SKIP() << "no GL context";
  }
  std::string File(const std::string& name, const std::vector<uint8_t>& bytes) { return WriteTestFile(name, bytes); }
  // ModelGlTest::Pixel uses 64 as its row length, so the two sizes must change together.
  GlTestContext context{64, 64};
};

TEST_F(GlAssetTest, TopDownBitmapBecomesAnUprightTexture) {
  // Stored top row first: red on top, blue at the bottom.
  std::vector<uint8_t> rgb = {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255};
  GLuint slot = 0;
  LoadTexture(File("topdown.bmp", Bitmap24(2, 2, true, rgb)).c_str(), &slot);
  int w = 0, h = 0;
  std::vector<uint8_t> texture = TextureRgb(slot, &w, &h);
  ASSERT_EQ(w, 2);
  ASSERT_EQ(h, 2);
  // Index 2 is the blue byte of the first pixel. A row takes 2 * 3 = 6 bytes, so index 6 below is
  // the red byte of the first pixel one row up.
  EXPECT_EQ(texture[2], 255);            // bottom row blue
  EXPECT_EQ(texture[2 * 3 * 1 + 0], 255);  // top row red
  glDeleteTextures(1, &slot);
}

// Walks one slot through four loads in a row. Each load starts with the texture the previous one
// left, so the order of the steps matters: the last step needs a live name to see it deleted.
TEST_F(GlAssetTest, ExtensionRuleAndFailures) {
  std::vector<uint8_t> bitmap = Bitmap24(4, 2, false, Solid(4, 2, 10, 200, 30));
  GLuint slot = 0;
  // ".bmp" is looked for first, so this is read as a bitmap.
  LoadTexture(File("a.bmp.jpg", bitmap).c_str(), &slot);
  ASSERT_NE(slot, 0u);
  EXPECT_EQ(TextureWidth(slot), 4);
  // These queries read the texture that TextureWidth has just bound.
  GLint filter = 0;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  EXPECT_EQ(filter, GL_LINEAR);
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
  EXPECT_EQ(filter, GL_LINEAR);

  // Loading again replaces the texture: the old name is gone.
  GLuint first = slot;
  LoadTexture(File("again.bmp", bitmap).c_str(), &slot);
  // GL may hand out a deleted name again at once. When the slot holds the same number as before,
  // glIsTexture would rightly be true, so the check makes sense for a different number only.
  if (slot != first) {
    EXPECT_FALSE(glIsTexture(first));
  }

  // A picture that cannot be read leaves a texture name without an image.
  GLuint before = slot;
  LoadTexture(File("broken.tga", {1, 2, 3}).c_str(), &slot);
  ASSERT_NE(slot, 0u);
  if (slot != before) {
    EXPECT_FALSE(glIsTexture(before));
  }
  EXPECT_EQ(TextureWidth(slot), 0);

  // No known extension: the old texture goes and no new one is made.
  GLuint last = slot;
  // The bytes are the same valid bitmap as before, so the refusal comes from the upper-case
  // extension and not from the content.
  LoadTexture(File("upper.JPG", bitmap).c_str(), &slot);
  EXPECT_EQ(slot, 0u);
  EXPECT_FALSE(glIsTexture(last));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The odd width makes padding errors visible: if the 16-byte rows were taken as 15 bytes, the
// second row would start on the padding byte and its colours would shift by one channel.
TEST_F(GlAssetTest, JpegTextureIsUndistortedAndSetsReplace) {
  // 5 pixels wide: rows of 15 bytes padded to 16. Bottom row red, top row blue.
  std::vector<uint8_t> top = Solid(5, 1, 0, 0, 255), bottom = Solid(5, 1, 255, 0, 0);
  std::vector<uint8_t> rgb = top;
  rgb.insert(rgb.end(), bottom.begin(), bottom.end());
  GLuint slot = 0;
  // Starts from another mode, so that finding GL_REPLACE afterwards shows that the load has set
  // it.
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  LoadTexture(File("five.jpg", EncodeJpeg(5, 2, 3, false, rgb)).c_str(), &slot);
  GLint mode = 0;
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
  EXPECT_EQ(mode, GL_REPLACE);
  int w = 0, h = 0;
  std::vector<uint8_t> texture = TextureRgb(slot, &w, &h);
  // The width is not fixed at 5 here. The loop takes whatever width the texture has, and the
  // second row starts at pixel w.
  ASSERT_GT(w, 0);
  ASSERT_EQ(h, 2);
  for (int x = 0; x < w; ++x) {
    // JPEG is lossy, so the limits leave room around 255 and 0.
    EXPECT_GT(texture[x * 3 + 0], 200) << x;
    EXPECT_LT(texture[x * 3 + 2], 60) << x;
    EXPECT_GT(texture[(w + x) * 3 + 2], 200) << x;
    EXPECT_LT(texture[(w + x) * 3 + 0], 60) << x;
  }
  glDeleteTextures(1, &slot);
}

TEST_F(GlAssetTest, TgaTextureDropsAlpha) {
  ByteBuilder tga;
  tga.U8(0).U8(0).U8(2).U16(0).U16(0).U8(0).U16(0).U16(0).U16(2).U16(1).U8(32).U8(8);
  // Two pixels in blue, green, red, alpha order: red with alpha 0, then blue with alpha 10.
  tga.U8(0).U8(0).U8(255).U8(0).U8(255).U8(0).U8(0).U8(10);
  GLuint slot = 0;
  LoadTexture(File("alpha.tga", tga.bytes).c_str(), &slot);
  glBindTexture(GL_TEXTURE_2D, slot);
  // The -1 keeps a query that writes nothing from passing as zero alpha bits.
  GLint alphaBits = -1, internalFormat = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alphaBits);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &internalFormat);
  EXPECT_EQ(alphaBits, 0);
  // GL accepts the plain component count 3 as an older way to ask for RGB, and may report either
  // form.
  EXPECT_TRUE(internalFormat == 3 || internalFormat == GL_RGB) << internalFormat;
  GLint height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  EXPECT_EQ(TextureWidth(slot), 2);
  EXPECT_EQ(height, 1);
  glDeleteTextures(1, &slot);
}

// ---- Model display lists ---------------------------------------------------------------

const uint8_t kRed[3] = {255, 0, 0};
const uint8_t kGrey[3] = {128, 128, 128};

// A square in the model's x-z plane covering [-1, 1]², which the model's turn stands up
// to face the viewer; with `half` only its upper half (z > 0).
std::vector<uint8_t> SquareModel(bool textured, bool half = false) {
  // Vertices are x, y, z triples with y at 0. The half square runs from z = 0 to 1, the full one
  // from -1 to 1.
  float bottom = half ? 0.0f : -1.0f;
  std::vector<float> vertices = {-1, 0, bottom, 1, 0, bottom, 1, 0, 1, -1, 0, 1};
  // Both materials are in the file whichever one the faces use. "paint" is index 0 and names no
  // picture, "face" is index 1, which is why the tests look at textures[1]. The two triangles
  // share the diagonal from corner 0 to corner 2.
  return Model3dsFile({Material("paint", kRed, ""), Material("face", kGrey, "face.bmp"),
                       Object("square", {VertexList(vertices), TexCoordList({0, 0, 1, 0, 1, 1, 0, 1}),
                                         FaceList({0, 1, 2, 0, 2, 3}, {MaterialGroup(textured ? "face" : "paint")})})});
}

class ModelGlTest : public GlAssetTest {
 protected:
  void SetUp() override {
    GlAssetTest::SetUp();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The view spans -1 to 1 both ways, so the full square covers the whole window and the centre
    // pixel (32, 32) lies inside it.
    glOrtho(-1, 1, -1, 1, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // On white, the drawn colour is the tint itself: 0.4 gives 102.
    texturePath = File("white.bmp", Bitmap24(4, 4, false, Solid(4, 4, 255, 255, 255)));
  }
  void LoadFrom(Model3ds* model, const std::vector<uint8_t>& file, const char* texture) {
    model->Load(File("model.3ds", file).c_str(), texture);
  }
  // `y` counts rows in the order of ReadRgb, so 0 is the top of the window.
  const uint8_t* Pixel(const std::vector<uint8_t>& rgb, int x, int y) { return &rgb[(y * 64 + x) * 3]; }
  std::string texturePath;
};

TEST_F(ModelGlTest, UntexturedObjectIsDrawnInItsMaterialColour) {
  Model3ds model;
  LoadFrom(&model, SquareModel(false), nullptr);
  // A colour and opacity that must not show. If the 0.2 alpha reached the blending, red over black
  // would come out as 51 instead of 255.
  glColor4f(0, 1, 0, 0.2f);
  glEnable(GL_BLEND);
  model.Draw();
  std::vector<uint8_t> rgb = context.ReadRgb();
  EXPECT_EQ(Pixel(rgb, 32, 32)[0], 255);
  EXPECT_EQ(Pixel(rgb, 32, 32)[1], 0);
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  // Drawing leaves the material's colour as the current one, with full opacity, so a caller has to
  // set its own colour again before it draws anything else.
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 1.0f);
  EXPECT_FLOAT_EQ(colour[3], 1.0f);
  model.Release();
}

TEST_F(ModelGlTest, TexturedObjectIsTintedByTheCurrentColour) {
  struct Case {
    const char* name;
    GLfloat colour[4];
    int expected;
  };
  Model3ds model;
  LoadFrom(&model, SquareModel(true), texturePath.c_str());
  ASSERT_NE(model.textures[1], 0u);
  EXPECT_EQ(model.textures[0], 0u);
  // Over black, half opacity gives 0.5 * 255 = 127.5 and the darker tint 0.4 * 255 = 102. The
  // tolerance of 3 covers rounding.
  for (const Case& c : {Case{"half_opacity", {1, 1, 1, 0.5f}, 128}, Case{"darkened", {0.4f, 0.4f, 0.4f, 1}, 102}}) {
    SCOPED_TRACE(c.name);
    // The half-opaque square blends with what is already there, so the expected values need a
    // black background in each round.
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4fv(c.colour);
    glEnable(GL_BLEND);
    // If this mode were still in force while drawing, the texture's own colour would replace the
    // tint and the darkened case would read 255.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    model.Draw();
    std::vector<uint8_t> rgb = context.ReadRgb();
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(Pixel(rgb, 32, 32)[k], c.expected, 3);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(mode, GL_DECAL);
  }
  context.SaveScreenshot("model_textured_darkened");
  model.Release();
}

TEST_F(ModelGlTest, ModelZAxisBecomesUp) {
  Model3ds model;
  LoadFrom(&model, SquareModel(false, true), nullptr);
  model.Draw();
  std::vector<uint8_t> rgb = context.ReadRgb();  // top row first
  // Row 10 is in the upper half of the window and row 54 in the lower. Without the turn the square
  // would be seen edge-on, and a turn the other way would swap the two results.
  EXPECT_EQ(Pixel(rgb, 32, 10)[0], 255);
  EXPECT_EQ(Pixel(rgb, 32, 54)[0], 0);
  model.Release();
}

TEST_F(ModelGlTest, LoadTexturesKeepsOneListAndReleaseFreesEverything) {
  Model3ds model;
  LoadFrom(&model, SquareModel(true), texturePath.c_str());
  // File writes the same bytes to the same name again, just to get the path for the comparison.
  EXPECT_STREQ(model.fileName, File("model.3ds", SquareModel(true)).c_str());
  GLuint firstList = model.displayList;
  GLuint firstTexture = model.textures[1];
  GLuint faces = model.objectLists;
  ASSERT_TRUE(glIsList(firstList));
  ASSERT_TRUE(glIsList(faces));
  std::string blue = File("blue.bmp", Bitmap24(2, 2, false, Solid(2, 2, 0, 0, 255)));
  model.LoadTextures(blue.c_str());
  ASSERT_TRUE(glIsList(model.displayList));
  EXPECT_EQ(model.objectLists, faces) << "a new texture does not compile the mesh again";
  if (model.displayList != firstList) {
    EXPECT_FALSE(glIsList(firstList));
  }
  if (model.textures[1] != firstTexture) {
    EXPECT_FALSE(glIsTexture(firstTexture));
  }
  EXPECT_EQ(model.objectCount, 1);  // the mesh stays
  glColor4f(1, 1, 1, 1);
  model.Draw();
  std::vector<uint8_t> rgb = context.ReadRgb();
  EXPECT_EQ(Pixel(rgb, 32, 32)[2], 255);
  EXPECT_EQ(Pixel(rgb, 32, 32)[0], 0);

  // Release sets the fields to 0, so the names are copied first to ask GL about them afterwards.
  GLuint list = model.displayList, texture = model.textures[1];
  model.Release();
  EXPECT_FALSE(glIsList(list));
  EXPECT_FALSE(glIsList(faces));
  EXPECT_FALSE(glIsTexture(texture));
  EXPECT_EQ(model.displayList, 0u);
  EXPECT_EQ(model.objectLists, 0u);
  EXPECT_EQ(model.textures[1], 0u);
  EXPECT_EQ(model.objectCount, 0);
  EXPECT_EQ(model.materialCount, 0);
  EXPECT_TRUE(model.objects.empty());
}

TEST_F(ModelGlTest, FailedImportStillGetsAListThatDrawsNothing) {
  Model3ds model;
  model.Load((std::string(QUORIX_TEST_OUTPUT_DIR) + "/missing.3ds").c_str(), nullptr);
  EXPECT_EQ(model.objectCount, 0);
  // Even a failed import has to give a real list, so that callers can draw the model without
  // checking the result of the load.
  ASSERT_NE(model.displayList, 0u);
  model.Draw();
  std::vector<uint8_t> rgb = context.ReadRgb();
  EXPECT_EQ(Pixel(rgb, 32, 32)[0], 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  model.Release();
}

// Material texture names come from "textures/<name>" beside the model's own folder (the
// data folder of "<data>/models/x.3ds"), whatever the current directory, and names that
// climb out of that folder are not followed. So it is in a data folder whose path takes
// more than a kilobyte, as any folder the system takes.
TEST_F(ModelGlTest, MaterialTexturesComeFromTheTexturesFolder) {
  // The name has 18 bytes and each step adds 201, so the loop stops at 1224. Single folder names
  // stay at 200 bytes because file systems commonly cap one name at 255.
  std::string deep = "material_model_dir";
  while (deep.size() < 1100) deep += "/" + std::string(200, 'd');
  for (const std::string& data : {std::string("material_model_dir"), deep}) {
    std::string dir = std::string(QUORIX_TEST_OUTPUT_DIR) + "/" + data;
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/textures' '" + dir + "/models'").c_str()), 0);
    std::string face = WriteTestFile(data + "/textures/face.bmp", Bitmap24(2, 2, false, Solid(2, 2, 0, 255, 0)));
    std::string faceName = face.substr(face.rfind('/') + 1);
    std::vector<float> vertices = {-1, 0, -1, 1, 0, -1, 1, 0, 1};
    std::vector<uint8_t> file =
        Model3dsFile({Material("face", kGrey, faceName), Material("escape", kGrey, "../../x.bmp"),
                      Object("o", {VertexList(vertices), FaceList({0, 1, 2}, {MaterialGroup("face")})})});
    Model3ds model;
    model.Load(WriteTestFile(data + "/models/model.3ds", file).c_str(), nullptr);
    // The green picture is 2 pixels wide, so a width of 2 shows that the file was found and read.
    // A failed read would give 0.
    EXPECT_EQ(TextureWidth(model.textures[0]), 2) << dir.size() << " bytes";
    EXPECT_EQ(model.textures[1], 0u);
    model.Release();
  }
}

}  // namespace
