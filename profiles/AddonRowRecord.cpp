#include "profiles/AddonRowRecord.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdio>

#include "common/Error.h"
#include "profiles/CareerLayout.h"
#include "state/MissionRecords.h"
#include "state/SceneryRecords.h"

namespace zr9 {

namespace {

constexpr std::string_view kFirstLine = "ZR9 Manager add-on rows 1";
constexpr char kLineEnd[] = "\r\n";
// The words of the record's states, in their order.
constexpr std::string_view kStateWords[] = {"settled", "pending", "restored"};

// A word holds no space: a byte outside the printable ones, and the escape itself, are "\xx".
std::string Escaped(std::string_view bytes) {
    std::string word;
    for (const char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte > 0x20 && byte < 0x7F && ch != '\\') {
            word += ch;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "\\%02X", byte);
            word += hex;
        }
    }
    return word;
}

std::string ValueWord(const TDsValue& value) {
    switch (value.Kind) {
        case kKindInteger:
            return "i" + std::to_string(value.IntValue);
        case kKindFloat: {
            char bits[12];
            std::snprintf(bits, sizeof bits, "f%08X",
                          std::bit_cast<std::uint32_t>(value.FloatValue));
            return bits;
        }
        case kKindString:
            return "s" + Escaped(value.Text);
        default:
            return "n";  // read back as no fit: a row without a kind is never written
    }
}

// A name may be empty: its word begins with a colon.
std::string NameWord(std::string_view name) {
    return ":" + Escaped(name);
}

const char* KindWord(TAddonKey::TKind kind) {
    return kind == TAddonKey::TKind::Scenery ? "scenery" : "mission";
}

void AddRows(std::string& text, std::int32_t table, const std::vector<TCareerRow>& rows) {
    for (const TCareerRow& row : rows) {
        text += "Row " + std::to_string(table);
        for (const TDsValue& value : row) {
            text += " " + ValueWord(value);
        }
        text += kLineEnd;
    }
}

