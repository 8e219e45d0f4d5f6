#include "view/PlainView.h"

#include <gtest/gtest.h>

#include "common/Error.h"
#include "tests/support/ListTexts.h"

namespace zr9 {
namespace {

using test::Texts;

// The logic gives the lines in their order, the car list's too.
TEST(PlainView, ListsKeepTheirLinesInTheOrderGiven) {
    PlainView view;
    for (const TListId list : {TListId::CBCars, TListId::ListCars2}) {
        view.AppendLine(list, "z");
        view.AppendLine(list, "a");
        EXPECT_EQ(Texts(view, list), (std::vector<std::string>{"z", "a"}));
    }
}

TEST(PlainView, LinePositionsAreChecked) {
    PlainView view;
    view.AppendLine(TListId::CLBProfiles, "Anna");
    view.SetChecked(TListId::CLBProfiles, 0, true);
    EXPECT_TRUE(view.IsChecked(TListId::CLBProfiles, 0));
    EXPECT_THROW(view.SetChecked(TListId::CLBProfiles, 1, true), Error);
    EXPECT_THROW(view.SelectLine(TListId::CLBProfiles, -1), Error);
    EXPECT_THROW(view.AddTreeNode("x", 5), Error);
}

}  // namespace
}  // namespace zr9
