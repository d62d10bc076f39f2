/*
 * Builds a page from a table of rows: one call opens the panel in the scene, then a loop turns
 * each row into a label, a button or the logo. Buttons and switches look up their selected state
 * in the session's settings while the page is being built, so a setting must already be changed
 * when the page opens to show.
 */
#include "input/page_layout.h"

#include "input/option_rules.h"
#include "input/play_context.h"
#include "widgets/scene_panel.h"

namespace {

void AddPageItem(const PlayContext& play, ScenePanel* page, const PageItem& item) {
  switch (item.kind) {
    case PageItemKind::kLabel:
      page->AddLabel(item.id, item.text, item.x, item.y, item.red, item.green, item.blue, item.size);
      break;
    case PageItemKind::kButton:
      page->AddButton(item.id, item.text, item.x, item.y, item.width, item.height,
                      IsButtonSelected(play.session.Settings(), item.id));
      break;
    case PageItemKind::kSwitch: {
      // One lookup feeds both the mark in the text and the button's selected state, so the two
      // agree.
      const bool on = IsButtonSelected(play.session.Settings(), item.id);
      char text[kPanelButtonTextSize];
      FormatSwitchText(text, sizeof text, item.text, on);
      page->AddButton(item.id, text, item.x, item.y, item.width, item.height, on);
      break;
    }
    case PageItemKind::kLogo:
      page->AddModelItem(item.id, &play.scene.LogoModel(), item.x, item.y, 0, 0, 0, 0, item.size);
      break;
  }
}

}  // namespace

ScenePanel* OpenPageFromLayout(const PlayContext& play, const PageLayout& layout) {
  play.PlaySound(kHitSound);
  ScenePanel* page = play.scene.OpenPage(layout.title, layout.x, layout.y, layout.width, layout.height);
  for (int i = 0; i < layout.itemCount; ++i) AddPageItem(play, page, layout.items[i]);
  return page;
}
