// Panels without drawing: bounded texts, newest-first lookup and change, full arrays, the
// fade and its steps, the rounded outline and the permanent panels' contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "widgets/panel_fade.h"
#include "widgets/permanent_panels.h"
#include "widgets/rounded_rect.h"
#include "widgets/scene_panel.h"

namespace {

// `length` counts the characters of the text first added; the Set calls later in the test pass one
// character more.
struct TextCase {
  const char* name;
  size_t length;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class PanelTextLength : public ::testing::TestWithParam<TextCase> {};

// Every way a text reaches a panel keeps at most the buffer's size minus one characters
// and keeps the text's own beginning; the bytes past the terminator stay untouched.
TEST_P(PanelTextLength, CopiesAreBoundedAndKeepThePrefix) {
  const std::string text(GetParam().length, 'x');
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(0, 0, 0, 1, 1);
  ASSERT_TRUE(panel->AddLabel(7, text.c_str(), 0, 0, 1, 1, 1, 0.01f));
  ASSERT_TRUE(panel->AddButton(8, text.c_str(), 0, 0, 1, 0.2f, false));
  // One byte of each buffer is kept for the terminator, so a text of exactly the buffer's size
  // already loses its last character.
  const size_t labelLength = std::min<size_t>(text.size(), kPanelLabelTextSize - 1);
  const size_t buttonLength = std::min<size_t>(text.size(), kPanelButtonTextSize - 1);
  EXPECT_EQ(std::strlen(panel->FindLabel(7)->text), labelLength);
  EXPECT_EQ(std::strlen(panel->FindButton(8)->text), buttonLength);

  // The extra leading 'y' shifts the text by one. In the ButtonLimit case the added text just
  // fits, and the replacement is one too long and loses its last 'x'. Finding 'y' at index 0 shows
  // both that the new text replaced the old one and that the cut is made at the end.
  ASSERT_TRUE(panel->SetLabelText(7, ("y" + text).c_str()));
  ASSERT_TRUE(panel->SetButtonText(8, ("y" + text).c_str()));
  EXPECT_EQ(std::strlen(panel->FindLabel(7)->text),
            std::min<size_t>(text.size() + 1, kPanelLabelTextSize - 1));
  EXPECT_EQ(std::strlen(panel->FindButton(8)->text),
            std::min<size_t>(text.size() + 1, kPanelButtonTextSize - 1));
  EXPECT_EQ(panel->FindLabel(7)->text[0], 'y');
  EXPECT_EQ(panel->FindButton(8)->text[0], 'y');
}

// The lengths sit on both sides of each limit. Those between the two limits are cut in a button
// but kept whole in a label, which would expose a copy that used the wrong buffer's size.
INSTANTIATE_TEST_SUITE_P(
    Lengths, PanelTextLength,
    ::testing::Values(TextCase{"Empty", 0}, TextCase{"Short", 12},
                      TextCase{"ButtonLimit", kPanelButtonTextSize - 1},
                      TextCase{"OverButton", kPanelButtonTextSize},
                      TextCase{"LabelLimit", kPanelLabelTextSize - 1},
                      TextCase{"OverLabel", kPanelLabelTextSize},
                      TextCase{"FarOver", 5000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CopyPanelText, HandlesNullTinyBuffersAndLeavesTheRestAlone) {
  char buffer[8];
  std::memset(buffer, '#', sizeof buffer);
  // The size counts the terminator: 4 leaves room for "abc" and puts the zero in buffer[3], so
  // buffer[4] still holds its '#'.
  CopyPanelText(buffer, 4, "abcdef");
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(buffer[4], '#');

  // Size 1 has room for the terminator alone. The 'b' checked below is left over from the copy
  // before, so these steps depend on their order.
  CopyPanelText(buffer, 1, "abcdef");
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(buffer[1], 'b');  // only the one byte given was written

  // A null text is taken as an empty one and still terminates the buffer.
  CopyPanelText(buffer, sizeof buffer, nullptr);
  EXPECT_EQ(buffer[0], '\0');

  buffer[0] = 'q';
  // With size 0 there is no room even for a terminator, so the 'q' must survive.
  CopyPanelText(buffer, 0, "abc");
  EXPECT_EQ(buffer[0], 'q');
}

// Ids need not be unique within a panel. A lookup returns the item added last, so a later item
// hides an earlier one with the same id without removing it.
TEST(ScenePanelItems, FindReturnsTheNewestItemWithTheIdOrNull) {
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(0, 0, 0, 1, 1);
  panel->AddButton(124, "old", 0, 0, 1, 0.2f, false);
  panel->AddButton(124, "new", 0, 0, 1, 0.2f, true);
  panel->AddLabel(0, "first", 0, 0, 1, 1, 1, 0.01f);
  panel->AddLabel(0, "second", 0, 0, 1, 1, 1, 0.01f);
  panel->AddModelItem(1, nullptr, 0, 0, 0, 0, 0, 0, 1);
  panel->AddModelItem(1, nullptr, 5, 0, 0, 0, 0, 0, 1);

  EXPECT_STREQ(panel->FindButton(124)->text, "new");
  EXPECT_TRUE(panel->FindButton(124)->selected);
  EXPECT_STREQ(panel->FindLabel(0)->text, "second");
  EXPECT_EQ(panel->FindModelItem(1)->x, 5);
  EXPECT_EQ(panel->FindButton(125), nullptr);
  EXPECT_EQ(panel->FindLabel(113), nullptr);
  // Labels with id 0 exist at this point, yet no model item has it: each kind of item is looked up
  // by itself.
  EXPECT_EQ(panel->FindModelItem(0), nullptr);
}

TEST(ScenePanelItems, AddButtonGivesTheNormalColour) {
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(0, 0, 0, 1, 1);
  // Passing true for `selected` shows that selection is stored as a flag beside the colour. The
  // item keeps plain white at opacity 0.6 either way, and the selected look is chosen when the
  // panel is drawn.
  panel->AddButton(151, "1", 0.02f, 0.17f, 0.16f, 0.159f, true);
  const PanelButton* button = panel->FindButton(151);
  EXPECT_EQ(button->red, 1.0f);
  EXPECT_EQ(button->green, 1.0f);
  EXPECT_EQ(button->blue, 1.0f);
  EXPECT_EQ(button->opacity, 0.6f);
  EXPECT_TRUE(button->selected);
}

TEST(ScenePanelItems, FullArraysRefuseMoreItemsWithoutOverwriting) {
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(0, 0, 0, 1, 1);
  // Button ids count up from 200, so 999 stays unused as long as the array holds fewer than 800
  // buttons.
  for (int i = 0; i < kMaxPanelButtons; ++i)
    ASSERT_TRUE(panel->AddButton(200 + i, "b", 0, 0, 1, 0.1f, false));
  for (int i = 0; i < kMaxPanelLabels; ++i)
    ASSERT_TRUE(panel->AddLabel(i, "l", 0, 0, 1, 1, 1, 0.01f));
  for (int i = 0; i < kMaxPanelModels; ++i)
    ASSERT_TRUE(panel->AddModelItem(i, nullptr, 0, 0, 0, 0, 0, 0, 1));

  EXPECT_FALSE(panel->AddButton(999, "extra", 0, 0, 1, 0.1f, false));
  EXPECT_FALSE(panel->AddLabel(999, "extra", 0, 0, 1, 1, 1, 0.01f));
  EXPECT_FALSE(panel->AddModelItem(999, nullptr, 0, 0, 0, 0, 0, 0, 1));
  EXPECT_EQ(panel->ButtonCount(), kMaxPanelButtons);
  // An overwrite of some slot by the refused button would make 999 findable, and an overwrite of
  // the first slot would lose 200, which is checked last.
  EXPECT_EQ(panel->FindButton(999), nullptr);
  EXPECT_EQ(panel->FindLabel(999), nullptr);
  EXPECT_NE(panel->FindButton(200), nullptr);
}

TEST(ScenePanelItems, InitStartsTransparentAndVisibleAndClearKeepsTheFade) {
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(7, -0.6f, 1.0f, 2.0f, 1.8f);
  panel->AddButton(124, "OK", 0, 0, 1, 0.2f, false);
  // Fading at four per second, 0.175 s brings alpha to about 0.7. A value strictly between 0 and 1
  // tells a kept alpha from one reset to either end.
  panel->Step(0.175f);
  panel->SetShown(false);
  const float alpha = panel->Alpha();
  ASSERT_GT(alpha, 0.0f);

  // Clear drops the items but leaves the fade, the shown flag, the rectangle and the font, so a
  // panel can be refilled without fading in again.
  panel->Clear();
  EXPECT_EQ(panel->FindButton(124), nullptr);
  EXPECT_EQ(panel->Alpha(), alpha);
  EXPECT_FALSE(panel->Shown());
  EXPECT_EQ(panel->OriginX(), -0.6f);
  EXPECT_EQ(panel->Height(), 1.8f);
  EXPECT_EQ(panel->FontTexture(), 7u);

  panel->AddLabel(1, "x", 0, 0, 1, 1, 1, 0.01f);
  // Init on a panel in use starts it over: the label just added is gone, alpha is back at 0, and
  // the panel is shown although it was hidden before.
  panel->Init(9, 0, 0, 1, 1);
  EXPECT_EQ(panel->Alpha(), 0.0f);
  EXPECT_TRUE(panel->Shown());
  EXPECT_EQ(panel->LabelCount(), 0);
  EXPECT_EQ(panel->FontTexture(), 9u);
}

// At rest exactly when no fade step, however small or large, would move alpha.
TEST(PanelFade, AtRestExactlyWhenNoStepMovesAlpha) {
  // The values next to 0 and 1 rule out a tolerance: 0.99999 while shown is not at rest, because a
  // step would still change it.
  struct Case {
    bool shown;
    float alpha;
    bool atRest;
  } cases[] = {
      {true, 1.0f, true},     {true, 0.0f, false},  {true, 0.99999f, false},
      {false, 0.0f, true},    {false, 1.0f, false}, {false, 0.00001f, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FadeAtRest(c.alpha, c.shown), c.atRest) << c.shown << " " << c.alpha;
    // Even the 0.001 s step is worth 0.004 of alpha, so 0.99999 reaches the clamp at 1 and has
    // moved, while 1.0 stays exactly where it was.
    for (float seconds : {0.001f, 1.0f / 60, 0.1f})
      EXPECT_EQ(FadedAlpha(c.alpha, c.shown, seconds) == c.alpha, c.atRest)
          << c.shown << " " << c.alpha << " seconds " << seconds;
  }
}

// One list serves both directions: the fade-out expects 1 minus each value. It has to end with
// 1.0, since the test requires full opacity after its last entry.
struct FadeCase {
  const char* name;
  float frameTime;
  std::vector<float> alphas;  // after each step, starting from a freshly opened panel
};

void PrintTo(const FadeCase& c, std::ostream* out) { *out << c.name; }

class PanelFadeSteps : public ::testing::TestWithParam<FadeCase> {};

// A panel's steps, and nothing else, move its alpha: four times the step's seconds, in
// and then out again.
TEST_P(PanelFadeSteps, FadesInByFourTimesTheFrameTimeAndOutAgain) {
  const FadeCase& c = GetParam();
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(0, -1, 1, 2, 1.5f);
  for (size_t frame = 0; frame < c.alphas.size(); ++frame) {
    panel->Step(c.frameTime);
    EXPECT_NEAR(panel->Alpha(), c.alphas[frame], 1e-5f) << "fade in, frame " << frame;
  }
  // The comparison is exact because being at rest is exact too; an alpha just short of 1 would
  // still count as fading.
  ASSERT_EQ(panel->Alpha(), 1.0f);
  ASSERT_TRUE(panel->FadeAtRest());
  panel->SetShown(false);
  EXPECT_FALSE(panel->FadeAtRest());
  for (size_t frame = 0; frame < c.alphas.size(); ++frame) {
    panel->Step(c.frameTime);
    // For 0.1 s steps the way out is 0.6, 0.2 and then 0. The last entry is set to 0 directly, as
    // alpha is clamped there.
    const float expected = frame + 1 < c.alphas.size() ? 1.0f - c.alphas[frame] : 0.0f;
    EXPECT_NEAR(panel->Alpha(), expected, 1e-5f) << "fade out, frame " << frame;
  }
  // Rounding may leave a trace of opacity that the next step removes for good.
  panel->Step(c.frameTime);
  EXPECT_EQ(panel->Alpha(), 0.0f);
  EXPECT_TRUE(panel->FadeAtRest());
}

// Each step adds four times its seconds: 0.1 s gives 0.4, 0.8 and then 1.2, clamped to 1. At 1/30
// s the eighth step would reach 32/30 and is clamped likewise.
INSTANTIATE_TEST_SUITE_P(
    FrameTimes, PanelFadeSteps,
    ::testing::Values(FadeCase{"TenPerSecond", 0.1f, {0.4f, 0.8f, 1.0f}},
                      FadeCase{"ThirtyPerSecond", 1 / 30.0f,
                               {4 / 30.f, 8 / 30.f, 12 / 30.f, 16 / 30.f, 20 / 30.f,
                                24 / 30.f, 28 / 30.f, 1.0f}},
                      FadeCase{"SlowStep", 0.05f, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each Set operation changes the newest item with its id and nothing else, and reports an
// id that no item has.
TEST(ScenePanelItems, SetOperationsChangeOnlyTheNewestItemWithTheId) {
  auto panel = std::make_unique<ScenePanel>();
  panel->Init(0, 0, 0, 1, 1);
  // Two items of each kind share an id. Index 0 is the older and index 1 the newer, so the checks
  // by index below can tell which one a Set call reached.
  for (const char* text : {"old", "new"}) {
    panel->AddLabel(3, text, 0, 0, 1, 1, 1, 0.01f);
    panel->AddButton(4, text, 0, 0, 1, 0.2f, false);
    panel->AddModelItem(5, nullptr, 0, 0, 0, 0, 10, 0, 1);
  }
  EXPECT_TRUE(panel->SetLabelText(3, "label"));
  EXPECT_TRUE(panel->SetButtonText(4, "button"));
  EXPECT_TRUE(panel->SetButtonSelected(4, true));
  EXPECT_TRUE(panel->SetModelItemTurn(5, 20));
  EXPECT_STREQ(panel->Label(1).text, "label");
  EXPECT_STREQ(panel->Button(1).text, "button");
  EXPECT_TRUE(panel->Button(1).selected);
  EXPECT_EQ(panel->ModelItem(1).rotY, 20);
  EXPECT_STREQ(panel->Label(0).text, "old");
  EXPECT_STREQ(panel->Button(0).text, "old");
  EXPECT_FALSE(panel->Button(0).selected);
  EXPECT_EQ(panel->ModelItem(0).rotY, 10);

  // Each id here belongs to an item of another kind, such as 4 to the buttons, so the call must
  // report failure instead of reaching across kinds.
  EXPECT_FALSE(panel->SetLabelText(4, "x"));
  EXPECT_FALSE(panel->SetButtonText(3, "x"));
  EXPECT_FALSE(panel->SetButtonSelected(5, true));
  EXPECT_FALSE(panel->SetModelItemTurn(3, 0));
  EXPECT_STREQ(panel->Label(1).text, "label");
}

// The corner a point belongs to is the one whose centre it lies at `radius` from.
int CornerOf(const OutlinePoint& p, const float centreX[4], const float centreY[4], float r) {
  // The corner centres are at least 1.1 apart and the radius is 0.1, so a point can match one
  // corner at most.
  for (int corner = 0; corner < 4; ++corner)
    if (std::fabs(std::hypot(p.x - centreX[corner], p.y - centreY[corner]) - r) < 1e-4f)
      return corner;
  // A point on no arc gives -1, which is below the 0 that `previous` starts from and so fails the
  // caller's ASSERT_GE.
  return -1;
}

TEST(RoundedRectOutline, HasNineSevenEightAndEightPointsOnItsCorners) {
  // The main-menu panel with its 0.1 radius.
  const float left = -2.7f, top = 2.0f, right = -1.4f, bottom = -1.1f, r = 0.1f;
  // Corners run counter-clockwise from the top right: top right, top left, bottom left, bottom
  // right. Each centre is inset by the radius, which puts the first at (-1.5, 1.9).
  const float centreX[4] = {right - r, left + r, left + r, right - r};
  const float centreY[4] = {top - r, top - r, bottom + r, bottom + r};
  OutlinePoint points[kRoundedRectMaxVertices];
  // The arguments go left, bottom, right, top, which differs from the order of the declarations
  // above.
  const int count = RoundedRectOutline(left, bottom, right, top, r, points);
  ASSERT_EQ(count, 32);

  int perCorner[4] = {};
  int previous = 0;
  for (int i = 0; i < count; ++i) {
    const int corner = CornerOf(points[i], centreX, centreY, r);
    // The corner index may stay or rise but not fall, so each corner's points form one unbroken
    // run and the outline goes round once in one direction.
    ASSERT_GE(corner, previous) << "point " << i << " goes back a corner";
    previous = corner;
    ++perCorner[corner];
  }
  EXPECT_EQ(perCorner[0], 9);
  EXPECT_EQ(perCorner[1], 7);
  EXPECT_EQ(perCorner[2], 8);
  EXPECT_EQ(perCorner[3], 8);
  // The outline starts at the right end of the top-right corner's arc.
  EXPECT_NEAR(points[0].x, right, 1e-6f);
  // The first point is (-1.4, 1.9), level with its corner's centre, where the arc meets the right
  // edge.
  EXPECT_NEAR(points[0].y, top - r, 1e-6f);
}

TEST(PermanentPanels, MainMenuShadowsAreAddedAfterTheNamesSoTheyDrawUnderThem) {
  auto panel = std::make_unique<ScenePanel>();
  InitMainMenuPanel(panel.get(), 0);
  AddMainMenuItems(panel.get(), nullptr);
  // The logo's item is added even when the model passed in is null.
  ASSERT_NE(panel->FindModelItem(kLogoModelId), nullptr);
  // The two names come first and their shadows follow in the same order, which is why label i is
  // paired with i + 2. Newer labels are drawn first, so this order puts the shadows underneath.
  ASSERT_EQ(panel->LabelCount(), 4);
  for (int i = 0; i < 2; ++i) {
    const PanelLabel& name = panel->Label(i);
    const PanelLabel& shadow = panel->Label(i + 2);
    SCOPED_TRACE(name.text);
    EXPECT_STREQ(shadow.text, name.text);
    EXPECT_EQ(shadow.red + shadow.green + shadow.blue, 0.0f);
    EXPECT_GT(name.red, 0.0f);
    EXPECT_GT(shadow.x, name.x);
    EXPECT_GT(shadow.y, name.y);  // offsets run downward
  }
}

TEST(PermanentPanels, SolverBarHoldsItsTwoButtonsAndTheStatusLabel) {
  auto panel = std::make_unique<ScenePanel>();
  InitSolverBarPanel(panel.get(), 0);
  AddSolverBarItems(panel.get());
  // The origin is the panel's top edge and the height runs downward, so the bar covers -1.2 to
  // -2.0.
  EXPECT_EQ(panel->OriginY(), -1.2f);
  EXPECT_EQ(panel->Height(), 0.8f);
  ASSERT_EQ(panel->ButtonCount(), 2);
  EXPECT_STREQ(panel->FindButton(104)->text, "Auto fill");
  EXPECT_EQ(panel->FindButton(104)->y, 0.25f);
  EXPECT_STREQ(panel->FindButton(112)->text, "Solve");
  EXPECT_EQ(panel->FindButton(112)->y, 0.45f);
  const PanelLabel* status = panel->FindLabel(kStatusLabelId);
  ASSERT_NE(status, nullptr);
  // Text lines are 16 × size apart, 0.0992 here. The first line spans 0.4508 to 0.55 below the
  // panel's top, just under the Solve button's bottom edge at 0.45, and a third line ends at
  // 0.7484, inside the height of 0.8.
  EXPECT_EQ(status->size, 0.0062f);
  EXPECT_EQ(status->y, 0.55f);
}

}  // namespace
