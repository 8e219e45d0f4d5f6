#include "profiles/AddonRowRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Error.h"
#include "ds/DsValueList.h"

namespace zr9 {
namespace {

TDsValue MakeInteger(std::int32_t value) {
    return IntegerValue(value);
}
TDsValue MakeFloat(float value) {
    return {kKindFloat, 0, value, ""};
}
TDsValue MakeString(std::string text) {
    return TextValue(std::move(text));
}
using TKind = TAddonKey::TKind;

TAddonRowRecord Sample() {
    TAddonRowRecord record;
    record.State = TAddonRowRecord::TState::Pending;
    record.Held = {{{TKind::Scenery, "Alps Pass"}, 2}, {{TKind::Mission, "Rally.MIS"}, 1}};
    TAddonRows scenery{1, {}, {}, {}};
    scenery.Tracks.push_back({MakeInteger(-7), MakeInteger(2147483647), MakeFloat(-0.5f),
                              MakeInteger(0), MakeString("01:02.34"), MakeString(""),
                              MakeString("a\\b c"), MakeString("\r\n\x01\xE9"), MakeString("--"),
                              MakeString("----")});
    record.Kept[{TKind::Scenery, "Caf\xE9 \\ Bay"}] = scenery;
    TAddonRows mission{2, {}, {}, {}};
    mission.Mission.push_back({MakeInteger(1), MakeInteger(3), MakeInteger(0), MakeFloat(1e30f)});
    mission.Races = {{MakeInteger(4), MakeInteger(0), MakeString("x")},
                     {MakeInteger(-2147483647 - 1), MakeInteger(1), MakeString("y")}};
    record.Kept[{TKind::Mission, ""}] = mission;
    return record;
}

TEST(AddonRowRecord, ReadsBackWhatItWrites) {
    const TAddonRowRecord record = Sample();
    const std::string text = AddonRowRecordText(record);
    EXPECT_EQ(ReadAddonRowRecord(text, "ZR9Man.rows"), record);
    EXPECT_EQ(ReadAddonRowRecord(AddonRowRecordText({}), "ZR9Man.rows"), TAddonRowRecord{});
    EXPECT_NE(text.find("Held scenery 2 :Alps\\20Pass\r\n"), std::string::npos) << text;
}

// A record that is not as the tool writes it is refused whole, naming the line.
TEST(AddonRowRecord, ARecordEditedByHandIsRefusedNamingTheLine) {
    const std::string good = AddonRowRecordText(Sample());
    const auto replaced = [&good](const std::string& what, const std::string& with) {
        std::string text = good;
        text.replace(text.find(what), what.size(), with);
        return text;
    };
    struct Case {
        std::string text;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"", "line 1: a line without its end"},
        {replaced("rows 1", "rows 2"), "line 1: it does not begin as a record of ZR9 Manager"},
        {replaced("State pending", "State done"), "line 2: the state is not \"settled\""},
        {replaced("Held mission 1", "Held car 1"), "line 4: an add-on is a scenery or a mission"},
        {replaced("Held scenery 2", "Held scenery 65"), "line 3: more tracks or races"},
        {replaced("Held scenery 2 :", "Held scenery 2 "), "line 3: a name begins with a colon"},
        {replaced("i-7", "i-7x"), "line 6: not a number"},
        {replaced("i2147483647", "i2147483648"), "line 6: an integer out of range"},
        {replaced("Row 8 i-7", "Row 8 q-7"), "line 6: a value of no known kind"},
        {replaced(" s----\r\n", "\r\n"), "line 6: a row of table 8 has 10 values"},
        {replaced("Row 17 i4", "Row 8 i4"), "a row of a table this add-on has no rows in"},
        {replaced("Kept mission 2", "Kept mission 3"),
         "line 10: the rows of the last add-on are not"},
        {replaced("Kept scenery 1", "Kept scenery 2"),
         "line 7: the rows before it are not complete"},
        {replaced("Kept scenery 1", "Kept scenery 0"), "more rows than the add-on has"},
        {good.substr(0, good.size() - 1), "a line without its end"},
        {good + "Held scenery 1 :Late\r\n", "an add-on of the career after the kept ones"},
    };
    for (const Case& c : cases) {
        try {
            ReadAddonRowRecord(c.text, "ZR9-Saves\\Anna\\ZR9Man.rows");
            ADD_FAILURE() << "read: " << c.detail;
        } catch (const Error& error) {
            EXPECT_EQ(error.File(), "ZR9-Saves\\Anna\\ZR9Man.rows");
            EXPECT_NE(error.Detail().find(c.detail), std::string::npos)
                << c.detail << " / " << error.Detail();
        }
    }
}

}  // namespace
}  // namespace zr9
