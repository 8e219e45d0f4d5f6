#!/bin/sh
# Sets up everything, makes a demo game folder in ./demo, selects its add-ons and one profile
# and saves them into the game's files, then opens the folder in ZR9 Manager: the desktop
# program when there is a display, otherwise the command line's list of the result.
set -eu
cd "$(dirname "$0")/.."

tools/install-deps.sh demo
cmake --preset release >/dev/null
cmake --build --preset release

if [ ! -d demo ]; then
    build/release/tools/zr9-gamegen demo --preset demo
fi
cli=build/release/cli/zr9man-cli
$cli -C demo select --all-sceneries --all-missions --profile Sten
$cli -C demo save --dry-run
$cli -C demo save
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/gui/qt/zr9man -C demo
fi
$cli -C demo list
echo
echo "No display here, so this was the command line. To open the window, run on a desktop:"
echo "    build/release/gui/qt/zr9man -C demo"
echo "or, without one, on a virtual display: xvfb-run build/release/gui/qt/zr9man -C demo"
