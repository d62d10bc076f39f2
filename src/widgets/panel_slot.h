#pragma once
#include <GL/gl.h>

#include "widgets/scene_panel.h"

// One of the scene's optional panels, the page or the popup: empty, or one panel that the
// slot owns. Open and Close are the only places where such a panel is made or freed.
class PanelSlot {
 public:
  PanelSlot() = default;
  ~PanelSlot() { Close(); }
  PanelSlot(const PanelSlot&) = delete;
  PanelSlot& operator=(const PanelSlot&) = delete;

  // Closes the panel held, then opens a fresh one with Init(font, x, y, width, height):
  // visible, transparent, without items. The slot owns it; the pointer stays valid until
  // the next Open or Close.
  ScenePanel* Open(GLuint font, float x, float y, float width, float height);
  // Clears and frees the panel at once (there is no fade-out); an empty slot stays empty.
  void Close();
  // One step of `seconds` for the panel held (its fade); nothing for an empty slot.
  void Step(float seconds) {
    if (panel_) panel_->Step(seconds);
  }

  // The panel held, or null; changed only through a slot that is not const.
  ScenePanel* Get() { return panel_; }
  const ScenePanel* Get() const { return panel_; }
  ScenePanel* operator->() { return panel_; }
  const ScenePanel* operator->() const { return panel_; }
  ScenePanel& operator*() { return *panel_; }
  const ScenePanel& operator*() const { return *panel_; }
  explicit operator bool() const { return panel_ != nullptr; }

 private:
  ScenePanel* panel_ = nullptr;
};
