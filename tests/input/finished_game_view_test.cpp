// A game finished by keys on a view in a real Mesa context: its line in the history file
// before the end-of-game page tells of it, and a history that cannot take it said so on
// the page while the game plays on and the file stays as it was.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "board_in_play_fixture.h"
#include "io/history_file.h"
#include "scene/finished_game_text.h"
#include "scratch_directory.h"
#include "widgets/command_ids.h"

namespace {

constexpr int kCtrl = kPlatformCtrl;
constexpr float kGlyphWidth = 8, kGlyphHeight = 16;  // a glyph in label sizes

class FinishedGameTest : public BoardInPlayTest {
 protected:
  void Press(PlatformKey key, int modifiers = 0) { view->OnKeyDown(key, modifiers, false); }
  // Types the five missing digits, each committed in a frame without time.
  void FinishByKeys() {
    SetUpSetting(view->session, &SettingsRecord::animation, 0);
    for (int cell : {3, 4, 30, 40, 41}) {
      view->scene.Hover(cell);
      Press(PlatformDigitKey(grid[cell]));
      Frame(0);
    }
  }
  std::string HistoryText() const {
    const PanelLabel* label = view->scene.PagePanel() ? view->scene.PagePanel()->FindLabel(kEndOfGameHistoryLabelId) : nullptr;
    return label ? label->text : "(no history lines)";
  }
  // A release of the left button over button `id` of whatever is open.
  void Click(int id) {
    view->scene.Hover(id);
    view->OnLeftButtonDown(0, 0);
    view->OnLeftButtonUp(0, 0);
  }
  std::vector<uint8_t> History() const { return ReadBytes(ProgramFile(kHistoryFileName)); }
};

TEST_F(FinishedGameTest, AGameFinishedByKeysIsOneLineOfTheHistoryAndThePageSaysSo) {
  view->session.ChooseDifficulty(1);
  view->session.ChoosePuzzleType(4);
  EditBoard(view->session, [&](PuzzleBoard& b) { b.elapsedSeconds = 83; });
  FinishByKeys();
  ASSERT_TRUE(view->scene.EndOfGamePageOpen());
  const HistoryReading reading = ReadHistoryFile(directory.c_str());
  ASSERT_EQ(reading.problem, HistoryProblem::kNone);
  ASSERT_EQ(reading.records.size(), 1u);
  const std::string line = FormatHistoryLine(reading.records[0]);
  EXPECT_NE(line.find(",horizontal,normal,easy,83,player,0,0,"), std::string::npos) << line;
  EXPECT_EQ(HistoryText(), "Best 1:23  Average 1:23\nNew best time! Recorded.");
}

// A history folder that cannot be made (a file stands in its way) and a history file that
// is not ours: the page says the game was not recorded, the file keeps its bytes, and a
// new puzzle follows as ever.
TEST_F(FinishedGameTest, AHistoryThatCannotTakeTheGameIsSaidOnThePageAndKept) {
  const std::vector<uint8_t> foreign = {'G', 'a', 'm', 'e', 's', '\r', '\n', 0xc3, 0x28, '\n'};
  WriteBytes(ProgramFile("blocker"), {'x'});
  struct Case {
    const char* what;
    std::string folder;
    const char* said;
  } cases[] = {
      {"a folder that cannot be made", ProgramFile("blocker") + "/history/", "Not recorded: could not write."},
      {"a file not ours", directory, "Not recorded: history unreadable"},
  };
  WriteBytes(ProgramFile(kHistoryFileName), foreign);
  for (const Case& c : cases) {
    SetPuzzle({3, 4, 30, 40, 41});
    view->session.SetUpHistoryFolder(c.folder.c_str());
    FinishByKeys();
    ASSERT_TRUE(view->scene.EndOfGamePageOpen()) << c.what;
    EXPECT_EQ(HistoryText(), std::string("Best 0:00  Average 0:00\n") + c.said) << c.what << ": this game alone";
    EXPECT_EQ(History(), foreign) << c.what;
    Press(PlatformKey::Escape);
    EXPECT_FALSE(view->scene.PagePanel()) << c.what;
    Press(PlatformLetterKey('n'), kCtrl);
    Click(kCommandGenerate);
    EXPECT_FALSE(view->session.Puzzle().board.solved) << c.what << ": a new puzzle in play";
    EXPECT_FALSE(view->session.LastFinishedGame()) << c.what;
    Frames(2);
  }
}

// The history's lines lie inside the page, above its "OK", whatever their text: the scene
// stretches with the window, so inside the page is inside it at every window size.
TEST_F(FinishedGameTest, ThePagesLinesFitBetweenItsResultAndItsButton) {
  view->session.ChooseDifficulty(2);
  view->session.ChoosePuzzleType(1);
  EditBoard(view->session, [&](PuzzleBoard& b) { b.elapsedSeconds = 99 * 3600 + 59 * 60 + 59; });  // the widest time
  FinishByKeys();
  ASSERT_TRUE(view->scene.PagePanel());
  const ScenePanel& page = *view->scene.PagePanel();
  const PanelLabel* result = page.FindLabel(kEndOfGameResultLabelId);
  const PanelLabel* lines = page.FindLabel(kEndOfGameHistoryLabelId);
  ASSERT_TRUE(result && lines);
  const PanelButton& ok = page.Button(0);
  auto lineCount = [](const char* text) { return 1 + int(std::count(text, text + std::strlen(text), '\n')); };
  const float resultBottom = result->y + float(lineCount(result->text) - 1) * kGlyphHeight * result->size;
  EXPECT_GE(lines->y - kGlyphHeight * lines->size, resultBottom - 1e-4f) << "below the result text";
  const float linesBottom = lines->y + float(lineCount(lines->text) - 1) * kGlyphHeight * lines->size;
  EXPECT_LE(linesBottom, ok.y - ok.height) << "above OK";
  EXPECT_LE(lines->x + float(kFinishedGameTextColumns) * kGlyphWidth * lines->size, page.Width()) << "any line";
  EXPECT_EQ(std::string(lines->text), "Best 99:59:59  Average 99:59:59\nNew best time! Recorded.");
}

}  // namespace
