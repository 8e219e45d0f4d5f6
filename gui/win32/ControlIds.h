#pragma once

#include <array>
#include <string_view>

#include "view/View.h"

namespace zr9::win32 {

// The control ids of the windows, named as the controls are named everywhere in the tool, so
// that the handlers and the tests find a control by its name (GetDlgItem on its window).
enum TControlId : int {
    // The column of the main window.
    CLBProfiles = 1001,
    GB143,
    R_SceneryBG,
    R_WriteKM,
    r_Stats,
    GBCheats,
    Cheat_AllCarsTracks,
    ScAll,
    ScNone,
    SaveAllChanges,
    SaveAndRunZR9,
    About,
    SaveStatusLine,
    ProfilesLabel,
    PageControl1,
    // Page "Cars".
    Label141 = 1101,
    CBCars,
    ListCars2,
    CarsMenuLabel,
    HintBox,
    HintText,
    CarMarkerLegend,
    // Page "Sceneries".
    Label127 = 1201,
    CLBSceneries,
    LBTracks,
    TracksLabel,
    // Page "Missions".
    CLBMissions = 1301,
    TWMissions,
    MissionsLabel,
    StockMissionsLabel,
    // The About box.
    LTitle1 = 1401,
    LTitle2,
    LVersi,
    LDescr,
    AboutCredit,
    About_Link,
    AboutIcon,
    AboutDivider,
    // The backups window.
    BackupList = 1801,
    BackupNote,
    BackupRestore,
    BackupClose,
};

// The control of a list of the main window.
inline constexpr int ListControlId(TListId list) {
    switch (list) {
        case TListId::CLBProfiles:
            return CLBProfiles;
        case TListId::CLBSceneries:
            return CLBSceneries;
        case TListId::CLBMissions:
            return CLBMissions;
        case TListId::CBCars:
            return CBCars;
        case TListId::ListCars2:
            return ListCars2;
        case TListId::LBTracks:
            break;
    }
    return LBTracks;
}

// The option boxes' ids, in the order of TOptionBox.
inline constexpr std::array<int, 4> kOptionBoxIds{R_SceneryBG, R_WriteKM, r_Stats,
                                                  Cheat_AllCarsTracks};

// The buttons of the commands the table adds to the standard ones (which keep their ids
// above, by name) count from here, in table order.
inline constexpr int kFirstAddedCommandId = 1701;

// The pages of PageControl1 are child windows of the main window with these ids, in page
// order; each holds the controls of its page.
inline constexpr std::array<int, 3> kPageIds{1501, 1502, 1503};

// The info boxes: a group box each, a caption and a value label per row. Ids count up from
// the box's own: the caption of row r is id + 1 + 2r, its value id + 2 + 2r.
inline constexpr int InfoBoxId(TInfoBox box) {
    return 1601 + 32 * static_cast<int>(box);
}
inline constexpr int InfoCaptionId(TInfoBox box, int row) {
    return InfoBoxId(box) + 1 + 2 * row;
}
inline constexpr int InfoValueId(TInfoBox box, int row) {
    return InfoBoxId(box) + 2 + 2 * row;
}

}  // namespace zr9::win32
