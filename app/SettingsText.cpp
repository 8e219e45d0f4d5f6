#include "app/SettingsText.h"

#include <string_view>

#include "ds/ByteCursor.h"
#include "ds/TextLines.h"

namespace zr9 {

namespace {

constexpr char kTitle[] = "ZR9 Manager INI file";
constexpr char kProfilesHeader[] = "Profiles:";
constexpr char kSceneriesHeader[] = "Sceneries:";
constexpr char kMissionsHeader[] = "Missions:";
constexpr char kRuntimeHeader[] = "Runtime:";

struct TOptionKey {
    bool TOptions::*Option;
    std::string_view Key;
};

// The options of the menu script, in the order their keys are written.
constexpr TOptionKey kOptionKeys[] = {{&TOptions::SceneryBG, "SceneryBG"},
                                      {&TOptions::WriteKM, "WriteKM"},
                                      {&TOptions::AdvancedStats, "AdvancedStats"}};

template <typename Record>
void WriteSelected(ByteWriter& out, std::string_view header, const OneBased<Record>& records,
                   std::int32_t count, std::string Record::*key) {
    WriteTextLine(out, header);
    for (std::int32_t i = 1; i <= count; ++i) {
        if (records[i].Selected != 0) {
            WriteTextLine(out, records[i].*key);
        }
    }
    WriteTextLine(out, "");
}

// Hands every line of a section to `apply`, up to and including the empty line that ends it.
// A read at the end gives an empty line, so a section also ends with the file.
template <typename Apply>
void ReadSection(ByteReader& reader, Apply apply) {
    std::string_view line;
    do {
        line = ReadTextLine(reader);
        apply(line);
    } while (!line.empty());
}

template <typename Record>
void ReadSelected(ByteReader& reader, OneBased<Record>& records, std::int32_t count,
                  std::string Record::*key) {
    ReadSection(reader, [&](std::string_view line) {
        for (std::int32_t i = 1; i <= count; ++i) {
            if (records[i].Selected == 0 && records[i].*key == line) {
                records[i].Selected = kSelectedFlag;
            }
        }
    });
}

// A "Runtime:" section states all three options: one whose key it lacks is off.
void ReadOptions(ByteReader& reader, TOptions& options) {
    for (const TOptionKey& option : kOptionKeys) {
        options.*option.Option = false;
    }
    ReadSection(reader, [&](std::string_view line) {
        for (const TOptionKey& option : kOptionKeys) {
            if (line == option.Key) {
                options.*option.Option = true;
            }
        }
    });
}

}  // namespace

std::string SettingsText(const TState& state) {
    ByteWriter out;
    WriteTextLine(out, kTitle);
    WriteTextLine(out, "");
    WriteSelected(out, kProfilesHeader, state.Profiles, state.ProfileCount, &TProfile::Name);
    WriteSelected(out, kSceneriesHeader, state.Sceneries, state.SceneryCount, &TScenery::Folder);
    WriteSelected(out, kMissionsHeader, state.Missions, state.MissionCount, &TMission::FileName);
    WriteTextLine(out, kRuntimeHeader);
    for (const TOptionKey& option : kOptionKeys) {
        if (state.Options.*option.Option) {
            WriteTextLine(out, option.Key);
        }
    }
    return out.Take();
}

void ApplySettings(std::string_view text, const std::string& file, TState& state) {
    ByteReader reader(text, file);
    // The title and the empty line after it, whatever they hold.
    ReadTextLine(reader);
    ReadTextLine(reader);
    do {
        const std::string_view line = ReadTextLine(reader);
        // A header counts only between sections: inside one, up to its empty line, it is
        // taken for a key of that section. The empty line names no section, so a pass reads
        // one section at most.
        if (line == kProfilesHeader) {
            ReadSelected(reader, state.Profiles, state.ProfileCount, &TProfile::Name);
        } else if (line == kSceneriesHeader) {
            ReadSelected(reader, state.Sceneries, state.SceneryCount, &TScenery::Folder);
        } else if (line == kMissionsHeader) {
            ReadSelected(reader, state.Missions, state.MissionCount, &TMission::FileName);
        } else if (line == kRuntimeHeader) {
            ReadOptions(reader, state.Options);
        }
    } while (reader.Remaining() > 0);
}

}  // namespace zr9
