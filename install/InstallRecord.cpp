#include "install/InstallRecord.h"

#include <charconv>

#include "common/ControlCharacters.h"
#include "common/Error.h"
#include "platform/Cp1252.h"

namespace zr9 {

namespace {

constexpr char kFirstLine[] = "ZR9 Manager install record 1";

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line.remove_prefix(tab + 1);
    }
}

std::string Utf8(const std::string& cp1252) {
    return Cp1252ToUtf8(cp1252);
}

}  // namespace

std::string RecordText(const TInstallRecord& record) {
    std::string text = std::string(kFirstLine) + "\nWhen\t" + record.When + "\n";
    for (const TRecordSource& source : record.Sources) {
        text += "Source\t" + std::to_string(source.Size) + "\t" + source.Sha256 + "\t" +
                EscapeControlCharacters(source.Name) + "\n";
    }
    for (const TRecordItem& item : record.Items) {
        text += "Item\t" + std::to_string(item.Source) + "\t" + item.Kind + "\t" +
                Utf8(item.Target) + "\n";
    }
    for (const TRecordMove& move : record.Moves) {
        text +=
            "Move\t" + Utf8(move.From) + "\t" + Utf8(move.Target) + "\t" + Utf8(move.Backup) + "\n";
    }
    return text;
}

TInstallRecord ParseRecord(std::string_view text, const std::string& file) {
    TInstallRecord record;
    const auto invalid = [&](std::string_view line) {
        return Error("Invalid install record").WithDetail(std::string(line)).InFile(file);
    };
    const auto cp1252 = [&](std::string_view field, std::string_view line) {
        auto name = Utf8ToCp1252(field);
        if (!name) {
            throw invalid(line);
        }
        return *name;
    };
    const auto number = [&](std::string_view field, std::string_view line) {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size()) {
            throw invalid(line);
        }
        return value;
    };
    bool first = true;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        const auto f = Fields(line);
        if (first) {
            if (line != kFirstLine) {
                throw invalid(line);
            }
            first = false;
        } else if (f[0] == "When" && f.size() == 2) {
            record.When = std::string(f[1]);
        } else if (f[0] == "Source" && f.size() == 4) {
            record.Sources.push_back({std::string(f[3]), number(f[1], line), std::string(f[2])});
        } else if (f[0] == "Item" && f.size() == 4) {
            record.Items.push_back({static_cast<std::size_t>(number(f[1], line)), std::string(f[2]),
                                    cp1252(f[3], line)});
        } else if (f[0] == "Move" && f.size() == 4) {
            record.Moves.push_back({cp1252(f[1], line), cp1252(f[2], line), cp1252(f[3], line)});
        } else {
            throw invalid(line);
        }
    }
    if (first) {
        throw invalid("");
    }
    return record;
}

}  // namespace zr9
