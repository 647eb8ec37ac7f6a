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
        exec "$(dirname "${BASH_SOURCE[0]}")/xvfb-session" bash "$@"
    fi
}

e2e_setup() {
    E2E_TMP=$(mktemp -d)
    trap e2e_end EXIT
    export XDG_DATA_HOME="$E2E_TMP/data"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    unset TOLMERA_DRIVE_C TOLMERA_WINDIR TOLMERA_WINVER
    DATA_DIR="$XDG_DATA_HOME/tolmera2/drive_c/TOLMERA"
}

# e2e_end: run as the script ends, passed or failed. A program it started and did not see end
# is killed: a tutor left stuck by a failed step would hold the test's output open and keep
# ctest waiting to its timeout.
e2e_end() {
    local left
    left=$(jobs -p)
    # Disowned first, so that the shell reports no "Killed" for them.
    disown -a
    [ -z "$left" ] || kill -KILL $left 2>/dev/null || true
    rm -rf "$E2E_TMP"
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

# windows_named NAME: prints the ids of the visible windows whose name matches NAME. xdotool
# dies of BadWindow when a window it lists is destroyed meanwhile; the list is then taken again.
windows_named() {
    local deadline=$((SECONDS + E2E_TIMEOUT)) errors
    # Standard output goes out as it is; standard error is kept to tell a window destroyed
    # while listed from no window matching (xdotool ends with status 1 for both).
    until { errors=$(xdotool search --onlyvisible --name "$1" 2>&1 >&3 3>&-); } 3>&1; do
        [[ "$errors" == *BadWindow* ]] || return 0
        [ "$SECONDS" -lt "$deadline" ] || { echo "windows named $1 cannot be listed" >&2; return 1; }
    done
}

# window_named NAME: prints the id of the first visible window whose name matches NAME.
window_named() {
    windows_named "$1" | head -1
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

# test_course BUILT: makes $course, the program of the build beside its help files and chapter
# 1: "Test Lesson" of two problems (keys B and C) and "Missing Lesson", whose file is missing.
test_course() {
    course="$E2E_TMP/course"
    mkdir -p "$course"
    cp "$1/tolmera2" "$1/TOLMERA2.HLP" "$1/TOLMERA.HLP" "$course/"
    printf 'Test Lesson\r\nMissing Lesson\r\n' >"$course/CHAPTER.1"
    {
        printf '15\r\nSECTION 1: Test\r\n'
        test_group 1 B
        test_group 2 C
    } >"$course/CHAPTER1.1T"
}

test_group() { # number, key
    printf 'INSTRUCTIONS  Instructions of problem %s\r\n' "$1"
    printf 'EXAMPLE  An example\r\nDETAIL  A detail\r\n'
    printf '\177 %s. The text of problem %s\r\n' "$1" "$1"
    printf 'A) one   B) two   C) three   D) four\r\n'
    printf 'WORKED  The solution of problem %s\r\n' "$1"
    printf '\200 %s\r\n' "$2"
}

# start_tutor: starts the program in $course, its standard error kept in $E2E_TMP/stderr, and
# waits for the main window.
start_tutor() {
    cd "$course"
    ./tolmera2 2>"$E2E_TMP/stderr" &
    pid=$!
    main=$(wait_window "Tolmera 2")
}

# Working a lesson. The scripts keep the program's id in $pid, the main window in $main and
# the problem window in $lesson.

# Without a window manager a window that closes leaves the focus nowhere: each step gives
# the focus to the window it types into, by way of the main window so that the program sees
# the focus arrive even when the X focus had already gone back there.
refocus() {
    focus "$main"
    focus "$1"
}

# untitled_window: prints the program's visible window without a caption (the feedback window
# or the lesson prompt), if one is shown.
untitled_window() {
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = tolmera2 ]; then
            echo "$w"
            return 0
        fi
    done
    return 1
}

# wait_untitled: waits for that window, focuses it and prints its id.
wait_untitled() {
    local w
    w=$(wait_output untitled_window) || { echo "no untitled window" >&2; return 1; }
    refocus "$w"
    echo "$w"
}

# answer KEY: presses the key in the problem window and closes the feedback window with Enter.
answer() {
    local feedback
    refocus "$lesson"
    xdotool key "$1"
    feedback=$(wait_untitled)
    xdotool key Return
    wait_gone "$feedback"
}

# leave [KEYS]: E&xit, then KEYS in the "Save Lesson?" prompt (none: no prompt is expected);
# waits until the window is closed.
leave() {
    local prompt
    refocus "$lesson"
    xdotool key alt+x
    if [ $# -gt 0 ]; then
        prompt=$(wait_untitled)
        xdotool key "$@"
        wait_gone "$prompt"
    fi
    wait_gone "$lesson"
}

# open_lesson SECTION [Escape]: opens that lesson of chapter 1 (Escape first leaves the section
# list that has the focus after a lesson). The main window handles the keys in their order.
open_lesson() {
    local section=$1
    shift
    refocus "$main"
    xdotool key "$@" Return $(printf 'Down %.0s' $(seq "$section")) Return
}

# under_openbox SCRIPT ARGS...: as under_xvfb, with openbox managing the windows (see
# openbox-session), as on a desktop of LXDE or LXQt.
under_openbox() {
    if [ -z "${E2E_UNDER_XVFB:-}" ]; then
        export E2E_UNDER_XVFB=1
        exec "$(dirname "${BASH_SOURCE[0]}")/openbox-session" bash "$@"
    fi
}

# Under a window manager the window manager gives the focus: a step asks it to activate the
# window it types into and waits until the window is active and has the X input focus.

# is_active WINDOW: whether the window manager has made the window active and the X server
# gives it the keys.
is_active() {
    [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ] &&
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# wait_active WINDOW: waits until the window is active, as the window manager made it.
wait_active() {
    wait_for is_active "$1" || { echo "window $1 is not the active window" >&2; return 1; }
}

# activate WINDOW: asks the window manager to activate the window and waits until it is.
activate() {
    xdotool windowactivate "$1" 2>/dev/null || true
    wait_active "$1"
}

# stacked_above UPPER LOWER: whether the window manager stacks UPPER above LOWER.
stacked_above() {
    local order upper lower i=0
    order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    for w in $order; do
        [ $((w)) -eq $(($1)) ] && upper=$i
        [ $((w)) -eq $(($2)) ] && lower=$i
        i=$((i + 1))
    done
    [ -n "${upper:-}" ] && [ -n "${lower:-}" ] && [ "$upper" -gt "$lower" ]
}
