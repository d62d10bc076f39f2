/*
 * Follows the settings record from its defaults to a file and back, in both forms a file can take,
 * compressed and stored. Defaults and Customised supply two valid records that differ in every
 * option. RecordBytes gives a record's raw bytes, and CompressBytes or StoredBlock wraps them as
 * the contents of a file. A load must replace the whole record or leave it as it was, and
 * SameBytes decides which of the two happened.
 */
#include "io/settings_record.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/lzrw1.h"
#include "scratch_directory.h"

namespace {

using Bytes = std::vector<uint8_t>;

SettingsRecord Defaults() {
  SettingsRecord record;
  record.SetDefaults("/opt/quorix/");
  return record;
}

// Reserved bytes and the rest of the path buffer count too. Tests compare records built
// separately, so SetDefaults has to give every byte a fixed value, or equal settings would differ
// here.
bool SameBytes(const SettingsRecord& a, const SettingsRecord& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

Bytes RecordBytes(const SettingsRecord& record) {
  const uint8_t* p = reinterpret_cast<const uint8_t*>(&record);
  return Bytes(p, p + sizeof record);
}

Bytes CompressBytes(const Bytes& source) {
  // The buffer is sized for the largest block the compressor may write, then cut to the length it
  // returns; that length is the only record of where the block ends.
  Bytes block(Lzrw1MaxBlock(uint32_t(source.size())));
  block.resize(Lzrw1Compress(source.data(), uint32_t(source.size()), block.data()));
  return block;
}

Bytes StoredBlock(const Bytes& source) {
  // A block starts with a four-byte header whose first byte tells the form: 1 for bytes stored as
  // they are, 0 for compressed ones. The data follows at offset 4.
  Bytes block(4 + source.size(), 0);
  block[0] = 1;
  std::copy(source.begin(), source.end(), block.begin() + 4);
  return block;
}

// A record the options pages could have produced, far from the defaults.
SettingsRecord Customised() {
  SettingsRecord record = Defaults();
  record.symmetryType = 5;
  record.difficulty = 2;
  record.animation = 0;
  record.showHints = 1;
  // The two mistake options exclude each other: a record with both on is refused, so turning one
  // on means turning the other off.
  record.showBasicMistakes = 0;
  record.showAllMistakes = 1;
  record.sounds = 0;
  record.solverBar = 0;
  std::strcpy(record.backgroundPath, "/home/player/pictures/lake.jpg");
  record.numberSet = 1;
  return record;
}

TEST(SettingsRecord, DefaultsAreTheFreshStartOptions) {
  SettingsRecord record = Defaults();
  // Seven bytes take in the NUL after the six letters, which is part of the magic.
  EXPECT_EQ(std::memcmp(record.magic, "Quorix", 7), 0);
  EXPECT_EQ(record.symmetryType, 0);
  EXPECT_EQ(record.difficulty, 1);
  EXPECT_EQ(record.animation, 1);
  EXPECT_EQ(record.showHints, 0);
  EXPECT_EQ(record.showBasicMistakes, 1);
  EXPECT_EQ(record.showAllMistakes, 0);
  EXPECT_EQ(record.sounds, 1);
  EXPECT_EQ(record.solverBar, 1);
  EXPECT_STREQ(record.backgroundPath, "/opt/quorix/textures/back1.jpg");
  EXPECT_EQ(record.numberSet, 0);
  EXPECT_TRUE(record.IsValid());
}

// The data folder of a game in a deep folder, found again through the name alone.
TEST(SettingsRecord, DefaultBackgroundThatDoesNotFitIsItsNameAlone) {
  // The directory has 502 characters and the name 18, so the joined path would need 521 bytes with
  // its NUL.
  std::string directory = "/" + std::string(500, 'd') + "/";
  SettingsRecord record;
  record.SetDefaults(directory.c_str());
  EXPECT_STREQ(record.backgroundPath, "textures/back1.jpg");
  EXPECT_TRUE(record.IsValid());
}

TEST(SettingsRecord, SavedRecordLoadsBackWholeAndSmall) {
  ScratchDirectory dir;
  std::string path = dir.File(kSettingsFileName);
  SettingsRecord saved = Customised();
  saved.reserved1[10] = 0x77;  // reserved bytes travel with the record as they stand
  ASSERT_TRUE(saved.SaveSettings(path.c_str()));
  // A stored block is four bytes longer than the record itself, so a file this small shows that
  // the save compressed it.
  EXPECT_LT(ReadBytes(path).size(), 150u);

  // Starting from the defaults, which differ from the saved options, shows that the load really
  // filled the record.
  SettingsRecord loaded = Defaults();
  ASSERT_TRUE(loaded.LoadSettings(path.c_str()));
  EXPECT_TRUE(SameBytes(loaded, saved));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{kSettingsFileName});
}

TEST(SettingsRecord, RecordRoundTripsThroughTheCompressor) {
  for (const SettingsRecord& record : {Defaults(), Customised()}) {
    Bytes source = RecordBytes(record);
    Bytes block = CompressBytes(source);
    EXPECT_EQ(block[0], 0) << "the record compresses";
    Bytes out(kSettingsRecordSize);
    ASSERT_EQ(Lzrw1Decompress(block.data(), uint32_t(block.size()), out.data(), uint32_t(out.size())),
              kSettingsRecordSize);
    EXPECT_EQ(out, source);
  }
}

TEST(SettingsRecord, AcceptsValidFilesInEveryForm) {
  struct Case {
    const char* what;
    Bytes file;
  };
  const Case cases[] = {
      {"compressed", CompressBytes(RecordBytes(Customised()))},
      {"stored uncompressed", StoredBlock(RecordBytes(Customised()))},
  };
  ScratchDirectory dir;
  for (const Case& c : cases) {
    std::string path = dir.File("settings");
    WriteBytes(path, c.file);
    SettingsRecord record = Defaults();
    EXPECT_TRUE(record.LoadSettings(path.c_str())) << c.what;
    EXPECT_TRUE(SameBytes(record, Customised())) << c.what;
  }
}

// Every damaged file leaves the record exactly as the defaults set it.
TEST(SettingsRecord, DamagedFilesLeaveTheDefaults) {
  using Change = std::function<void(SettingsRecord&)>;
  // The change is made before compressing, so the block itself decodes without error and only the
  // check of the record's values can refuse the file.
  auto withRecord = [](Change change) {
    SettingsRecord record = Customised();
    change(record);
    return CompressBytes(RecordBytes(record));
  };
  Bytes valid = CompressBytes(RecordBytes(Customised()));
  Bytes recordAndMore = RecordBytes(Customised());
  // The 20 extra bytes make a well-formed block that decodes to more than a record holds. The
  // decoder has to stop at the end of its output and the load has to fail.
  recordAndMore.resize(kSettingsRecordSize + 20, 0);
  Bytes cutShort(valid.begin(), valid.end() - 1);
  Bytes stored603 = StoredBlock(RecordBytes(Customised()));
  // A stored block carries no length of its own: the file size less the header must equal the
  // record size, so one byte either way is refused.
  stored603.pop_back();
  Bytes stored605 = StoredBlock(RecordBytes(Customised()));
  stored605.push_back(0);
  // The first item is a copy, yet nothing has been written for it to copy from, so its source
  // would lie before the output buffer.
  Bytes copyBeforeStart = {0, 0, 0, 0, 0x01, 0x00, 0x02, 0x05};
  Bytes hugeFile = StoredBlock(RecordBytes(Customised()));
  hugeFile.resize(100000, 0);

  struct Case {
    const char* what;
    Bytes file;
  };
  // Symmetry type 6, difficulty 3 and number set 2 are each one past the value Customised holds,
  // which is accepted. Customised already has showAllMistakes on, so setting showBasicMistakes
  // alone gives the forbidden pair.
  const Case cases[] = {
      {"empty file", {}},
      {"shorter than the header", {0, 0, 0}},
      {"header only", {0, 0, 0, 0}},
      {"last byte cut off", cutShort},
      {"stored record one byte short", stored603},
      {"stored record one byte long", stored605},
      {"decodes past the end of the record", CompressBytes(recordAndMore)},
      {"copy item before the start of the output", copyBeforeStart},
      {"far too large", hugeFile},
      {"wrong magic", withRecord([](SettingsRecord& r) { r.magic[0] = 'q'; })},
      {"magic without its NUL", withRecord([](SettingsRecord& r) { r.magic[6] = 'X'; })},
      {"symmetry type 6", withRecord([](SettingsRecord& r) { r.symmetryType = 6; })},
      {"difficulty 3", withRecord([](SettingsRecord& r) { r.difficulty = 3; })},
      {"number set 2", withRecord([](SettingsRecord& r) { r.numberSet = 2; })},
      {"animation 2", withRecord([](SettingsRecord& r) { r.animation = 2; })},
      {"hints 2", withRecord([](SettingsRecord& r) { r.showHints = 2; })},
      {"basic mistakes 255", withRecord([](SettingsRecord& r) { r.showBasicMistakes = 255; })},
      {"all mistakes 2", withRecord([](SettingsRecord& r) { r.showAllMistakes = 2; })},
      {"sounds 2", withRecord([](SettingsRecord& r) { r.sounds = 2; })},
      {"solver bar 2", withRecord([](SettingsRecord& r) { r.solverBar = 2; })},
      {"both mistake options on", withRecord([](SettingsRecord& r) { r.showBasicMistakes = 1; })},
      {"background path without NUL",
       withRecord([](SettingsRecord& r) { std::memset(r.backgroundPath, 'p', sizeof r.backgroundPath); })},
  };
  ScratchDirectory dir;
  for (const Case& c : cases) {
    std::string path = dir.File("settings");
    WriteBytes(path, c.file);
    SettingsRecord record = Defaults();
    EXPECT_FALSE(record.LoadSettings(path.c_str())) << c.what;
    EXPECT_TRUE(SameBytes(record, Defaults())) << c.what;
  }
}

TEST(SettingsRecord, MissingOrUnreadableFileLeavesTheDefaults) {
  ScratchDirectory dir;
  // The second path exists but is a directory, so the load has to cope with a failed read as well
  // as a missing file.
  for (std::string path : {dir.File("absent"), dir.path()}) {
    SettingsRecord record = Defaults();
    EXPECT_FALSE(record.LoadSettings(path.c_str())) << path;
    EXPECT_TRUE(SameBytes(record, Defaults())) << path;
  }
}

TEST(SettingsRecord, SaveIntoAMissingDirectoryFails) {
  ScratchDirectory dir;
  // Saving does not create the folder that is missing from the path; it reports failure.
  EXPECT_FALSE(Customised().SaveSettings(dir.File("missing/settings.dat").c_str()));
}

}  // namespace