// Reads the record line by line, failing at the first line that is not the tool's.
class RecordReader {
  public:
    RecordReader(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    TAddonRowRecord Read() {
        TAddonRowRecord record;
        Expect(NextLine() == kFirstLine, "it does not begin as a record of ZR9 Manager");
        const std::vector<std::string_view> state = Words(NextLine());
        Expect(state.size() == 2 && state[0] == "State", "the state is not there");
        const auto named = std::find(std::begin(kStateWords), std::end(kStateWords), state[1]);
        Expect(named != std::end(kStateWords),
               "the state is not \"settled\", \"pending\" or "
               "\"restored\"");
        record.State = static_cast<TAddonRowRecord::TState>(named - std::begin(kStateWords));
        TAddonRows* kept = nullptr;
        while (!text_.empty()) {
            const std::vector<std::string_view> words = Words(NextLine());
            Expect(!words.empty(), "an empty line");
            if (words[0] == "Held" || words[0] == "Kept") {
                Expect(kept == nullptr || Complete(*kept), "the rows before it are not complete");
                Expect(words.size() == 4, "an add-on is its kind, its count and its name");
                Expect(words[3].starts_with(':'), "a name begins with a colon");
                const TAddonKey key{Kind(words[1]), Unescaped(words[3].substr(1))};
                const std::int32_t count = Count(key.Kind, words[2]);
                if (words[0] == "Held") {
                    Expect(record.Kept.empty(), "an add-on of the career after the kept ones");
                    record.Held.push_back({key, count});
                    kept = nullptr;
                } else {
                    kept = &record.Kept[key];
                    Expect(kept->Count == 0 && kept->Tracks.empty() && kept->Mission.empty(),
                           "an add-on kept twice");
                    kept->Count = count;
                    kind_ = key.Kind;
                }
            } else {
                Expect(words[0] == "Row" && kept != nullptr, "a line of no known kind");
                AddRow(*kept, words);
            }
        }
        Expect(kept == nullptr || Complete(*kept), "the rows of the last add-on are not complete");
        return record;
    }

  private:
    std::string_view NextLine() {
        ++line_;
        const std::size_t end = text_.find(kLineEnd);
        Expect(end != std::string_view::npos, "a line without its end");
        const std::string_view line = text_.substr(0, end);
        text_.remove_prefix(end + 2);
        return line;
    }

    static std::vector<std::string_view> Words(std::string_view line) {
        std::vector<std::string_view> words;
        while (!line.empty()) {
            const std::size_t end = line.find(' ');
            words.push_back(line.substr(0, end));
            line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
        }
        return words;
    }

    void Expect(bool holds, const std::string& what) const {
        if (!holds) {
            throw Error("Not a record of ZR9 Manager")
                .WithDetail("line " + std::to_string(line_) + ": " + what)
                .InFile(file_);
        }
    }

    TAddonKey::TKind Kind(std::string_view word) const {
        Expect(word == "scenery" || word == "mission", "an add-on is a scenery or a mission");
        return word == "scenery" ? TAddonKey::TKind::Scenery : TAddonKey::TKind::Mission;
    }

    std::int64_t Number(std::string_view digits, int base = 10) const {
        std::int64_t number = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), number, base);
        Expect(!digits.empty() && error == std::errc() && end == digits.data() + digits.size(),
               "not a number");
        return number;
    }

    std::int32_t Count(TAddonKey::TKind kind, std::string_view word) const {
        const std::int64_t count = Number(word);
        const std::int32_t most =
            kind == TAddonKey::TKind::Scenery ? kMaxSceneryTracks : kMaxMissionRaces;
        Expect(count >= 0 && count <= most, "more tracks or races than an add-on has");
        return static_cast<std::int32_t>(count);
    }

    std::string Unescaped(std::string_view word) const {
        std::string bytes;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (word[i] != '\\') {
                bytes += word[i];
                continue;
            }
            Expect(i + 2 < word.size(), "an escape cut short");
            bytes += static_cast<char>(Number(word.substr(i + 1, 2), 16));
            i += 2;
        }
        return bytes;
    }

    TDsValue Value(std::string_view word) const {
        Expect(!word.empty(), "an empty value");
        const std::string_view rest = word.substr(1);
        switch (word[0]) {
            case 'i': {
                const std::int64_t number = Number(rest);
                Expect(number >= INT32_MIN && number <= INT32_MAX, "an integer out of range");
                return IntegerValue(static_cast<std::int32_t>(number));
            }
            case 'f': {
                Expect(rest.size() == 8, "a float is eight hexadecimal digits");
                TDsValue value;
                value.Kind = kKindFloat;
                value.FloatValue =
                    std::bit_cast<float>(static_cast<std::uint32_t>(Number(rest, 16)));
                return value;
            }
            case 's':
                return TextValue(Unescaped(rest));
            default:
                Expect(false, "a value of no known kind");
                return {};
        }
    }

    void AddRow(TAddonRows& rows, const std::vector<std::string_view>& words) {
        const std::int64_t table = words.size() > 1 ? Number(words[1]) : 0;
        std::vector<TCareerRow>* into = nullptr;
        std::int32_t columns = 0;
        if (kind_ == TAddonKey::TKind::Scenery && table == kCareerTracks.Table) {
            into = &rows.Tracks;
            columns = kCareerTracks.Columns;
        } else if (kind_ == TAddonKey::TKind::Mission && table == kCareerMissions.Table &&
                   rows.Races.empty()) {
            into = &rows.Mission;
            columns = kCareerMissions.Columns;
        } else if (kind_ == TAddonKey::TKind::Mission && table == kCareerRaces.Table) {
            into = &rows.Races;
            columns = kCareerRaces.Columns;
        }
        Expect(into != nullptr, "a row of a table this add-on has no rows in");
        Expect(static_cast<std::int64_t>(words.size()) == columns + 2,
               "a row of table " + std::to_string(table) + " has " + std::to_string(columns) +
                   " values");
        TCareerRow& row = into->emplace_back();
        for (std::size_t w = 2; w < words.size(); ++w) {
            row.push_back(Value(words[w]));
        }
        Expect(!Overfull(rows), "more rows than the add-on has");
    }

    bool Complete(const TAddonRows& rows) const {
        const auto count = static_cast<std::size_t>(rows.Count);
        return kind_ == TAddonKey::TKind::Scenery
                   ? rows.Tracks.size() == count
                   : rows.Mission.size() == 1 && rows.Races.size() == count;
    }

    bool Overfull(const TAddonRows& rows) const {
        const auto count = static_cast<std::size_t>(rows.Count);
        return rows.Tracks.size() > count || rows.Mission.size() > 1 || rows.Races.size() > count;
    }

    std::string_view text_;
    const std::string& file_;
    int line_ = 0;
    TAddonKey::TKind kind_ = TAddonKey::TKind::Scenery;  // of the kept add-on being read
};

}  // namespace

std::string AddonRowRecordText(const TAddonRowRecord& record) {
    std::string text = std::string(kFirstLine) + kLineEnd;
    text += "State " + std::string(kStateWords[static_cast<std::size_t>(record.State)]) + kLineEnd;
    for (const THeldAddon& held : record.Held) {
        text += std::string("Held ") + KindWord(held.Key.Kind) + " " + std::to_string(held.Count) +
                " " + NameWord(held.Key.Name) + kLineEnd;
    }
    for (const auto& [key, rows] : record.Kept) {
        text += std::string("Kept ") + KindWord(key.Kind) + " " + std::to_string(rows.Count) + " " +
                NameWord(key.Name) + kLineEnd;
        AddRows(text, kCareerTracks.Table, rows.Tracks);
        AddRows(text, kCareerMissions.Table, rows.Mission);
        AddRows(text, kCareerRaces.Table, rows.Races);
    }
    return text;
}

TAddonRowRecord ReadAddonRowRecord(std::string_view text, const std::string& file) {
    return RecordReader(text, file).Read();
}

}  // namespace zr9
