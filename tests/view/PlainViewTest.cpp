#include "view/PlainView.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "tests/support/ListTexts.h"
#include "view/SortedListOrder.h"

namespace zr9 {
namespace {

using test::Texts;

TEST(PlainView, CarListKeepsItsLinesSortedWithoutRegardToCase) {
    PlainView view;
    for (const char* line : {"\xA0Zeta Z", "`b car", "`B car",
                             "\xA0"
                             "alfa",
                             "`A car", "\xA0\xC9lan",
                             "\xA0"
                             "eagle"}) {
        view.AppendLine(TListId::CBCars, line);
    }
    // Add-on lines (grave accent) sort before stock lines (no-break space); equal lines keep
    // the order they came in.
    EXPECT_EQ(Texts(view, TListId::CBCars),
              (std::vector<std::string>{"`A car", "`b car", "`B car",
                                        "\xA0"
                                        "alfa",
                                        "\xA0"
                                        "eagle",
                                        "\xA0Zeta Z", "\xA0\xC9lan"}));
    view.AppendLine(TListId::ListCars2, "z");
    view.AppendLine(TListId::ListCars2, "a");
    EXPECT_EQ(Texts(view, TListId::ListCars2), (std::vector<std::string>{"z", "a"}));
}

TEST(SortedListOrder, FoldsWindows1252Letters) {
    EXPECT_FALSE(SortsBefore("\xC9lan", "\xE9lan"));
    EXPECT_FALSE(SortsBefore("\xE9lan", "\xC9lan"));
    EXPECT_FALSE(SortsBefore("\x8A", "\x9A"));
    EXPECT_TRUE(SortsBefore("abc", "ABD"));
    EXPECT_TRUE(SortsBefore("ab", "AB "));
}

TEST(PlainView, LinePositionsAreChecked) {
    PlainView view;
    view.AppendLine(TListId::CLBProfiles, "Anna");
    view.SetChecked(TListId::CLBProfiles, 0, true);
    EXPECT_TRUE(view.IsChecked(TListId::CLBProfiles, 0));
    EXPECT_THROW(view.SetChecked(TListId::CLBProfiles, 1, true), Error);
    EXPECT_THROW(view.Line(TListId::CLBProfiles, -1), Error);
    EXPECT_THROW(view.AddTreeNode("x", 5), Error);
}

}  // namespace
}  // namespace zr9
