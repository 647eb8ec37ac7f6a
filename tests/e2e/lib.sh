# Helpers for the end-to-end scripts: a fresh data home, the programs under Xvfb, and waits for
# the state a step depends on (a window shown or gone, the input focus, a file's bytes, the end
# of a process). Every wait polls until its state holds or E2E_TIMEOUT seconds have passed, so a
# loaded machine only makes a run slower; no step relies on a fixed pause.
set -euo pipefail

E2E_TIMEOUT=${E2E_TIMEOUT:-60}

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

# wait_for COMMAND ARGS...: runs the command until it succeeds; fails after E2E_TIMEOUT seconds.
wait_for() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# wait_output COMMAND ARGS...: runs the command until it succeeds with some output and prints
# that output; fails after E2E_TIMEOUT seconds.
wait_output() {
    local deadline=$((SECONDS + E2E_TIMEOUT)) out
    until out=$("$@") && [ -n "$out" ]; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
    printf '%s\n' "$out"
}

# window_named NAME: prints the id of the first visible window whose name matches NAME.
window_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1
}

# wait_window NAME: waits for a visible window whose name matches NAME and prints its id.
wait_window() {
    wait_output window_named "$1" || { echo "no window named $1" >&2; return 1; }
}

# window_shown WINDOW: whether the window exists and is mapped.
window_shown() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

window_gone() {
    ! window_shown "$1"
}

# wait_gone WINDOW: waits until the window is unmapped or destroyed.
wait_gone() {
    wait_for window_gone "$1" || { echo "window $1 stays shown" >&2; return 1; }
}

# focus WINDOW: gives the window the input focus (there is no window manager under Xvfb) and
# waits until the X server reports it there. Key events reach the program after the focus
# event, in order, so a key sent from then on goes to that window.
focus() {
    wait_for take_focus "$1" || { echo "window $1 does not take the focus" >&2; return 1; }
}

take_focus() {
    xdotool windowfocus "$1" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# wait_file_bytes FILE EXPECTED: waits until FILE holds exactly the bytes of the file EXPECTED;
# on a timeout shows both.
wait_file_bytes() {
    wait_for cmp -s "$1" "$2" && return 0
    echo "$(basename "$1") does not hold the expected bytes:" >&2
    od -c "$1" 2>&1 | head -8 >&2 || true
    echo "expected:" >&2
    od -c "$2" | head -8 >&2
    return 1
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# wait_exit PID: waits for the process, a child of this shell, to end and returns its status.
wait_exit() {
    if wait_for process_ended "$1"; then
        local status=0
        wait "$1" || status=$?
        return "$status"
    fi
    echo "process $1 did not end" >&2
    kill "$1"
    return 1
}
