# The names the shells complete for zr9man-cli, read from `zr9man-cli list --json` on
# standard input, one a line:
#   awk -v kind=profiles|sceneries|missions -f zr9man-cli-names.awk
# profiles: the profile folders; sceneries: the add-on scenery folders; missions: the add-on
# mission files. Names with control characters are left out: no one types them.
#
# The quotes split the text into records that are alternately outside and inside a string;
# outside, the brackets give the depth and a ":" after a string makes it a key.
BEGIN {
    RS = "\""
    if (kind == "profiles") { array = "profiles"; member = "name" }
    else if (kind == "sceneries") { array = "sceneries"; member = "folder" }
    else if (kind == "missions") { array = "missions"; member = "file" }
    else { print "zr9man-cli-names.awk: kind is profiles, sceneries or missions" > "/dev/stderr"; exit 2 }
    depth = 0; inside = 0; text = ""; haveString = 0
}

# Whether `s` ends in an odd number of backslashes, so that the quote after it is escaped.
function escapesQuote(s,    n) {
    n = 0
    while (n < length(s) && substr(s, length(s) - n, 1) == "\\") n++
    return n % 2 == 1
}

# The string's characters, or "" when it holds an escape other than \" \\ and \/.
function unescaped(s,    out, at, escaped) {
    out = ""
    while ((at = index(s, "\\")) > 0) {
        escaped = substr(s, at + 1, 1)
        if (escaped != "\"" && escaped != "\\" && escaped != "/") return ""
        out = out substr(s, 1, at - 1) escaped
        s = substr(s, at + 2)
    }
    return out s
}

inside {
    text = text $0
    if (escapesQuote(text)) { text = text "\""; next }
    inside = 0; haveString = 1
    next
}

{
    if (haveString) {
        if ($0 ~ /^[ \t\r\n]*:/) key[depth] = text
        else if (depth == 3 && key[1] == array && key[3] == member && (name = unescaped(text)) != "") print name
        haveString = 0
    }
    for (at = 1; at <= length($0); at++) {
        c = substr($0, at, 1)
        if (c == "{" || c == "[") key[++depth] = ""
        else if (c == "}" || c == "]") depth--
    }
    inside = 1; text = ""
}
