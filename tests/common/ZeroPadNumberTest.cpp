/*
 * Runs ZeroPadNumber over numbers and widths that cover exact fits, padding, overflow and negative
 * numbers.
 */
#include "common/ZeroPadNumber.h"

#include <gtest/gtest.h>

namespace zr9 {
namespace {

TEST(ZeroPadNumber, PadsTruncatesToAsterisksAndPadsInFrontOfTheSign) {
    struct Case {
        std::int64_t number;
        int width;
        const char* expected;
    };
    // The sign takes up width: -5 fits in 2, but -15 does not and gives two asterisks.
    for (const Case& c :
         {Case{7, 2, "07"}, Case{42, 2, "42"}, Case{123, 2, "**"}, Case{0, 2, "00"},
          Case{-5, 3, "0-5"}, Case{-5, 2, "-5"}, Case{-15, 2, "**"}, Case{100, 2, "**"}}) {
        EXPECT_EQ(ZeroPadNumber(c.number, c.width), c.expected) << c.number << " width " << c.width;
    }
}

}  // namespace
}  // namespace zr9
