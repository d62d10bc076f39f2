// Makes the game's data files (models, pictures, font image, sounds) from code and the
// system's DejaVu fonts, and with ICON_DIR also the desktop icons quorix-<size>.png there:
// quorix_make_data OUTPUT_DIR FONT_DIR [ICON_DIR]
#include <cstdio>
#include <string>

#include "app_icon.h"
#include "backgrounds.h"
#include "data_file.h"
#include "digit_textures.h"
#include "file_encoders.h"
#include "font_image.h"
#include "logo_model.h"
#include "logo_textures.h"
#include "piece_model.h"
#include "sound_effects.h"

namespace {

// An empty buffer counts as a failure, since an encoder such as Encode3ds returns one when it
// rejects its input; no file is written then.
bool Save(const std::string& path, const std::vector<uint8_t>& bytes) {
  if (!bytes.empty() && WriteDataFile(path, bytes)) return true;
  std::fprintf(stderr, "quorix_make_data: cannot write %s\n", path.c_str());
  return false;
}

bool SaveJpeg(const std::string& path, const Picture& picture, int quality, bool fullColour) {
  return Save(path, EncodeJpeg(picture.width, picture.height, picture.ToBytes(), quality, fullColour));
}

bool MakeModels(const std::string& out) {
  return Save(out + "/models/piece1.3ds", Encode3ds(BuildPieceModel())) &&
         Save(out + "/models/logo.3ds", Encode3ds(BuildLogoModel()));
}

// Writes twenty pictures, ten digits in two number sets, and stops at the first failure.
bool MakeDigitTextures(const std::string& out, const std::string& fonts) {
  for (int digit = 0; digit <= 9; ++digit) {
    for (int numberSet = 0; numberSet <= 1; ++numberSet) {
      Picture picture(kDigitTextureSize, kDigitTextureSize);
      if (!PaintDigitTexture(fonts, digit, numberSet, &picture)) return false;
      // The digit comes first, then the set: digit 7 of set 1 is 71.jpg. The piece model's
      // material names 00.jpg, so changing this pattern means changing that name too.
      std::string name = std::to_string(digit) + std::to_string(numberSet) + ".jpg";
      if (!SaveJpeg(out + "/textures/" + name, picture, 95, true)) return false;
    }
  }
  return true;
}

// Files count from back1.jpg up to kBackgroundCount. Painting reports no result, so only saving
// can fail here.
bool MakeBackgrounds(const std::string& out) {
  for (int number = 1; number <= kBackgroundCount; ++number) {
    Picture picture(kBackgroundWidth, kBackgroundHeight);
    PaintBackground(number, &picture);
    if (!SaveJpeg(out + "/textures/back" + std::to_string(number) + ".jpg", picture, 90, false)) return false;
  }
  return true;
}

// Each picture is painted before it is encoded, as && runs left to right. The file names are the
// constants that BuildLogoModel puts into its materials, which keeps model and pictures in step.
bool MakeLogoTextures(const std::string& out, const std::string& fonts) {
  Picture tiles(kLogoTextureSize, kLogoTextureSize), plate(kLogoTextureSize, kLogoTextureSize);
  return PaintLogoTiles(fonts, &tiles) && SaveJpeg(out + "/textures/" + kLogoTilesTexture, tiles, 92, true) &&
         PaintLogoPlate(fonts, &plate) && SaveJpeg(out + "/textures/" + kLogoPlateTexture, plate, 92, true);
}

bool MakeFontImage(const std::string& out, const std::string& fonts) {
  std::vector<uint8_t> rgba;
  // The encoder reads rgba only after painting has filled it; if the font fails, nothing is saved.
  return PaintFontImage(fonts, &rgba) &&
         Save(out + "/textures/europe.tga", EncodeTga32(kFontImageSize, kFontImageSize, rgba));
}

// The rate passed to the encoder has to be the one the samples were synthesized at, or pitch and
// length would change on playback.
bool MakeSounds(const std::string& out) {
  return Save(out + "/sounds/hit.wav", EncodeWav16(SynthesizeHit(), kSoundSampleRate)) &&
         Save(out + "/sounds/close.wav", EncodeWav16(SynthesizeClose(), kSoundSampleRate)) &&
         Save(out + "/sounds/roll.wav", EncodeWav16(SynthesizeRoll(), kSoundSampleRate));
}

// Icons go straight into the given folder, without a subfolder, one file for each size in
// kAppIconSizes.
bool MakeIcons(const std::string& out, const std::string& fonts) {
  for (int size : kAppIconSizes) {
    std::vector<uint8_t> rgba;
    if (!PaintAppIcon(fonts, size, &rgba) ||
        !Save(out + "/quorix-" + std::to_string(size) + ".png", EncodePngRgba(size, size, rgba)))
      return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // argc includes the program name, so 3 means two arguments and 4 adds the icon folder.
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: quorix_make_data OUTPUT_DIR FONT_DIR [ICON_DIR]\n");
    return 2;
  }
  const std::string out = argv[1], fonts = argv[2];
  // The first failing step skips the rest, and files already written stay in place. Testing argc
  // == 3 first matters: argv[3] is null then and must not become a std::string.
  bool made = MakeModels(out) && MakeDigitTextures(out, fonts) && MakeBackgrounds(out) &&
              MakeLogoTextures(out, fonts) && MakeFontImage(out, fonts) && MakeSounds(out) &&
              (argc == 3 || MakeIcons(argv[3], fonts));
  // Exit status 1 means a file could not be made, as distinct from 2 for wrong usage.
  return made ? 0 : 1;
}
