#pragma once

class CPuzzleView;

// The pages that the main menu opens. Each plays the button sound, opens its page in the
// view's empty page slot and adds its items.
void OpenNewPuzzlePage(CPuzzleView& view);
void OpenOptionsPage(CPuzzleView& view);
void OpenInstructionsPage(CPuzzleView& view);
void OpenAboutPage(CPuzzleView& view);

// Runs page command `id` on the open page: a difficulty or type choice, "Generate", a
// switch, a background, "browse" or a number set. False, doing nothing, for any other id.
bool RunPageCommand(CPuzzleView& view, int id);
