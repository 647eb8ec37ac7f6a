#!/bin/sh
# The real launcher on an X display (Xvfb) with no setup beside it: a box titled "Error" comes
# up, the launcher waits for it, and Enter closes it and ends the launcher with exit code 0.
# Usage: launcher_display.sh <built launcher binary>; exit 77 (skipped) without Xvfb tools.
set -u
built=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || exit 77
tmp=$(mktemp -d "${TMPDIR:-/tmp}/launcher-display-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/c" "$tmp/d/CD"
cp "$built" "$tmp/d/CD/LAUNCHER"
export TOLMERA_DRIVE_C="$tmp/c" TOLMERA_DRIVE_D="$tmp/d" LAUNCHER="$tmp/d/CD/LAUNCHER"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY TOLMERA_WINDIR
# In a sanitizer build, the D-Bus library under Qt keeps one buffer to the end; that is not ours.
printf 'leak:libdbus-1.so\n' >"$tmp/lsan.supp"
export LSAN_OPTIONS="suppressions=$tmp/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

"$(cd "$(dirname "$0")" && pwd)/xvfb-session" sh -c '
    "$LAUNCHER" 2>/dev/null &
    pid=$!
    window=$(timeout 60 xdotool search --sync --name "^Error\$" | head -1)
    if [ -z "$window" ]; then
        echo "FAIL: no window titled Error"
        kill $pid
        exit 1
    fi
    if ! kill -0 $pid 2>/dev/null; then
        echo "FAIL: the launcher did not wait for its box"
        exit 1
    fi
    xdotool windowfocus --sync "$window"
    xdotool key Return
    i=0
    while kill -0 $pid 2>/dev/null && [ $i -lt 600 ]; do sleep 0.1; i=$((i + 1)); done
    if kill -0 $pid 2>/dev/null; then
        echo "FAIL: Enter did not close the box"
        kill $pid
        exit 1
    fi
    wait $pid
    code=$?
    [ $code -eq 0 ] || { echo "FAIL: exit code $code"; exit 1; }
    echo "launcher on a display: box shown and closed, exit code 0"
'
