#pragma once

#include <vector>

#include "platform/FileSystem.h"

namespace zr9 {

// Puts a folder's entries in the order Windows lists them, so that the scans number a folder's
// add-ons alike on every system: NTFS keeps a folder's names in this order, and Wine sorts its
// listings the same way. Names compare as UTF-16, code unit by code unit, each unit made
// capital as Windows makes it: digits come before letters, "_" after "Z", "Ä" after "_". A name
// comes before the longer names it begins; names alike but for letter case compare by their
// code units as they are ("A" before "a"). The names are the entries' NativeName (UTF-8); a
// byte that is not UTF-8, which a Linux name may hold, counts as a code unit of its own, so
// that no two names tie.
void SortInWindowsOrder(std::vector<TFolderEntry>& entries);

}  // namespace zr9
