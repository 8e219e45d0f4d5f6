// Any bytes given to the mission file reader either give a mission or fail with the tool's own
// error; a mission read never holds more races than its record has room for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "addons/MissionFile.h"
#include "common/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    zr9::TMission mission;
    mission.FileName = "fuzz.MIS";
    try {
        zr9::ReadMissionBytes(bytes, "fuzz.MIS", mission);
    } catch (const zr9::Error&) {
        return 0;
    }
    if (mission.FileName != "fuzz.MIS" || mission.RaceCount > zr9::kMaxMissionRaces) {
        std::abort();
    }
    return 0;
}
