#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/Commands.h"
#include "view/View.h"

namespace zr9 {

// How the keyboard and assistive technology reach the main window, the same for every toolkit:
// the controls in tab order, each with its access key and the name a screen reader reads.

// Where a control stands: in the window itself, or on one of the pages.
inline constexpr int kOnTheWindow = -1;

// A control the Tab key visits.
struct TKeyboardControl {
    std::string Name;  // the control's name in every window ("CLBProfiles", a command's name)
    int Page = kOnTheWindow;  // a page's index when the control stands on that page
    // The letter marked in its caption, or in the caption of the label before it; 0: none.
    char AccessKey = 0;
    // The caption that carries the access key, as the window shows it (Windows-1252; "&&" shows
    // one ampersand): the control's own, or its label's.
    std::string Caption;
    bool CaptionIsLabel = false;  // a label before the control shows the caption
    // What a screen reader reads after the name (Windows-1252); may be empty.
    std::string Description;
};

// The controls of the main window in tab order: the column top to bottom (the commands in
// table order), the page tabs, then the controls of each page left to right, top to bottom. A
// toolkit skips those of the pages not shown, as both systems do.
std::vector<TKeyboardControl> MainWindowTabOrder(const TCommandTable& commands);

// The control of that name in the tab order; throws a range check error when there is none.
const TKeyboardControl& KeyboardControl(const std::vector<TKeyboardControl>& order,
                                        std::string_view name);

// The access keys of the three pages' tabs, in page order.
inline constexpr std::array<char, 3> kPageAccessKeys{'C', 'N', 'M'};

// The caption with its access key marked by "&" before the first letter that matches it,
// whatever its case; a caption without that letter, or a key of 0, stays as it is. "&&" in the
// caption shows one ampersand and is never the mark.
std::string MarkAccessKey(std::string_view caption, char key);
// A text shown as it is: every "&" doubled, so that none marks an access key.
std::string EscapeAmpersands(std::string_view text);
// What a screen reader reads of a caption: the marks dropped, "&&" read as one ampersand, the
// spaces around it and a closing colon left out.
std::string AccessibleName(std::string_view caption);

// A key that runs its command wherever the focus is in the main window.
std::string ShortcutText(const TShortcut& shortcut);

// The page that Ctrl+Tab (step 1) or Ctrl+Shift+Tab (step -1) shows after `page`, going round.
TPage PageAfter(TPage page, int step);

}  // namespace zr9
