#!/usr/bin/env bash
# Progress and review in the real tutor under Xvfb, read as a screen reader reads them: a lesson
# worked with one problem missed on its first try, "My &progress" whose rows are read through
# AT-SPI, "&Review now" bringing the missed problem back in the problem window, and the save
# and resume files left byte for byte while the progress file moves the problem up a box.
here=$(cd "$(dirname "$0")" && pwd)
built=$1
source "$here/lib.sh"
under_xvfb "$0" "$@"
# Its own session bus, on which the accessibility bus is started before the program.
if [ -z "${E2E_UNDER_DBUS:-}" ]; then
    export E2E_UNDER_DBUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
e2e_setup
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
test_course "$built"

# read_window WINDOW TEXT...: waits until a screen reader is given every TEXT in the window.
read_window() {
    /usr/bin/python3 "$here/atspi_names.py" tolmera2 "$@" >"$E2E_TMP/read" 2>&1 && return 0
    cat "$E2E_TMP/read" >&2
    return 1
}

progress_holds() { # PATTERN
    [ -f "$DATA_DIR/PROGRT2.DAT" ] && grep -q "$1" "$DATA_DIR/PROGRT2.DAT"
}

start_tutor
open_lesson 1
lesson=$(wait_window "Section Test Lesson")
answer a # problem 1 (key B) missed first
answer b
leave Tab Return # No to "Save Lesson?"
wait_for progress_holds '^1 1 1 [0-9a-f]\{8\} W 1 ' ||
    { echo "the missed problem is not in box 1"; cat "$DATA_DIR/PROGRT2.DAT"; exit 1; }
cp "$DATA_DIR/RESUMET2.DAT" "$E2E_TMP/resume"

refocus "$main"
xdotool key alt+o p
progress=$(wait_window "My Progress")
read_window "My Progress" 60 "1  Nouns" "Test Lesson" "1 of 2" "50% done, 0% right" \
    "1 of 2 answered, 0 right on the first try, 1 due for review today" \
    "1 problem waits for review today." "Review now" ||
    { echo "the progress window's rows are not read"; exit 1; }

# The review: the missed problem under its lesson's caption; the right answer stays on it
# (it is the only one), leaving asks nothing, and the review's score follows.
refocus "$progress"
xdotool key alt+r
lesson=$(wait_window "Review: Test Lesson")
answer b
refocus "$lesson"
xdotool key alt+x
wait_gone "$lesson"
score=$(wait_window "Score")
refocus "$score"
xdotool key Return
wait_gone "$score"
wait_for progress_holds '^1 1 1 [0-9a-f]\{8\} W 2 ' ||
    { echo "the reviewed problem is not in box 2"; cat "$DATA_DIR/PROGRT2.DAT"; exit 1; }
cmp -s "$DATA_DIR/RESUMET2.DAT" "$E2E_TMP/resume" || { echo "RESUMET2.DAT changed"; exit 1; }
[ ! -e "$DATA_DIR/LESST21.1" ] || { echo "the review wrote LESST21.1"; exit 1; }
read_window "My Progress" 60 \
    "1 of 2 answered, 0 right on the first try, 0 due for review today" \
    "No problem waits for review today." ||
    { echo "the progress window did not show the review"; exit 1; }

refocus "$progress"
xdotool key Escape
wait_gone "$progress"
focus "$main"
xdotool key F3
wait_exit $pid || { echo "tutor did not end"; cat "$E2E_TMP/stderr"; exit 1; }
echo "a missed problem went into the review, its row was read through AT-SPI, the review" \
    "brought it back and moved it up a box, and the save and resume files stayed as they were"
