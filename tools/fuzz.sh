#!/bin/sh
# Runs every fuzzer of the sanitize build for a bounded time each; fails on any finding.
# Seeds come from a generated game folder, and for the settings reader a file written here with
# the keys its fuzzer's catalogue holds.
#   tools/fuzz.sh [SECONDS [ZIP_SECONDS]]
# Each fuzzer runs SECONDS (60 unless given), the zip reader's ZIP_SECONDS (30 unless given, as
# CI runs it; tools/fuzz.sh 0 600 runs it alone for ten minutes).
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-60}"
zip_seconds="${2:-30}"
build=build/sanitize
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/zr9-gamegen" "$work/game" --preset demo >/dev/null

run() {
    name=$1
    time=$2
    shift 2
    if [ "$time" -eq 0 ]; then
        return
    fi
    mkdir -p "$work/corpus-$name"
    for seed in "$@"; do
        cp "$seed" "$work/corpus-$name/" 2>/dev/null || true
    done
    # A fuzzer's dictionary names the tokens its input turns on.
    dict=""
    if [ -f "fuzz/$name.dict" ]; then
        dict="-dict=fuzz/$name.dict"
    fi
    echo "fuzzing $name for ${time}s"
    "$build/fuzz/$name" $dict -max_total_time="$time" -max_len=65536 -timeout=10 \
        -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus-$name" 2>"$work/$name.log" ||
        { tail -n 60 "$work/$name.log"; exit 1; }
    grep -E "stat::number_of_executed_units|Done" "$work/$name.log" || true
}

game="$work/game"
run fuzz_block_file "$seconds" "$game"/AddOns/autos/*/EditCar.car "$game"/ZR9-Saves/*/*
run fuzz_car_file "$seconds" "$game"/AddOns/autos/*/EditCar.car
run fuzz_scenery_file "$seconds" "$game"/AddOns/Sceneries/*/EditScenery.sc2
run fuzz_mission_file "$seconds" "$game"/AddOns/Missions/*
{
    printf 'ZR9 Manager INI file\r\n\r\nProfiles:\r\nPlayer1\r\n\r\nSceneries:\r\nFj\344ll\r\n\r\n'
    printf 'Missions:\r\nDune Run.MIS\r\n\r\nRuntime:\r\nSceneryBG\r\nWriteKM\r\n'
} >"$work/ZR9Man.ini"
run fuzz_settings "$seconds" "$work/ZR9Man.ini"
run fuzz_script_patcher "$seconds" "$game"/FrontEnd/Runtime.fxp
# Archives of add-ons as Info-ZIP's zip writes them, stored and deflated, and the generator's
# good and hostile ones.
(cd "$game/AddOns" && zip -qr "$work/addons.zip" Missions && zip -0qr "$work/stored.zip" Missions)
"$build/tools/zr9-gamegen" "$work/archives" --archive >/dev/null
run fuzz_zip_reader "$zip_seconds" "$work/addons.zip" "$work/stored.zip" "$work"/archives/*/*.zip
