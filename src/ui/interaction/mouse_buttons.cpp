#include "puzzle_view.h"

// Cell input and the menu commands act on the picking result when these arrive; until
// they are built, presses and releases change nothing.
void CPuzzleView::OnLeftButtonDown(int, int) {}
void CPuzzleView::OnLeftButtonUp(int, int) {}
void CPuzzleView::OnRightButtonDown(int, int) {}
void CPuzzleView::OnRightButtonUp(int, int) {}
