#include "app/SaveSummaryText.h"

namespace zr9 {

namespace {

class SummaryWriter {
  public:
    SummaryWriter(const TSummaryWording& wording) : wording_(wording) {}

    void Addons(const char* kind, const char* way, const std::vector<TAddonNamed>& addons) {
        for (const TAddonNamed& addon : addons) {
            std::string line =
                std::string("  ") + way + " " + kind + " \"" + wording_.Name(addon.Name) + "\"";
            if (!addon.Folder.empty()) {
                line += " (" + wording_.Name(addon.Folder) + ")";
            }
            lines_.push_back(std::move(line));
        }
    }

    void Files(const char* heading, const std::vector<std::string>& files) {
        lines_.push_back(std::string(heading) + (files.empty() ? " none" : ""));
        for (const std::string& file : files) {
            lines_.push_back("  " + wording_.File(file));
        }
    }

    std::string Joined(const std::vector<std::string>& names) const {
        if (names.empty()) {
            return "none";
        }
        std::string joined;
        for (const std::string& name : names) {
            joined += (joined.empty() ? "" : ", ") + wording_.Name(name);
        }
        return joined;
    }

    void Line(std::string line) { lines_.push_back(std::move(line)); }

    std::vector<std::string> Lines() && { return std::move(lines_); }

  private:
    const TSummaryWording& wording_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> SummaryLines(const TSaveSummary& summary, const TSummaryWording& wording) {
    SummaryWriter out(wording);
    const bool addons = !summary.SceneriesIn.empty() || !summary.SceneriesOut.empty() ||
                        !summary.MissionsIn.empty() || !summary.MissionsOut.empty();
    out.Line(addons ? "Add-ons:" : "Add-ons: no change");
    out.Addons("scenery", "in: ", summary.SceneriesIn);
    out.Addons("mission", "in: ", summary.MissionsIn);
    out.Addons("scenery", "out:", summary.SceneriesOut);
    out.Addons("mission", "out:", summary.MissionsOut);
    out.Line(summary.Options.empty() ? "Options: no change" : "Options:");
    for (const TOptionSwitch& option : summary.Options) {
        out.Line("  " + option.Option + (option.On ? " on" : " off"));
    }
    for (const TCareerRowsSummary& career : summary.Careers) {
        const std::string heading = "Career of profile \"" + wording.Name(career.Profile) + "\":";
        if (!career.SkippedBecause.empty()) {
            out.Line(heading + " left alone: " + wording.Name(career.SkippedBecause));
            continue;
        }
        out.Line(heading);
        out.Line("  add-on rows kept: " + out.Joined(career.Kept));
        out.Line("  add-on rows added: " + out.Joined(career.Added));
        out.Line("  add-on rows dropped (kept by ZR9 Manager): " + out.Joined(career.Dropped));
    }
    out.Files("Files that change:", summary.Changing);
    out.Files("Backups made:", summary.Backups);
    out.Files("Files left unchanged:", summary.Unchanged);
    return std::move(out).Lines();
}

}  // namespace zr9
