#include "addons/MissionFile.h"

#include <filesystem>
#include <span>

#include "addons/AddonFields.h"
#include "ds/ByteCursor.h"
#include "platform/FileSystem.h"
#include "platform/PathText.h"

namespace zr9 {

namespace {

constexpr std::size_t kUnreadAfterVersion = 2;
constexpr std::size_t kUnreadRaceStart = 2;
constexpr std::size_t kUnreadRaceMiddle = 4;

// The most bytes a mission file can give: every text at its longest, 32 races, version 3. No
// more is read, since nothing after that is looked at, whatever the file's size.
constexpr std::size_t kLongestRace =
    kUnreadRaceStart + 12 * 2 + 11 * 2 + kUnreadRaceMiddle + 9 * 2 + 2 + 4 * kLongestAddonText;
constexpr std::size_t kMissionFileReadLimit =
    4 + kUnreadAfterVersion + 7 * 2 + 10 * kLongestAddonText + kMaxMissionRaces * kLongestRace;

void ReadWords(ByteReader& in, std::span<std::uint16_t> numbers) {
    for (std::uint16_t& number : numbers) {
        number = in.Word();
    }
}

void ReadRace(ByteReader& in, TMissionRace& race) {
    in.Skip(kUnreadRaceStart);
    race.Text1 = ReadAddonText(in);
    ReadWords(in, race.NumbersA);
    race.Text2 = ReadAddonText(in);
    ReadWords(in, race.NumbersB);
    in.Skip(kUnreadRaceMiddle);
    ReadWords(in, race.NumbersC);
    race.Text3 = ReadAddonText(in);
    race.Text4 = ReadAddonText(in);
    race.LastNumber = in.Word();
}

}  // namespace

void ReadMissionBytes(std::string_view bytes, const std::string& file, TMission& into) {
    TMission read;
    read.FileName = into.FileName;
    read.Selected = into.Selected;
    into = std::move(read);

    ByteReader in(bytes, file);
    const std::string_view start = in.Take(MissionFileSignature.size() + 1);
    if (start.substr(0, MissionFileSignature.size()) != MissionFileSignature) {
        return;
    }
    const auto version = static_cast<std::uint8_t>(start.back());
    in.Skip(kUnreadAfterVersion);

    into.Name = ReadAddonText(in);
    into.EventCode = ReadLowByte(in);
    into.ResultType = ReadLowByte(in);
    into.RaceCount = ReadLowByte(in);
    into.MissionClass = in.Word();
    into.ScoreToOpen = in.Word();
    into.AwardCash = in.Word();
    // The file keeps the four texts in this order.
    for (std::string* text : {&into.Text2, &into.Text3, &into.Text4, &into.Text1}) {
        *text = ReadAddonText(in);
    }
    into.Value18 = ReadLowByte(in);
    for (std::int64_t r = 1; r <= into.RaceCount; ++r) {
        if (!into.Races.Has(r)) {
            throw in.Here(RangeCheckError().WithDetail(
                "the mission announces " + std::to_string(into.RaceCount) + " races; at most " +
                std::to_string(kMaxMissionRaces) + " fit"));
        }
        ReadRace(in, into.Races[r]);
    }
    if (version >= 2) {
        into.Author = ReadAddonText(in);
        into.Contact = ReadAddonText(in);
    }
    if (version >= 3) {
        for (std::string* text : {&into.ExtraText1, &into.ExtraText2, &into.ExtraText3}) {
            *text = ReadAddonText(in);
        }
    }
}

void ReadMissionFile(const std::filesystem::path& file, TMission& into) {
    ReadMissionBytes(ReadFilePrefix(file, kMissionFileReadLimit), PathToUtf8(file), into);
}

}  // namespace zr9
