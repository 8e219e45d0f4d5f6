#!/bin/sh
# The test run's Wine session: an X display of its own (Xvfb, on a display number no one else
# uses) for the windows of zr9man.exe, and one Wine server for every program the run starts.
#
#   wine-session.sh start|stop STATE_FOLDER
#
# The display's number is written to STATE_FOLDER/display; the tests that open windows read it
# (wine-display.sh). WINEPREFIX, ZR9_WINE and ZR9_WINESERVER come from the environment.
set -eu
command="$1"
state="$2"
mkdir -p "$state"

if [ "$command" = stop ]; then
    "$ZR9_WINESERVER" -k || true
    if [ -s "$state/xvfb.pid" ]; then
        kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true
    fi
    rm -f "$state/xvfb.pid" "$state/display"
    exit 0
fi

rm -f "$state/display"
# Xvfb picks a free display and writes its number once it takes connections. It and the Wine
# server outlive this script: they must not hold its output open, or CTest would wait for them.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$state/display" \
    >/dev/null 2>&1 </dev/null &
echo $! >"$state/xvfb.pid"
tries=0
while [ ! -s "$state/display" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
        echo "Xvfb did not start" >&2
        exit 1
    fi
    sleep 0.1
done
# Wine's desktop process, started here, serves the windows of every later program: it must
# know the display.
DISPLAY=":$(cat "$state/display")"
export DISPLAY
"$ZR9_WINESERVER" -p >/dev/null 2>&1 </dev/null
"$ZR9_WINE" wineboot >/dev/null 2>&1 </dev/null
