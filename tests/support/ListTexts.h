#pragma once

#include <string>
#include <vector>

#include "view/PlainView.h"

namespace zr9::test {

// The texts of a list's lines, in order.
inline std::vector<std::string> Texts(const PlainView& view, TListId list) {
    std::vector<std::string> texts;
    for (const TPlainLine& line : view.Lines(list)) {
        texts.push_back(line.Text);
    }
    return texts;
}

}  // namespace zr9::test
