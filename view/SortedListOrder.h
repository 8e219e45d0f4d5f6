#pragma once

#include <string_view>

namespace zr9 {

// The order of a sorted drop-down list: alphabetical without regard to letter case, byte by
// byte after folding the letters of Windows-1252 to lower case; the marker at the start of a
// line takes part like any other character.
bool SortsBefore(std::string_view a, std::string_view b);

// Where `text` goes in a sorted list of `count` lines, line i being `lineAt(i)`: after the
// lines that sort before it or equal to it, so that equal lines keep the order they came in.
template <typename LineAt>
int SortedPosition(int count, std::string_view text, LineAt lineAt) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (SortsBefore(text, lineAt(middle))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

}  // namespace zr9
