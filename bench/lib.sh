# Helpers for the benchmark scripts: a desktop under Xvfb with a window manager, a fresh data
# home, and the figures' summary.
set -euo pipefail

# on_desktop SCRIPT ARGS...: runs the script again inside its own Xvfb server, with openbox
# managing its windows, as on a student's desktop.
on_desktop() {
    if [ -z "${BENCH_ON_DESKTOP:-}" ]; then
        export BENCH_ON_DESKTOP=1
        exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$@"
    fi
    openbox --sm-disable >/dev/null 2>&1 &
    BENCH_WM=$!
    for _ in $(seq 400); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    echo "bench: openbox did not start" >&2
    return 1
}

# fresh_home: a data home and runtime directory of their own, with a D-Bus session and a
# sound server (playing into a null sink) of their own, as a desktop has them; all ended and
# removed at the end.
fresh_home() {
    BENCH_TMP=$(mktemp -d)
    trap bench_cleanup EXIT
    export XDG_DATA_HOME="$BENCH_TMP/data" XDG_RUNTIME_DIR="$BENCH_TMP/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset TOLMERA_DRIVE_C TOLMERA_WINDIR TOLMERA_WINVER
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS" \
        >/dev/null 2>&1 &
    BENCH_BUS=$!
    HOME="$BENCH_TMP" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
        --load=module-null-sink --load=module-native-protocol-unix >/dev/null 2>&1 &
    BENCH_SOUND=$!
    for _ in $(seq 200); do
        [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && [ -S "$XDG_RUNTIME_DIR/bus" ] && return 0
        sleep 0.05
    done
    echo "bench: the D-Bus session or the sound server did not start" >&2
    return 1
}

bench_cleanup() {
    for pid in ${BENCH_SOUND:-} ${BENCH_BUS:-} ${BENCH_WM:-}; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$BENCH_TMP"
}

# load_note: one line on how busy the machine is while the figures are taken.
load_note() {
    echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
}
