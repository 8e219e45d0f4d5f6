#!/bin/sh
# Runs the Linux build and the Windows build (under Wine) on the same generated game folders and
# compares, byte for byte, the folders their generators write and what zr9man-cli prints and
# writes: list, select, save and save again. Each side works on its folder as its generator
# made it: both list a folder in Windows' order, whatever order the file system keeps.
#
#   tools/windows-matches-linux.sh LINUX_BUILD WINDOWS_BUILD
#
# Windows programs run with ZR9_WINE (default /usr/lib/wine/wine64) in the Wine prefix that
# WINEPREFIX names. Exit status 77 (a skipped test for CTest) when LINUX_BUILD holds no built
# tools.
set -eu
linux_build="$1"
windows_build="$2"
wine="${ZR9_WINE:-/usr/lib/wine/wine64}"
# Wine reads the command line's bytes in the locale's encoding: names beyond ASCII are UTF-8.
export LC_ALL=C.UTF-8

if [ ! -x "$linux_build/cli/zr9man-cli" ] || [ ! -x "$linux_build/tools/zr9-gamegen" ]; then
    echo "No Linux build of zr9man-cli and zr9-gamegen in $linux_build: nothing to compare with"
    exit 77
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Runs a program of one side's build: tool SIDE PROGRAM ARGUMENTS...
tool() {
    side="$1"
    program="$2"
    shift 2
    if [ "$side" = linux ]; then
        "$linux_build/$program" "$@"
    else
        "$wine" "$windows_build/$program.exe" "$@"
    fi
}

# Runs zr9man-cli of one side on its game folder: cli SIDE STEP ARGUMENTS... Its output, its
# messages and its exit status go to files named after the step. The "Wrote", "Removed" and
# install lines name files with the system's separator, which the Windows side's become "/". The messages name files by
# their full path, which differs between the sides: the game folder becomes GAME, and
# separators "/".
cli() {
    side="$1"
    step="$2"
    shift 2
    out="$work/$side/out"
    status=0
    tool "$side" cli/zr9man-cli -C "$work/$side/game" "$@" >"$out/$step.out" 2>"$out/$step.raw" ||
        status=$?
    if [ "$side" = windows ]; then
        sed -e '/^Wrote /s,\\,/,g' -e '/ -> /s,\\,/,g' -e '/^Removed /s,\\,/,g' \
            -e '/^\(scenery\|car\|mission\) /s,\\,/,g' "$out/$step.out" >"$out/$step"
    else
        cat "$out/$step.out" >"$out/$step"
    fi
    rm "$out/$step.out"
    echo "$status" >"$out/$step.status"
    game="$work/$side/game"
    [ "$side" = windows ] && game="Z:$(echo "$game" | tr / '\\')"
    GAME="$game" awk '{ game = ENVIRON["GAME"]
                        while ((i = index($0, game)) > 0)
                            $0 = substr($0, 1, i - 1) "GAME" substr($0, i + length(game))
                        print }' "$out/$step.raw" | tr '\\' / >"$out/$step.err"
    rm "$out/$step.raw"
}

checks=0
failures=0
# same FOLDER FOLDER WHAT [DIFF OPTIONS...]
same() {
    first="$1"
    second="$2"
    what="$3"
    shift 3
    checks=$((checks + 1))
    if ! diff -r "$@" "$first" "$second" >"$work/diff" 2>&1; then
        echo "FAILED: $what"
        cat "$work/diff"
        failures=$((failures + 1))
    fi
}

for generated in "--seed 1" "--seed 7 --no-script" "--seed 3 --broken car-unknown-tag" \
    "--seed 4 --broken database-cut-short"; do
    echo "zr9-gamegen $generated"
    for side in linux windows; do
        mkdir -p "$work/$side/out"
        # shellcheck disable=SC2086
        tool "$side" tools/zr9-gamegen "$work/$side/game" $generated >/dev/null
    done
    same "$work/linux/game" "$work/windows/game" "the generators write the same folder"

    for side in linux windows; do
        cli "$side" list.json list --json
        cli "$side" list list
        # The plain list names the game folder, which differs between the sides.
        sed -i 1d "$work/$side/out/list"
    done
    profiles="$(awk '/^Profiles:/ { on = 1; next }
                     on && /^$/ { exit }
                     on { sub(/^  \[.\] /, ""); print }' "$work/linux/out/list")"
    same "$work/linux/out" "$work/windows/out" "list prints the same catalogue and messages"
    same "$work/linux/game" "$work/windows/game" "list writes the same files"

    # The same selection on both sides, every profile among it; then a save, and another.
    for side in linux windows; do
        set -- select --all-sceneries --all-missions --option WriteKM --option AdvancedStats
        while IFS= read -r profile; do
            [ -n "$profile" ] && set -- "$@" --profile "$profile"
        done <<EOF
$profiles
EOF
        cli "$side" select "$@"
        cli "$side" save save
        cp -r "$work/$side/game" "$work/$side/saved"
        sleep 1 # a career backup is named after the second of the save
        cli "$side" save-again save
        find "$work/$side/game" -name 'Career *.bak' | wc -l >"$work/$side/out/backups"
        same "$work/$side/saved" "$work/$side/game" "$side: a second save writes the same" \
            -x 'Career *.bak'
    done
    same "$work/linux/out" "$work/windows/out" "select and save print the same"
    same "$work/linux/game" "$work/windows/game" "save writes the same files" -x 'Career *.bak'
    rm -rf "${work:?}/linux" "${work:?}/windows"
done

# Installs from the generator's add-on archives: the same add-ons to the same bytes, the same
# refusals. The sources are named relative to the archives' folder, as both sides see them;
# the install records (which name the second of the install) are left out.
echo "zr9-gamegen --archive"
for side in linux windows; do
    mkdir -p "$work/$side/out"
    tool "$side" tools/zr9-gamegen "$work/$side/game" --seed 2 >/dev/null
    tool "$side" tools/zr9-gamegen "$work/$side/archives" --archive >/dev/null
    cd "$work/$side/archives"
    cli "$side" install-dry-run install --dry-run --json good/wrapped-scenery.zip good/several.zip
    cli "$side" install install good/wrapped-scenery.zip good/several.zip good/game-shaped.zip \
        good/code-page-437.zip
    for archive in hostile/*.zip; do
        cli "$side" "refused-$(basename "$archive")" install "$archive"
    done
    cli "$side" installed installed
    # The list names the install's second and the archives' full names; its lines are kept.
    sed -i 's/: installed .*/: installed/' "$work/$side/out/installed"
    cli "$side" uninstall uninstall glacier coast
    sed -i 's/ to ZR9Man-Backups.*//' "$work/$side/out/uninstall"
    cd - >/dev/null
done
same "$work/linux/out" "$work/windows/out" "install, installed and uninstall print the same"
same "$work/linux/game" "$work/windows/game" "install writes the same files" -x Installs \
    -x Removed
rm -rf "${work:?}/linux" "${work:?}/windows"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
