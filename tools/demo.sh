#!/bin/sh
# Sets up everything, makes a demo game folder in ./demo, selects its add-ons and one profile,
# saves them into the game's files and lists the result.
set -eu
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [ ! -d demo ]; then
    build/release/tools/zr9-gamegen demo --preset demo
fi
cli=build/release/cli/zr9man-cli
$cli -C demo select --all-sceneries --all-missions --profile Sten
$cli -C demo save --dry-run
$cli -C demo save
$cli -C demo list
