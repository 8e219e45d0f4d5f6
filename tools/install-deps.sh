#!/bin/sh
# Installs the Debian 12 packages ZR9 Manager needs, if any is missing. Run as root, or as a
# user who may use sudo.
#   tools/install-deps.sh demo   what tools/demo.sh needs: building the programs and their
#                                manual pages (no test tools, no Windows build, no clang)
#   tools/install-deps.sh all    everything tools/test.sh needs: the tests, the sanitizers
#                                and fuzzers (clang), the Windows build under Wine, and the
#                                checks of the package (the default)
set -eu

demo="cmake ninja-build g++ zlib1g-dev libcli11-dev nlohmann-json3-dev qt6-base-dev scdoc"
# What the tests add to the demo's packages.
tests="clang libclang-rt-14-dev clang-format libgtest-dev libgmock-dev googletest
libbenchmark-dev libz-mingw-w64-dev zip unzip p7zip-full libarchive-tools xvfb xdotool dpkg-dev file g++-mingw-w64-x86-64-posix wine64
lintian appstream desktop-file-utils librsvg2-bin zsh fish"

case "${1:-all}" in
    demo) packages=$demo ;;
    all) packages="$demo $tests" ;;
    *)
        echo "usage: tools/install-deps.sh [demo|all]" >&2
        exit 2
        ;;
esac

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
