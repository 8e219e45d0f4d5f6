#include "desktop/WindowTexts.h"

#include <algorithm>

#include "common/Version.h"

namespace zr9 {

double LayoutScaleForDesktopFont(double desktopFontPoints) {
    return std::max(1.0, desktopFontPoints / kUsualDesktopFontPoints);
}

TOptionBoxText OptionBoxText(TOptionBox box) {
    switch (box) {
        case TOptionBox::R_SceneryBG:
            return {"Scenery images in menu", true};
        case TOptionBox::R_WriteKM:
            return {"Show mileage in menu", false};
        case TOptionBox::r_Stats:
            return {"Show advanced stats", false};
        case TOptionBox::Cheat_AllCarsTracks:
            break;
    }
    return {"Buy all cars and tracks", true};
}

const TInfoBoxText& InfoBoxText(TInfoBox box) {
    static const TInfoBoxText scenery{
        "  Scenery Info  ",
        {"Engine Name", "Free-ride track", "Author", "Converter", "Contact", kCommentRow}};
    static const TInfoBoxText track{"  Track Info  ",
                                    {"Track ID", "Checkpoint", "Length", "Direction", "Waypoint",
                                     "Menu Image", "Type", "Sections"}};
    static const TInfoBoxText car{"  Car Info  ", {"Folder", "Score", "Menu Class"}};
    static const TInfoBoxText mission{
        "  Mission Info  ",
        {"Name", "Races", "Award Cash", "Result type", "Score to open", "Mission Class",
         "EventCode", "Author", "Contact", kCommentRow}};
    switch (box) {
        case TInfoBox::SceneryInfo:
            return scenery;
        case TInfoBox::TrackInfo:
            return track;
        case TInfoBox::CarInfo:
            return car;
        case TInfoBox::MissionInfo:
            break;
    }
    return mission;
}

int InfoRowIndex(TInfoBox box, std::string_view caption) {
    const std::vector<std::string_view>& rows = InfoBoxText(box).Rows;
    const auto row = std::find(rows.begin(), rows.end(), caption);
    return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

TAboutTexts AboutTexts() {
    return {"Zyrax 9 Manager", "", kVersionText, "Manages all ZR9 addons."};
}

std::string FilesWrittenTip(const std::vector<std::string>& files,
                            const std::vector<std::string>& backups) {
    if (files.empty()) {
        return {};
    }
    std::string tip = "Files written:";
    for (const std::string& file : files) {
        tip += "\n" + file;
    }
    if (!backups.empty()) {
        tip += "\nBackups made:";
        for (const std::string& backup : backups) {
            tip += "\n" + backup;
        }
    }
    return tip;
}

}  // namespace zr9
