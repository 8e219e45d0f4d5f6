#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/gamegen/RuntimeScript.h"

namespace zr9::gamegen {
namespace {

TEST(GameGenRuntimeScript, HoldsEachAnchorOnceWithItsInsertionPointBetweenObjects) {
    const std::string script = MakeRuntimeScript();
    // Every line ends in CR LF, the last one too.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t lf = script.find('\n'); lf != std::string::npos;
         lf = script.find('\n', start)) {
        ASSERT_TRUE(lf > 0 && script[lf - 1] == '\r') << "line " << lines.size() + 1;
        lines.push_back(script.substr(start, lf - 1 - start));
        start = lf + 1;
    }
    ASSERT_EQ(start, script.size());

    struct Case {
        const char* anchor;
        std::size_t offset;
    };
    const std::vector<Case> cases = {{"  Text _iu", 14},  {"    :_iu", 1},     {"  Text _oS", 25},
                                     {"    :_oS", 1},     {"  Bitmap _yL", 4}, {"    :_yL", 1},
                                     {"  Bitmap _hj", 4}, {"    :_hj", 1},     {"  Bitmap _5H", 4},
                                     {"    :_5H", 1}};
    const auto isAnchor = [&](const std::string& line) {
        return std::any_of(cases.begin(), cases.end(),
                           [&](const Case& c) { return line == c.anchor; });
    };
    for (const Case& c : cases) {
        const auto found = std::find(lines.begin(), lines.end(), c.anchor);
        ASSERT_NE(found, lines.end()) << c.anchor;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), c.anchor), 1) << c.anchor;
        const auto at = static_cast<std::size_t>(found - lines.begin()) + c.offset;
        ASSERT_LT(at, lines.size()) << c.anchor;
        // An anchor met before the block is placed would take its place.
        EXPECT_FALSE(
            std::any_of(found + 1, found + 1 + static_cast<std::ptrdiff_t>(c.offset), isAnchor))
            << c.anchor;
        // A new object goes where one object has ended, not into the middle of one.
        if (c.offset > 1) {
            const std::string& before = lines[at - 1].empty() ? lines[at - 2] : lines[at - 1];
            EXPECT_EQ(before, "  }") << c.anchor;
            EXPECT_TRUE(lines[at].empty() || lines[at].starts_with("  Text ")) << c.anchor;
        }
    }
}

}  // namespace
}  // namespace zr9::gamegen
