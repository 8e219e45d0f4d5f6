#include "profiles/ScriptBlocks.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/Error.h"
#include "common/ZeroPadNumber.h"

namespace zr9 {

namespace {

using TLines = std::vector<std::string>;

void AddBlock(TScriptPatch& patch, std::string_view name, std::string_view anchor,
              std::uint16_t offset, const TLines& lines) {
    TScriptBlock& block = patch.ScriptBlocks[++patch.ScriptBlockCount];
    block.Name = name;
    block.Anchor = anchor;
    block.Offset = offset;
    block.LineCount = static_cast<std::uint16_t>(lines.size());
    block.Lines.Resize(block.LineCount);
    for (std::int64_t n = 1; n <= block.LineCount; ++n) {
        block.Lines[n] = lines[static_cast<std::size_t>(n) - 1];
    }
}

// A grey, shadowed text object of the menu, as the mileage and the statistics use it.
struct TTextObject {
    std::string Name;
    int X = 0;
    int Y = 0;
    int Width = 0;
    std::string Uid;
    std::string Text;
    bool RightAligned = false;
    std::string Scaling;  // the letters' scale in percent, or empty for full size
};

void AppendTextObject(TLines& lines, const TTextObject& text) {
    lines.insert(lines.end(),
                 {"Text " + text.Name, "{",
                  "Position( " + std::to_string(text.X) + ", " + std::to_string(text.Y) + ", 0 );",
                  "Farbe( 128, 128, 128 );", "Schatten( true );", "SchattenOffset( 2, 3, 0 );",
                  "SchattenAlpha( 160 );", "Groesse( " + std::to_string(text.Width) + ", 24, 0 );",
                  "UID( " + text.Uid + " );", "String( \"" + text.Text + "\" );", "Font( _AQ );"});
    if (text.RightAligned) {
        lines.emplace_back("HAlign( 2 );");
    }
    lines.emplace_back("VAlign( 1 );");
    if (!text.Scaling.empty()) {
        lines.push_back("BuchstabenSkalierung( " + text.Scaling + " );");
    }
    lines.emplace_back("}");
}

void AddMileage(TScriptPatch& patch) {
    TLines lines;
    AppendTextObject(lines, {"_bqDrvTx", 190, 392, 90, "0:1:161", "Driven", true, ""});
    lines.emplace_back("");
    AppendTextObject(lines, {"_bqDrvKM", 310, 392, 140, "11:3:1", "Driven Km", false, ""});
    AddBlock(patch, "DrivenKM", "  Text _iu", 14, lines);
    AddBlock(patch, "DrivenKM", "    :_iu", 1, {":_bqDrvTx", ":_bqDrvKM"});
}

void AddAdvancedStats(TScriptPatch& patch) {
    constexpr std::array<int, 10> kCaptionUid = {172, 172, 110, 172, 112, 176, 126, 531, 172, 172};
    TLines objects;
    TLines members;
    for (int n = 1; n <= 10; ++n) {
        const std::string stat = "_bqStat" + std::to_string(n);
        const int y = 24 * n + 160;
        const std::string text = "Stat" + std::to_string(n);
        const std::string captionUid = "0:1:" + std::to_string(kCaptionUid[n - 1]);
        AppendTextObject(objects, {stat + "t", 350, y, 90, captionUid, text, false, "80, 80, 100"});
        objects.emplace_back("");
        AppendTextObject(objects, {stat + "n", 200, y, 140, "12:1:" + std::to_string(n), text, true,
                                   "90, 90, 100"});
        objects.emplace_back("");
        members.push_back(":" + stat + "t");
        members.push_back(":" + stat + "n");
    }
    AddBlock(patch, "AdvancedStats1", "  Text _oS", 25, objects);
    AddBlock(patch, "AdvancedStats1", "    :_oS", 1, members);
}

std::string Bitmap(const std::string& object, const std::string& path) {
    return "Bitmap " + object + " { Pfad( \"" + path + "\" ); }";
}

// Every selected scenery's tracks get their map objects; the menu script has room for the
// maps of 2048 tracks.
void CheckTrackRoom(const TState& state) {
    std::int64_t tracks = 0;
    for (std::int32_t i = 1; i <= state.SceneryCount; ++i) {
        if (state.Sceneries[i].Selected != 0) {
            tracks += state.Sceneries[i].TrackCount;
        }
    }
    if (tracks > kMaxBlockLines) {
        throw RangeCheckError().WithDetail(
            "the selected sceneries have " + std::to_string(tracks) +
            " tracks in all; the menu script takes the maps of at most " +
            std::to_string(kMaxBlockLines) + " tracks, so select fewer sceneries");
    }
}

void AddSceneryImages(const TState& state, TScriptPatch& patch) {
    CheckTrackRoom(state);
    TLines backgrounds, backgroundMembers, flags, flagMembers, maps, mapMembers;
    for (std::int32_t i = 1; i <= state.SceneryCount; ++i) {
        const TScenery& scenery = state.Sceneries[i];
        if (scenery.Selected == 0) {
            continue;
        }
        const std::string nn = ZeroPadNumber(i, 2);
        backgrounds.push_back(
            Bitmap("_bqScnBG" + nn, ".\\\\Sceneries\\\\BG_" + scenery.Folder + ".tga"));
        backgroundMembers.push_back(":_bqScnBG" + nn);
        flags.push_back(
            Bitmap("_bqScnFL" + nn, ".\\\\Sceneries\\\\flag" + scenery.Folder + ".tga"));
        flagMembers.push_back(":_bqScnFL" + nn);
        // Normal tracks first, then waypoint tracks, each numbered from 1 in its image name.
        for (const int waypoint : {0, 1}) {
            const std::string kind = waypoint == 1 ? "WP" : "";
            std::int64_t k = 0;
            for (std::int32_t t = 1; t <= scenery.TrackCount; ++t) {
                if (scenery.Tracks[t].Waypoint == waypoint) {
                    maps.push_back(Bitmap("_bqTrk" + nn + ZeroPadNumber(t, 2),
                                          ".\\\\TrackMaps\\\\Track" + scenery.Folder + kind +
                                              ZeroPadNumber(++k, 2) + ".tga"));
                }
            }
        }
        for (std::int32_t t = 1; t <= scenery.TrackCount; ++t) {
            mapMembers.push_back(":_bqTrk" + nn + ZeroPadNumber(t, 2));
        }
    }
    AddBlock(patch, "AddonSceneryBG", "  Bitmap _yL", 4, backgrounds);
    AddBlock(patch, "AddonSceneryBG", "    :_yL", 1, backgroundMembers);
    AddBlock(patch, "AddonSceneryFL", "  Bitmap _hj", 4, flags);
    AddBlock(patch, "AddonSceneryFL", "    :_hj", 1, flagMembers);
    AddBlock(patch, "AddonTrackMaps", "  Bitmap _5H", 4, maps);
    AddBlock(patch, "AddonTrackMaps", "    :_5H", 1, mapMembers);
}

}  // namespace

TScriptPatch BuildScriptPatch(const TState& state) {
    TScriptPatch patch;
    if (state.Options.WriteKM) {
        AddMileage(patch);
    }
    if (state.Options.AdvancedStats) {
        AddAdvancedStats(patch);
    }
    if (state.Options.SceneryBG) {
        AddSceneryImages(state, patch);
    }
    return patch;
}

}  // namespace zr9
