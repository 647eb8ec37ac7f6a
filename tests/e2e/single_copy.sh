#!/usr/bin/env bash
# One copy of the tutor per data directory, under Xvfb with a window manager (openbox) when
# one is installed: a second start brings the open copy's main window, or its open lesson, to
# the front and ends with status 0; starts in a row each open their own copy; a lock file of
# another machine makes the tutor ask (No by default), a stale one of this machine is taken
# over without a word, and the lock file goes when the tutor ends, also by a signal; after a
# crash the next start opens and serves.
here=$(cd "$(dirname "$0")" && pwd)
course=$1
source "$here/lib.sh"
under_xvfb "$0" "$@"
e2e_setup

wm=
if command -v openbox >/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for wm_running || { echo "openbox did not start"; exit 1; }
fi

LOCK="$DATA_DIR/TOLMERA2.LCK"
MAIN='^Tolmera 2  $' # the main window's caption
BOX='^Tolmera 2$'    # the question's

front_window() {
    if [ -n "$wm" ]; then xdotool getactivewindow 2>/dev/null; else xdotool getwindowfocus; fi
}
is_front() { [ "$(front_window)" = "$1" ]; }
bring_to_front() {
    xdotool windowactivate "$1" 2>/dev/null || true
    is_front "$1"
}
main_windows() { windows_named "$MAIN" | wc -l; }

# second_start: a start while a copy is open; it must end by itself with status 0.
second_start() {
    local status=0
    timeout "$E2E_TIMEOUT" ./tolmera2 2>>"$E2E_TMP/stderr" || status=$?
    [ $status -eq 0 ] || { echo "the second start ended with $status"; cat "$E2E_TMP/stderr"; exit 1; }
}

# end_tutor PID WINDOW: F3 in the main window; the program ends and its lock file goes.
end_tutor() {
    focus "$2"
    xdotool key F3
    wait_exit "$1" || { echo "tutor did not end"; cat "$E2E_TMP/stderr"; exit 1; }
    [ ! -e "$LOCK" ] || { echo "the lock file stays after the end"; exit 1; }
}

cd "$course"

# The second start brings the first copy's main window back from the task bar.
./tolmera2 2>>"$E2E_TMP/stderr" &
first=$!
main=$(wait_window "$MAIN")
[ -s "$LOCK" ] || { echo "no lock file while the tutor is open"; exit 1; }
if [ -n "$wm" ]; then
    xdotool windowminimize "$main"
    wait_gone "$main"
fi
second_start
wait_for window_shown "$main" || { echo "the main window stays minimised"; exit 1; }
wait_for is_front "$main" || { echo "the main window is not brought to the front"; exit 1; }
[ "$(main_windows)" -eq 1 ] || { echo "$(main_windows) main windows"; exit 1; }

# With a lesson open, the lesson comes to the front, over another program's window.
focus "$main"
xdotool key Return Down Return
lesson=$(wait_window "^Section ")
if [ -n "$wm" ]; then
    xmessage -geometry 400x300+0+0 "another program" &
    other=$!
    other_window=$(wait_window "^xmessage$")
    # Openbox need not give a window that just opened the keys (it keeps them where keys came
    # last): the other program is brought to the front as a student would.
    wait_for bring_to_front "$other_window" || { echo "the other program is not in front"; exit 1; }
fi
second_start
wait_for is_front "$lesson" || { echo "the lesson is not brought to the front"; exit 1; }
[ "$(main_windows)" -eq 1 ] || { echo "$(main_windows) main windows"; exit 1; }
[ -z "$wm" ] || kill "$other"
kill -0 "$first" || { echo "the first copy ended"; exit 1; }
focus "$lesson"
xdotool key alt+x
wait_gone "$lesson"
end_tutor "$first" "$main"

# Starts in a row, each once the one before has gone from the screen, each open their own copy.
for run in 1 2 3 4 5; do
    ./tolmera2 2>>"$E2E_TMP/stderr" &
    pid=$!
    main=$(wait_window "$MAIN") || { echo "start $run shows no main window"; exit 1; }
    focus "$main"
    xdotool key F3
    wait_gone "$main"
