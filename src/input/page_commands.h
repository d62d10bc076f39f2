#pragma once

struct PlayContext;

// The pages that the main menu opens. Each plays the button sound, opens its page in the
// scene's empty page slot and adds its items.
void OpenNewPuzzlePage(const PlayContext& play);
void OpenOptionsPage(const PlayContext& play);
void OpenInstructionsPage(const PlayContext& play);
void OpenAboutPage(const PlayContext& play);

// Runs page command `id` on the open page: a difficulty or type choice, "Generate", a
// switch, a background, "browse" or a number set. False, doing nothing, for any other id.
bool RunPageCommand(const PlayContext& play, int id);
