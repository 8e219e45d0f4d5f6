#!/bin/sh
# Runs a program with the X display of the test run's Wine session, when it has one:
#   wine-display.sh STATE_FOLDER PROGRAM ARGUMENTS...
state="$1"
shift
if [ -s "$state/display" ]; then
    DISPLAY=":$(cat "$state/display")"
    export DISPLAY
fi
exec "$@"
