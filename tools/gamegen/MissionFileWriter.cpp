#include "tools/gamegen/MissionFileWriter.h"

#include <span>

#include "tools/gamegen/AddonFields.h"

namespace zr9::gamegen {

namespace {

constexpr std::string_view kSignature{"ZR9", 3};
// Bytes the mission editor writes and the game does not read: after the version, at the
// start of each race, and between the second and third number lists of a race.
constexpr std::string_view kUnreadAfterVersion{"\x00\x01", 2};
constexpr std::string_view kUnreadRaceStart{"\x52\x01", 2};
constexpr std::string_view kUnreadRaceMiddle{"\xFF\xFF\x00\x00", 4};

void WriteWords(TBytesOut& out, std::span<const std::uint16_t> numbers) {
    for (const std::uint16_t number : numbers) {
        out.Word(number);
    }
}

void WriteRace(TBytesOut& out, const TAddonRace& race) {
    out.Bytes(kUnreadRaceStart);
    WriteAddonText(out, race.Text1);
    WriteWords(out, race.NumbersA);
    WriteAddonText(out, race.Text2);
    WriteWords(out, race.NumbersB);
    out.Bytes(kUnreadRaceMiddle);
    WriteWords(out, race.NumbersC);
    WriteAddonText(out, race.Text3);
    WriteAddonText(out, race.Text4);
    out.Word(race.LastNumber);
}

}  // namespace

std::string MissionFileBytes(const TAddonMission& mission, std::uint8_t version) {
    TBytesOut out;
    out.Bytes(kSignature);
    out.Byte(version);
    out.Bytes(kUnreadAfterVersion);
    WriteAddonText(out, mission.Name);
    out.Word(mission.EventCode);
    out.Word(mission.ResultType);
    out.Word(static_cast<std::uint16_t>(mission.Races.size()));
    out.Word(mission.MissionClass);
    out.Word(mission.ScoreToOpen);
    out.Word(mission.AwardCash);
    // The file keeps the four texts in this order.
    for (const std::string* text :
         {&mission.Text2, &mission.Text3, &mission.Text4, &mission.Text1}) {
        WriteAddonText(out, *text);
    }
    out.Word(mission.Value18);
    for (const TAddonRace& race : mission.Races) {
        WriteRace(out, race);
    }
    if (version >= 2) {
        WriteAddonText(out, mission.Author);
        WriteAddonText(out, mission.Contact);
    }
    if (version >= 3) {
        for (const std::string* text :
             {&mission.ExtraText1, &mission.ExtraText2, &mission.ExtraText3}) {
            WriteAddonText(out, *text);
        }
    }
    return out.Take();
}

}  // namespace zr9::gamegen