done
wait_exit "$pid"
[ ! -e "$LOCK" ] || { echo "the lock file stays after the end"; exit 1; }

# A session that logs out ends the tutor with a signal; the lock file goes all the same.
for signal in TERM HUP; do
    ./tolmera2 2>>"$E2E_TMP/stderr" &
    pid=$!
    wait_window "$MAIN" >/dev/null
    [ -s "$LOCK" ] || { echo "no lock file while the tutor is open"; exit 1; }
    kill -s "$signal" "$pid"
    status=0
    wait_exit "$pid" || status=$?
    [ $status -gt 128 ] || { echo "SIG$signal: the tutor ended with $status"; exit 1; }
    [ ! -e "$LOCK" ] || { echo "the lock file stays after SIG$signal"; exit 1; }
done

# A copy that crashes leaves its lock file but nothing that answers: the next start opens
# without a question, takes the lock over and answers the start after it.
./tolmera2 2>>"$E2E_TMP/stderr" &
pid=$!
main=$(wait_window "$MAIN")
kill -s KILL "$pid"
wait_exit "$pid" || true
wait_gone "$main"
[ -s "$LOCK" ] || { echo "no lock file left by the crashed copy"; exit 1; }
./tolmera2 2>>"$E2E_TMP/stderr" &
pid=$!
main=$(wait_window "$MAIN")
[ -z "$(window_named "$BOX")" ] || { echo "a crashed copy's lock asked"; exit 1; }
[ "$(sed -n 2p "$LOCK" | tr -d '\r')" = "$pid" ] || { echo "the crashed copy's lock stays"; exit 1; }
second_start
[ "$(main_windows)" -eq 1 ] || { echo "$(main_windows) main windows after a crash"; exit 1; }
end_tutor "$pid" "$main"

# A lock file of another machine: the question, and Enter answers No.
machine=$(cat /etc/machine-id 2>/dev/null || echo -)
boot=$(cat /proc/sys/kernel/random/boot_id)
printf 'LAB-PC-7\r\n4242\r\n0123456789abcdef0123456789abcdef other-boot 99\r\n' >"$LOCK"
cp "$LOCK" "$E2E_TMP/foreign"
./tolmera2 2>>"$E2E_TMP/stderr" &
pid=$!
box=$(wait_window "$BOX")
[ "$(main_windows)" -eq 0 ] || { echo "the main window opened before the answer"; exit 1; }
focus "$box"
xdotool key Return
wait_exit "$pid" || { echo "No did not end the start with status 0"; exit 1; }
cmp -s "$LOCK" "$E2E_TMP/foreign" || { echo "No changed the other machine's lock"; exit 1; }

# Yes opens the tutor here as well; this copy holds the lock until it ends.
./tolmera2 2>>"$E2E_TMP/stderr" &
pid=$!
box=$(wait_window "$BOX")
focus "$box"
xdotool key y
main=$(wait_window "$MAIN")
[ "$(sed -n 2p "$LOCK" | tr -d '\r')" = "$pid" ] || { echo "the lock does not name this copy"; exit 1; }
end_tutor "$pid" "$main"

# A lock of this machine whose process has ended is taken over without a question.
true &
ended=$!
wait "$ended"
printf '%s\r\n%s\r\n%s %s 1\r\n' "$(hostname)" "$ended" "$machine" "$boot" >"$LOCK"
./tolmera2 2>>"$E2E_TMP/stderr" &
pid=$!
main=$(wait_window "$MAIN")
[ -z "$(window_named "$BOX")" ] || { echo "a stale lock asked"; exit 1; }
[ "$(sed -n 2p "$LOCK" | tr -d '\r')" = "$pid" ] || { echo "the stale lock was not taken over"; exit 1; }
end_tutor "$pid" "$main"

[ -z "$wm" ] || kill "$wm"
echo "second starts raised the open copy and ended with 0; starts in a row opened; another" \
    "machine's lock asked, No ended and Yes opened; a stale lock was taken over; signals took the lock along;" \
    "after a crash the next start opened and served"
