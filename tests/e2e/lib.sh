# Helpers for the end-to-end scripts: a fresh data home, the tutor under Xvfb, its window.
set -euo pipefail

# under_xvfb SCRIPT ARGS...: runs the script again inside its own Xvfb server, once.
under_xvfb() {
    if [ -z "${E2E_UNDER_XVFB:-}" ]; then
        export E2E_UNDER_XVFB=1
        exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$@"
    fi
}

e2e_setup() {
    E2E_TMP=$(mktemp -d)
    trap 'rm -rf "$E2E_TMP"' EXIT
    export XDG_DATA_HOME="$E2E_TMP/data"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset TOLMERA_DRIVE_C TOLMERA_WINDIR TOLMERA_WINVER
    DATA_DIR="$XDG_DATA_HOME/tolmera2/drive_c/TOLMERA"
}

# wait_window NAME: prints the id of the first window whose name holds NAME.
wait_window() {
    for _ in $(seq 200); do
        if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) && [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.05
    done
    echo "no window named $1" >&2
    return 1
}

# focus WINDOW: gives the window the input focus (there is no window manager under Xvfb).
focus() {
    for _ in $(seq 40); do
        xdotool windowfocus "$1" 2>/dev/null || true
        sleep 0.05
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] && break
    done
    # Qt activates the window on the focus event; give it that event before any key.
    sleep 0.3
}

# wait_exit PID: waits up to 10 s for the process to end and returns its status.
wait_exit() {
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
        sleep 0.1
    done
    echo "process $1 did not end" >&2
    kill "$1"
    return 1
}
