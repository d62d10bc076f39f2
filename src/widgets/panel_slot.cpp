/*
 * Allocates and frees the single panel a slot holds.
 */
#include "widgets/panel_slot.h"

ScenePanel* PanelSlot::Open(GLuint font, float x, float y, float width, float height) {
  Close();
  panel_ = new ScenePanel;
  panel_->Init(font, x, y, width, height);
  return panel_;
}

void PanelSlot::Close() {
  if (!panel_) return;
  panel_->Clear();
  delete panel_;
  // Null marks the slot empty, so a repeated Close returns early.
  panel_ = nullptr;
}
