#!/bin/sh
# Sets up everything, makes a demo game folder in ./demo and lists what ZR9 Manager finds in it.
set -eu
cd "$(dirname "$0")/.."

tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [ ! -d demo ]; then
    build/release/tools/zr9-gamegen demo --preset demo
fi
build/release/cli/zr9man-cli -C demo list
