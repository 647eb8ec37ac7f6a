#!/usr/bin/env bash
# The tutor's start on Wayland's reference compositor, weston, headless: with an X server at
# hand it runs through that server; without one, natively, where its main window covers
# weston's screen and nothing is printed on standard error; and a QT_QPA_PLATFORM the user set
# is followed. Skipped when weston is not installed.
here=$(cd "$(dirname "$0")" && pwd)
built=$1
source "$here/lib.sh"
source "$here/wayland_lib.sh"
command -v weston >/dev/null || { echo "weston is not installed"; exit 77; }
under_xvfb "$0" "$@"
e2e_setup
test_course "$built"

# Weston headless, drawing with pixman so that its screen can be shot (--debug lets a client
# take the shot).
weston_runtime="$E2E_TMP/weston"
mkdir -p "$weston_runtime" && chmod 700 "$weston_runtime"
XDG_RUNTIME_DIR="$weston_runtime" weston --backend=headless-backend.so --use-pixman --debug \
    --socket=tolmera-weston --width=1260 --height=980 --idle-time=0 >"$E2E_TMP/weston.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2>/dev/null; e2e_end' EXIT
export WAYLAND_DISPLAY="$weston_runtime/tolmera-weston"
wait_for test -S "$WAYLAND_DISPLAY" || { echo "weston did not start:"; cat "$E2E_TMP/weston.log"; exit 1; }

# weston_shot FILE: weston's screen, as weston-screenshooter takes it into the current directory.
weston_shot() {
    local shots="$E2E_TMP/shots"
    rm -rf "$shots" && mkdir -p "$shots"
    (cd "$shots" && weston-screenshooter >/dev/null 2>&1) || return 1
    mv "$shots"/wayland-screenshot-*.png "$1" 2>/dev/null
}
weston_pixel_is() { # X Y RRGGBB
    weston_shot "$E2E_TMP/weston.png" &&
        [ "$(convert "$E2E_TMP/weston.png" -crop "1x1+$1+$2" -format '%[hex:p{0,0}]' info:)" = "$3" ]
}
platform_is() { [ "$(platform_of "$1")" = "$2" ]; }
wait_platform() { # PID PLATFORM
    wait_for platform_is "$1" "$2" || { echo "the tutor runs on $(platform_of "$1"), not $2"; exit 1; }
}
# end_tutor: ends the tutor as a session's end does, with SIGTERM, and waits for it.
end_tutor() {
    kill -TERM $pid
    wait_exit $pid || true
}

cd "$course"

# With an X server at hand: through it, its main window an X window.
./tolmera2 2>"$E2E_TMP/stderr" &
pid=$!
main=$(wait_window "Tolmera 2")
wait_platform $pid xcb
focus "$main"
xdotool key F3
wait_exit $pid || { echo "tutor did not end"; cat "$E2E_TMP/stderr"; exit 1; }

# Without one: natively, the main window maximised on weston's screen, below its panel.
env -u DISPLAY ./tolmera2 2>"$E2E_TMP/stderr" &
pid=$!
wait_platform $pid wayland
wait_for weston_pixel_is 1200 900 0000FF || { echo "no main window on weston's screen"; exit 1; }
if [ -n "${TOLMERA_SHOTS:-}" ]; then
    mkdir -p "$TOLMERA_SHOTS" && cp "$E2E_TMP/weston.png" "$TOLMERA_SHOTS/weston-native.png"
fi
end_tutor
quiet_stderr

# The user's choice stands, an X server at hand or not.
QT_QPA_PLATFORM=wayland ./tolmera2 2>"$E2E_TMP/stderr" &
pid=$!
wait_platform $pid wayland
end_tutor
echo "weston: through the X server when there is one, natively without, QT_QPA_PLATFORM followed"
