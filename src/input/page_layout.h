#pragma once

struct PlayContext;
class ScenePanel;

// A page described as data: its place, its title and its items in the order they are
// added. Each page keeps one constexpr table of these, and one loop builds it.
enum class PageItemKind {
  kLabel,   // text at (x, y) of glyph `size`, in (red, green, blue)
  kButton,  // `text` in a width x height button, selected as the option rules say
  kSwitch,  // a button whose text is the switch mark, a space and `text`
  kLogo,    // the scene's logo model at scene (x, y, 0), unturned, scaled by `size`
};

// One row of a page's table; the fields a kind does not use stay 0 (or white).
struct PageItem {
  PageItemKind kind;
  int id;                  // command id of a button or switch; label and model item id
  const char* text;        // label text, button text or switch caption
  float x, y;              // offset from the page's corner; scene position of the logo
  float width, height;     // buttons and switches
  float size;              // glyph size of a label, scale of the logo
  float red, green, blue;  // label colour
};

// Table rows of each kind.

constexpr PageItem PageLabel(const char* text, float x, float y, float size, float red = 1,
                             float green = 1, float blue = 1, int id = -1) {
  return {PageItemKind::kLabel, id, text, x, y, 0, 0, size, red, green, blue};
}
constexpr PageItem PageButton(int id, const char* text, float x, float y, float width, float height) {
  return {PageItemKind::kButton, id, text, x, y, width, height, 0, 1, 1, 1};
}
constexpr PageItem PageSwitch(int id, const char* caption, float x, float y, float width, float height) {
  return {PageItemKind::kSwitch, id, caption, x, y, width, height, 0, 1, 1, 1};
}
constexpr PageItem PageLogo(int id, float x, float y, float scale) {
  return {PageItemKind::kLogo, id, nullptr, x, y, 0, 0, scale, 1, 1, 1};
}

// A whole page: OpenPage's place and title, then the table.
struct PageLayout {
  const char* title;
  float x, y, width, height;  // top-left corner and extent
  const PageItem* items;
  int itemCount;
};

// The layout of a page whose table is the array `items`.
template <int N>
constexpr PageLayout MakePageLayout(const char* title, float x, float y, float width, float height,
                                    const PageItem (&items)[N]) {
  return {title, x, y, width, height, items, N};
}

// Plays the button sound, opens `layout`'s page in the scene's empty page slot and adds
// its items in table order, buttons and switches showing the session's settings. Returns the
// page, owned by the slot.
ScenePanel* OpenPageFromLayout(const PlayContext& play, const PageLayout& layout);
