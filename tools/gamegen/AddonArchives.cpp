#include "tools/gamegen/AddonArchives.h"

#include "tools/gamegen/AddonMakers.h"
#include "tools/gamegen/FileOutput.h"
#include "tools/gamegen/MissionFileWriter.h"
#include "tools/gamegen/SceneryFileWriter.h"
#include "tools/gamegen/ZipWriter.h"

namespace zr9::gamegen {

namespace {

TAddonArchive Hostile(std::string name, std::vector<TZipWriteEntry> entries,
                      std::vector<std::string> refusal) {
    return {std::move(name), ZipArchiveBytes(entries), {}, std::move(refusal)};
}

void PutLittleEndian16(std::string& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

}  // namespace

std::string SampleSceneryFile(int name) {
    TRandom random(static_cast<std::uint64_t>(name) + 100);
    return SceneryFileBytes(MakeScenery(random, name, 3));
}

std::string SampleCarFile(int name) {
    TRandom random(static_cast<std::uint64_t>(name) + 200);
    return CarFileBytes(MakeCarContent(random, name));
}

std::string SampleMissionFile(int name) {
    TRandom random(static_cast<std::uint64_t>(name) + 300);
    return MissionFileBytes(MakeMission(random, name, 2, 2), 2);
}

std::vector<TAddonArchive> GoodAddonArchives() {
    const std::string scenery = SampleSceneryFile(1);
    const std::string picture(5000, '\x42');
    const std::string car = SampleCarFile(2);
    const std::string mission = SampleMissionFile(3);
    std::vector<TAddonArchive> archives;
    archives.push_back({"wrapped-scenery.zip",
                        ZipArchiveBytes({ZipEntry("Download/"), ZipEntry("Download/Glacier/"),
                                         ZipEntry("Download/Glacier/EditScenery.sc2", scenery),
                                         ZipEntry("Download/Glacier/Tracks/map1.tga", picture)}),
                        {{"AddOns\\Sceneries\\Glacier\\EditScenery.sc2", scenery},
                         {"AddOns\\Sceneries\\Glacier\\Tracks\\map1.tga", picture}},
                        {}});
    archives.push_back(
        {"game-shaped.zip",
         ZipArchiveBytes({ZipEntry("AddOns/Sceneries/Dune/EditScenery.sc2", SampleSceneryFile(4)),
                          ZipEntry("AddOns/Missions/Dune Rally.MIS", mission),
                          ZipEntry("Sceneries/BG_Dune.tga", picture),
                          ZipEntry("TrackMaps/Dune01.tga", picture),
                          ZipEntry("FrontEnd/zr9.ds", "not the game's database"),
                          ZipEntry("readme.txt", "how to install")}),
         {{"AddOns\\Sceneries\\Dune\\EditScenery.sc2", SampleSceneryFile(4)},
          {"AddOns\\Missions\\Dune Rally.MIS", mission},
          {"Sceneries\\BG_Dune.tga", picture},
          {"TrackMaps\\Dune01.tga", picture}},
         {}});
    archives.push_back(
        {"several.zip",
         ZipArchiveBytes({ZipEntry("Pack/Coast/EditScenery.sc2", SampleSceneryFile(5)),
                          ZipEntry("Pack/Roadster/EditCar.car", car),
                          ZipEntry("Pack/Roadster/setup.exe", "MZ"),
                          ZipEntry("Pack/Night Cup.mis", mission)}),
         {{"AddOns\\Sceneries\\Coast\\EditScenery.sc2", SampleSceneryFile(5)},
          {"AddOns\\autos\\Roadster\\EditCar.car", car},
          {"AddOns\\Missions\\Night Cup.mis", mission}},
         {}});
    TZipWriteEntry cp437 = ZipEntry("Fj\x84ll/EditScenery.sc2", SampleSceneryFile(6));
    archives.push_back({"code-page-437.zip",
                        ZipArchiveBytes({cp437}),
                        {{"AddOns\\Sceneries\\Fj\xE4ll\\EditScenery.sc2", SampleSceneryFile(6)}},
                        {}});
    return archives;
}

std::vector<TAddonArchive> HostileAddonArchives() {
    const std::string scenery = SampleSceneryFile(7);
    const auto sceneryWith = [&](const std::string& name) {
        return std::vector<TZipWriteEntry>{ZipEntry("Alps/EditScenery.sc2", scenery),
                                           ZipEntry(name, "x")};
    };
    std::vector<TAddonArchive> archives;
    const struct {
        const char* Archive;
        const char* Entry;
        const char* Rule;
    } names[] = {
        {"absolute.zip", "/Alps/evil.txt", "is an absolute path"},
        {"unc.zip", "//server/share/evil.txt", "is an absolute path"},
        {"drive.zip", "C:/Alps/evil.txt", "names a drive"},
        {"dotdot.zip", "Alps/../../evil.txt", "has a \"..\" component"},
        {"backslash.zip", "Alps\\..\\..\\evil.txt", "holds a backslash"},
        {"control.zip", "Alps/evil\x01.txt", "holds a control character"},
        {"windows-character.zip", "Alps/what?.txt", "holds the character ?"},
        {"trailing-dot.zip", "Alps/evil.txt.", "ending in a dot or a space"},
        {"trailing-space.zip", "Alps/evil.txt ", "ending in a dot or a space"},
        {"device.zip", "Alps/con.txt", "device name CON"},
        {"code-page.zip", "Alps/\xE4\xB8\xAD.txt", "code page"},
    };
    for (const auto& n : names) {
        archives.push_back(Hostile(n.Archive, sceneryWith(n.Entry), {n.Entry, n.Rule}));
    }
    archives.push_back(Hostile("letter-case.zip",
                               {ZipEntry("Alps/EditScenery.sc2", scenery), ZipEntry("Alps/map.tga"),
                                ZipEntry("Alps/MAP.TGA")},
                               {"Alps/MAP.TGA", "differs only in letter case"}));
    TZipWriteEntry link = ZipEntry("Alps/passwd", "/etc/passwd");
    link.UnixMode = 0120777;
    archives.push_back(Hostile("link.zip", {ZipEntry("Alps/EditScenery.sc2", scenery), link},
                               {"Alps/passwd", "is a link"}));
    TZipWriteEntry device = ZipEntry("Alps/tty");
    device.UnixMode = 020644;
    archives.push_back(Hostile("device-entry.zip",
                               {ZipEntry("Alps/EditScenery.sc2", scenery), device},
                               {"Alps/tty", "neither a file nor a folder"}));
    archives.push_back(Hostile("programs-only.zip",
                               {ZipEntry("Tool/setup.exe", "MZ"), ZipEntry("Tool/hook.dll", "MZ")},
                               {"holds no scenery", "Tool/hook.dll"}));
    archives.push_back(
        Hostile("both-kinds.zip",
                {ZipEntry("Odd/EditScenery.sc2", scenery), ZipEntry("Odd/EditCar.car", "x")},
                {"Odd", "holds both EditScenery.sc2 and EditCar.car"}));
    archives.push_back(Hostile("malformed-scenery.zip",
                               {ZipEntry("Broken/EditScenery.sc2", scenery.substr(0, 12))},
                               {"Broken/EditScenery.sc2", "Read beyond end of file"}));
    TZipWriteEntry encrypted = ZipEntry("Alps/EditScenery.sc2", scenery);
    encrypted.Flags = 1;
    archives.push_back(
        Hostile("encrypted.zip", {encrypted}, {"Alps/EditScenery.sc2", "is encrypted"}));
    TZipWriteEntry bzip2 = ZipEntry("Alps/EditScenery.sc2", scenery);
    bzip2.Method = 12;
    archives.push_back(Hostile("other-method.zip", {bzip2},
                               {"Alps/EditScenery.sc2", "compressed with method 12"}));
    TZipWriteEntry bomb = ZipEntry("Alps/BG_Alps.tga", std::string(std::size_t{8} << 20, '\0'));
    bomb.StatedSize = 4096;
    archives.push_back(Hostile("zip-bomb.zip", {ZipEntry("Alps/EditScenery.sc2", scenery), bomb},
                               {"Alps/BG_Alps.tga", "inflates past its stated size"}));
    TZipWriteEntry disagrees = ZipEntry("Alps/EditScenery.sc2", scenery);
    disagrees.LocalName = "Alps/evil.dll";
    archives.push_back(Hostile("local-header-disagrees.zip", {disagrees},
                               {"Alps/EditScenery.sc2", "local header that disagrees"}));
    std::string forged = ZipArchiveBytes({ZipEntry("Alps/EditScenery.sc2", scenery)});
    PutLittleEndian16(forged, forged.size() - 22 + 8, 2);
    PutLittleEndian16(forged, forged.size() - 22 + 10, 2);
    archives.push_back({"forged-central-directory.zip", forged, {}, {"ends before its 2 entries"}});
    const std::string whole = ZipArchiveBytes({ZipEntry("Alps/EditScenery.sc2", scenery)});
    archives.push_back(
        {"truncated.zip", whole.substr(0, whole.size() / 2), {}, {"no end of central directory"}});
    return archives;
}

void WriteAddonArchives(const std::filesystem::path& folder) {
    for (const TAddonArchive& archive : GoodAddonArchives()) {
        WriteFileBytes(folder / "good" / archive.Name, archive.Bytes);
    }
    for (const TAddonArchive& archive : HostileAddonArchives()) {
        WriteFileBytes(folder / "hostile" / archive.Name, archive.Bytes);
    }
}

}  // namespace zr9::gamegen
