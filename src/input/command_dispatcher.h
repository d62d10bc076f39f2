#pragma once

struct PlayContext;

// The left release: every button of every panel is a command, and all of them run from
// here. While a page is open the release plays the button sound and runs one of the page's
// commands or closes it; otherwise it runs the main-menu or solver-bar command under the
// mouse. Then a digit button of the popup enters its digit, and the popup closes.
void ReleaseLeftButton(const PlayContext& play);
// What such a release over button `id` (-1: over nothing) does without a popup: the
// page's command or its closing while a page is open, else the main-menu or solver-bar
// command. The keys that stand for the menu's buttons click them so.
void ClickButton(const PlayContext& play, int id);
