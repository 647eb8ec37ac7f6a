#!/usr/bin/env bash
# The real tutor on a desktop with openbox: the main window maximised and restored to its own
# place and size; help from a lesson in front of it with the keyboard, which goes back to the
# lesson when help closes, and help still open when the lesson closes first; F1 in a panel
# and in the main window; one solution video window after a second Answer; F3 in the about box and the solution video window leaving the
# program running; Escape closing the windows a student closes with a button; the whole title
# of a message box; and the main window's close box ending the program. With E2E_SHOTS set to a directory, screenshots are saved there.
here=$(cd "$(dirname "$0")" && pwd)
built=$1
source "$here/lib.sh"
under_openbox "$0" "$@"
e2e_setup

# The test course, with the videos of chapter 1 beside it.
test_course "$built"
cp "$built/App1.avi" "$built/AppA1.avi" "$course/"

fail() {
    echo "$*"
    cat "$E2E_TMP/stderr"
    exit 1
}

shot() {
    [ -n "${E2E_SHOTS:-}" ] && import -window root "$E2E_SHOTS/$1.png"
    return 0
}

# geometry WINDOW: the window's frame left and top, and its inside width and height.
geometry() {
    local x y w h extents
    eval "$(xwininfo -id "$1" | sed -n 's/.*Absolute upper-left X: *\(-*[0-9]*\)/x=\1/p
        s/.*Absolute upper-left Y: *\(-*[0-9]*\)/y=\1/p; s/^ *Width: \([0-9]*\)/w=\1/p
        s/^ *Height: \([0-9]*\)/h=\1/p')"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    set -- $extents
    echo "$((x - $1)) $((y - $3)) $w $h"
}

maximised() { xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_MAXIMIZED_HORZ'; }
restored_at() { [ "$(geometry "$1")" = "$2" ]; }
title_of() { xdotool getwindowname "$1" 2>/dev/null; }
titled() { [[ "$(title_of "$1")" == $2 ]]; }

# activate_lesson: opens the test lesson of chapter 1 from the main window, which the window
# manager activates.
activate_lesson() {
    activate "$main"
    xdotool key Escape Return Down Return
    lesson=$(wait_window '^Section Test Lesson$') || fail "the lesson did not open"
    wait_active "$lesson"
}

# answer_active KEY: the key in the lesson the window manager activates, then Enter in the
# feedback window.
answer_active() {
    local feedback
    activate "$lesson"
    xdotool key "$1"
    feedback=$(wait_output untitled_window) || fail "no feedback window"
    wait_active "$feedback"
    xdotool key Return
    wait_gone "$feedback"
}

# help_in_front_of WINDOW: waits for the help window in front of WINDOW, with the keys.
help_in_front_of() {
    help=$(wait_window '^Tolmera 2 Help') || fail "no help window"
    wait_active "$help" || fail "help does not have the keyboard"
    wait_for stacked_above "$help" "$1" || fail "help is not in front of window $1"
}

start_tutor
wait_for maximised "$main" || fail "the main window is not maximised"
# Restored, the main window stands at the top left at its own size (8895 x 5880 twips outside,
# at 96 dots per inch 585 x 362 pixels inside).
wmctrl -i -r "$main" -b remove,maximized_vert,maximized_horz
wait_for restored_at "$main" "0 0 585 362" || fail "restored to $(geometry "$main")"
wmctrl -i -r "$main" -b add,maximized_vert,maximized_horz
wait_for maximised "$main"

# Help from the lesson's menu: in front, with the keys; Page Down, then Tab and Enter follow the
# first link; closed by the window manager, it gives the keys back to the lesson.
activate_lesson
xdotool key alt+h
help_in_front_of "$lesson"
shot help-over-lesson
xdotool key Next ctrl+Home Tab Return
wait_for titled "$help" 'Tolmera 2 Help' || fail "help did not follow its link: $(title_of "$help")"
wmctrl -i -c "$help"
wait_gone "$help"
wait_active "$lesson" || fail "the lesson did not get the keyboard back"
answer_active b

# F1 in a panel opens help in front of the panel; Escape then closes the panel.
xdotool key alt+e
panel=$(wait_window '^Examples$') || fail "no Examples panel"
wait_active "$panel"
xdotool key F1
help_in_front_of "$panel"
wmctrl -i -c "$help"
wait_gone "$help"
wait_active "$panel" || fail "the panel did not get the keyboard back"
xdotool key Escape
wait_gone "$panel"

# Help stays open when the lesson closes first. Leaving asks "Save Lesson?"; Yes meets a data
# directory where the save file cannot be written, and the box says so with its whole title.
activate "$lesson"
xdotool key alt+h
help_in_front_of "$lesson"
mkdir "$DATA_DIR/LESST21.1"
activate "$lesson"
xdotool key alt+x
prompt=$(wait_output untitled_window) || fail "no prompt"
wait_active "$prompt"
xdotool key Return
box=$(wait_window '^Save Lesson Error$') || fail "no message box"
wait_active "$box"
shot save-lesson-error
xdotool key Return
wait_gone "$lesson"
# Help leaves the lesson for a place of its own, where the window manager shows it again.
wait_for window_shown "$help" || fail "help closed with the lesson"
wmctrl -i -c "$help"
wait_gone "$help"

# F1 in the main window: the help file's contents.
activate "$main"
xdotool key F1
help=$(wait_window '^Tolmera 2 Help - Help Topics$') || fail "F1 opened no help"
wait_active "$help"
wmctrl -i -c "$help"
wait_gone "$help"

# F3 in the about box and in the solution video window leaves the program running; Escape
# closes them.
f3_then_escape() { # WINDOW, NAME
    activate "$1"
    xdotool key F3 Escape
    # Keys come in their order: once Escape has closed the window, F3 has been handled.
    wait_gone "$1"
    kill -0 "$pid" || fail "F3 in the $2 ended the program"
}
activate "$main"
xdotool key alt+h b
about=$(wait_window '^About Tolmera 2$') || fail "no about box"
f3_then_escape "$about" "about box"

# "Answer" in the application problem, twice: the second leaves one solution window.
solution_windows() { windows_named '^Application Problem Solution$' | wc -l; }
answer_problem_video() {
    local problem
    activate "$main" || fail "the main window is not active"
    xdotool key Escape Return End Return # the application problem, the chapter's last entry
    problem=$(wait_window '^Application Problem$') || fail "the application problem did not open"
    wait_active "$problem" || fail "the application problem does not have the keyboard"
    xdotool key Tab space # from Exit to Answer
}
answer_problem_video
first=$(wait_window '^Application Problem Solution$') || fail "Answer opened no solution window"
answer_problem_video
wait_gone "$first" || fail "the first solution window stays"
second=$(wait_window '^Application Problem Solution$') || fail "no second solution window"
[ "$(solution_windows)" -eq 1 ] || fail "$(solution_windows) solution windows"
f3_then_escape "$second" "solution video window"

# The main window's close box ends the program, as "&Exit" does.
wmctrl -i -c "$main"
wait_exit "$pid" || fail "closing the main window did not end the program"
echo "main window restored to its own size; help in front of the lesson and a panel with the" \
    "keyboard, back to them when it closed, open after the lesson; F1, F3 and Escape as" \
    "their windows give them; the message box's whole title"
