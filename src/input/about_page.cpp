#include "input/page_commands.h"
#include "input/page_layout.h"
#include "widgets/command_ids.h"

namespace {

// Product and version, the authors, the maker and how to reach it.
constexpr char kAboutText[] =
    "Quorix 1.0\n"
    "Programming: the Quorix team\n"
    "Artwork: the Velmora studio\n"
    "\n"
    "Velmora\n"
    "support@velmora.example\n"
    "www.velmora.example";

// Id 1 keeps this logo still: the renderer turns only the main menu's.
constexpr int kAboutLogoId = 1;

constexpr PageItem kAboutItems[] = {
    PageLogo(kAboutLogoId, -0.3f, 0.7f, 0.07f),
    PageLabel(kAboutText, 0.5f, 0.4f, 0.006f, 0.8f, 0.8f, 1),
    PageButton(kCommandClosePage, "OK", 0.38f, 1.35f, 1.5f, 0.161f),
};

constexpr PageLayout kAboutPage = MakePageLayout("About", -0.6f, 1.1f, 2.2f, 1.5f, kAboutItems);

}  // namespace

void OpenAboutPage(const PlayContext& play) { OpenPageFromLayout(play, kAboutPage); }
