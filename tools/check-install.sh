#!/bin/sh
# check-install.sh BUILD_DIR: checks what the build installs as Debian and the desktops check
# it: the desktop entry and the AppStream metadata of an install into a scratch prefix, and
# lintian on the Debian package, which must show no error (its warnings are printed).
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
desktop-file-validate "$scratch"/prefix/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/prefix/share/metainfo/*.metainfo.xml

(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
lintian --fail-on error --info "$scratch"/package/*.deb
