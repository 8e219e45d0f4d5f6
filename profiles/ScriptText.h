#pragma once

#include <string>
#include <string_view>

#include "profiles/ScriptRecords.h"

namespace zr9 {

// Splits the bytes of a menu script into its lines. A line ends with CR LF or LF, which are
// not kept (a CR elsewhere belongs to the line); a line end at the very end starts no further
// line, so an empty script is one empty line. More than 32000 lines is "Range check error",
// naming `file` and the byte where line 32001 begins.
TScript SplitScriptLines(std::string_view bytes, const std::string& file);

struct TPatchedScript {
    std::string Bytes;
    TScriptChanges Changes;
};

// The script's lines with the blocks of an earlier save dropped and the blocks of `patch`
// inserted, every line ended with CR LF. A block goes in front of the kept line `Offset` lines
// after its anchor; of the blocks pending at once, the one whose anchor came last wins, and
// of blocks with the same anchor the later one. Lines of dropped blocks count for nothing.
// Errors name `file`: a marker line with no closing marker, or a block that ends the script
// (there is no line left to insert in front of), is "Read beyond end of file"; a result of
// more than 32000 lines, which the next save could not read, is "Range check error".
TPatchedScript PatchScriptLines(const TScript& script, const TScriptPatch& patch,
                                const std::string& file);

}  // namespace zr9
