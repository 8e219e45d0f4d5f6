#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/Startup.h"
#include "view/View.h"

namespace zr9 {

// The fixed texts and measurements of the windows, the same for every toolkit. Texts are
// Windows-1252; sizes are pixels at 96 DPI, which each toolkit scales to its screen.

// The windows are laid out for a font of 8 points on a desktop whose own font has the usual
// 9 points (Windows' and Qt's own). A player's larger desktop font makes them grow in
// proportion, as a screen of more DPI does; a smaller one leaves them as laid out.
inline constexpr double kLayoutFontPoints = 8;
inline constexpr double kUsualDesktopFontPoints = 9;
// How much larger than laid out the windows are drawn on a desktop font of that many points.
double LayoutScaleForDesktopFont(double desktopFontPoints);

// The main window's client area as it opens, and the least it can be made.
inline constexpr int kMainClientWidth = 712;
inline constexpr int kMainClientHeight = 501;
// The column on the left: profiles, options and commands.
inline constexpr int kColumnWidth = 145;
// The right-hand column of a page: the track list, the car menu, the mission tree.
inline constexpr int kRightColumnWidth = 240;
// Each column of the scenery list is given this many pixels of its width.
inline constexpr int kSceneryColumnWidth = 150;
inline constexpr int kCommandButtonHeight = 30;
// The lines the drop-down car list shows.
inline constexpr int kCarListLines = 28;
// A comment wraps within this width and scrolls when it runs longer.
inline constexpr int kCommentWidth = 145;

// The captions of the main window's fixed controls.
inline constexpr char kProfilesCaption[] = "Player profiles:";
inline constexpr char kScriptOptionsTitle[] = "  MPX version features  ";
inline constexpr char kCheatsTitle[] = "  Cheats  ";
inline constexpr std::array<const char*, 3> kPageCaptions{"Cars", "Sceneries", "Missions"};
inline constexpr char kAvailableCarsCaption[] = "Available cars:";
inline constexpr char kCarsMenuCaption[] = "Cars menu order";
inline constexpr char kHintTitle[] = "  Hint  ";
inline constexpr char kHintText[] = "Cars organized in groups same way they are in ZR9 menu";
inline constexpr char kAvailableSceneriesCaption[] = "Available sceneries:";
inline constexpr char kSceneryTracksCaption[] = "Scenery tracks:";
inline constexpr char kAvailableMissionsCaption[] = "Available missions:";
inline constexpr char kStockMissionsCaption[] = "Stock missions:";

// The caption of the boxes of the tool's own messages, which come without one: the errors
// that stop an operation. The player sees which program speaks.
inline constexpr const char* kMessageBoxCaption = kApplicationTitle;

// What the car lists' lines begin with for an add-on car, said where the lists stand.
inline constexpr char kAddonCarMarkerLegend[] =
    "` before a name: an add-on car; the others are the game's own";

// An option box's caption and its mark when the window opens.
struct TOptionBoxText {
    const char* Caption;
    bool InitiallyChecked;
};
TOptionBoxText OptionBoxText(TOptionBox box);

// The info boxes' titles before anything is picked, and their rows from top to bottom.
struct TInfoBoxText {
    std::string_view Title;
    std::vector<std::string_view> Rows;
};
const TInfoBoxText& InfoBoxText(TInfoBox box);
// The row of `box` captioned `caption`; -1 when the box has none.
int InfoRowIndex(TInfoBox box, std::string_view caption);
// The row that wraps its text and scrolls.
inline constexpr std::string_view kCommentRow = "Comment";
// What a value reads before anything is picked.
inline constexpr char kInitialValue[] = "nil";

// What the About box shows when it is opened.
struct TAboutTexts {
    std::string Title1;
    std::string Title2;
    std::string Version;
    std::string Description;
};
TAboutTexts AboutTexts();
// The author's web page, which the About box's link opens.
inline constexpr char kHomePage[] = "https://zr9man.example.org/";

// The folder offer of a program started outside the game folder: its caption, its prompt
// when it found game folders and when it found none, its buttons and their tips.
inline constexpr char kFolderOfferCaption[] = "Choose the Zyrax 9 folder";
inline constexpr char kGameFoldersFoundPrompt[] =
    "Zyrax 9 is installed in these folders. Pick the one whose add-ons to manage:";
inline constexpr char kNoGameFolderFoundPrompt[] =
    "Zyrax 9 was not found where Wine, Steam, Lutris, Bottles or Heroic install games. "
    "Browse for its folder: the one that holds FrontEnd and ZR9_PC.exe.";
inline constexpr char kStartCaption[] = "Start";
inline constexpr char kStartTip[] = "Manage the add-ons of the folder picked in the list";
inline constexpr char kBrowseCaption[] = "Browse\x85";
inline constexpr char kBrowseTip[] = "Pick the game folder yourself; hidden folders are shown";
inline constexpr char kCancelCaption[] = "Cancel";
inline constexpr char kCancelTip[] = "End ZR9 Manager without opening a game folder";

// The tip of the line under the buttons: the files the last save wrote and the backups it
// made, one a line, or nothing before the first save.
std::string FilesWrittenTip(const std::vector<std::string>& files,
                            const std::vector<std::string>& backups);

}  // namespace zr9
