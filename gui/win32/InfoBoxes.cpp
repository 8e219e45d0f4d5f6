#include "gui/win32/InfoBoxes.h"

#include <algorithm>

#include "gui/win32/ControlIds.h"
#include "gui/win32/ScreenText.h"

namespace zr9::win32 {

namespace {

constexpr int kTitleRoom = 16;
constexpr int kRowHeight = 17;
// The comment's room: longer comments scroll within it.
constexpr int kCommentLines = 3;
// 3 lines of 13 and 4 for the edges make 43; RowHeight adds a gap of 2, so the comment row takes
// 45.
constexpr int kCommentHeight = kCommentLines * 13 + 4;

int RowHeight(std::string_view row) {
    return row == kCommentRow ? kCommentHeight + 2 : kRowHeight;
}

}  // namespace

void CreateInfoBox(HWND page, TInfoBox box) {
    const TInfoBoxText& layout = InfoBoxText(box);
    CreateControl(page, L"BUTTON", ToScreen(layout.Title), BS_GROUPBOX, InfoBoxId(box));
    for (std::size_t row = 0; row < layout.Rows.size(); ++row) {
        const int index = static_cast<int>(row);
        CreateControl(page, L"STATIC", ToScreen(layout.Rows[row]), SS_NOPREFIX,
                      InfoCaptionId(box, index));
        if (layout.Rows[row] == kCommentRow) {
            CreateControl(page, L"EDIT", std::wstring(29, L'x'),
                          ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
                          InfoValueId(box, index));
        } else {
            // Too long a value ends in "…" and shows whole on hover (it notifies, for its
            // tooltip).
            CreateControl(page, L"STATIC", ToScreen(kInitialValue),
                          SS_NOPREFIX | SS_ENDELLIPSIS | SS_NOTIFY, InfoValueId(box, index));
        }
    }
}

void ShowCommentScrollBar(HWND comment) {
    // The box wraps the text within the width the scroll bar leaves it: measured so, a text
    // that fits keeps fitting once the bar is gone.
    ShowScrollBar(comment, SB_VERT, TRUE);
    // Counts the lines as wrapped, not as typed: three lines hide the bar, a fourth shows it.
    const auto lines = SendMessageW(comment, EM_GETLINECOUNT, 0, 0);
    ShowScrollBar(comment, SB_VERT, lines > kCommentLines ? TRUE : FALSE);
}

int InfoBoxHeight(TInfoBox box) {
    int height = kTitleRoom + 6;
    for (std::string_view row : InfoBoxText(box).Rows) {
        height += RowHeight(row);
    }
    return height;
}

int PlaceInfoBox(HWND page, TInfoBox box, const TScale& scale, int x, int y, int width,
                 int height) {
    if (height == 0) {
        height = InfoBoxHeight(box);
    }
    Place(GetDlgItem(page, InfoBoxId(box)), scale, x, y, width, height);
    // The captions take the room of the longest, in the font the screen gives them.
    int captionWidth = 0;
    for (std::size_t row = 0; row < InfoBoxText(box).Rows.size(); ++row) {
        HWND caption = GetDlgItem(page, InfoCaptionId(box, static_cast<int>(row)));
        captionWidth = std::max(captionWidth, TextWidth(caption, WindowText(caption), scale));
    }
    const int valueLeft = x + 8 + captionWidth + 6;
    const int valueWidth = x + width - 8 - valueLeft;
    int top = y + kTitleRoom;
    const std::vector<std::string_view>& rows = InfoBoxText(box).Rows;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const int index = static_cast<int>(row);
        Place(GetDlgItem(page, InfoCaptionId(box, index)), scale, x + 8, top, captionWidth, 14);
        if (rows[row] == kCommentRow) {
            HWND comment = GetDlgItem(page, InfoValueId(box, index));
            Place(comment, scale, valueLeft, top, std::min(kCommentWidth, valueWidth),
                  kCommentHeight);
            ShowCommentScrollBar(comment);
        } else {
            Place(GetDlgItem(page, InfoValueId(box, index)), scale, valueLeft, top, valueWidth, 14);
        }
        top += RowHeight(rows[row]);
    }
    return height;
}

}  // namespace zr9::win32
