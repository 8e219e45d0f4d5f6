#!/bin/sh
# Installs the Debian 12 packages that building and testing ZR9 Manager needs, if any is
# missing. Run as root, or as a user who may use sudo.
set -eu

packages="cmake ninja-build g++ clang libclang-rt-14-dev clang-format
zlib1g-dev libz-mingw-w64-dev zip unzip p7zip-full libarchive-tools
libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev
qt6-base-dev xvfb xdotool dpkg-dev file
g++-mingw-w64-x86-64-posix wine64 googletest"

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -q
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
