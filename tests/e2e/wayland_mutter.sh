#!/usr/bin/env bash
# The tutor on GNOME's compositor (mutter, nested in Xvfb; see mutter-session). With XWayland at
# hand the tutor runs through it. Natively (no X server for it): a wrong answer, a click on the
# main window, and B still answers the lesson; the Examples panel stays above the lesson when
# the lesson is clicked and still takes the keys; the lesson's minimise and maximise boxes, which
# its frame does not give, do nothing; the lesson's close box asks "Save Lesson?" as E&xit does, and the
# lesson is left and saved. Nothing is printed on standard error.
here=$(cd "$(dirname "$0")" && pwd)
built=$1
source "$here/lib.sh"
source "$here/wayland_lib.sh"
if [ -z "${MUTTER_WINDOW:-}" ]; then
    exec "$here/mutter-session" bash "$0" "$@"
fi
e2e_setup
test_course "$built"
cd "$course"

# Where the pointer rests between steps: the last pixel of the main window, which no other
# window reaches and where all but a pixel of the pointer lies off the screen.
rest_pointer() { xdotool mousemove 1259 979; }

# --- With XWayland: the tutor runs through it, a window that mutter manages as an X window.
DISPLAY=$XWAYLAND_DISPLAY XAUTHORITY=$XWAYLAND_AUTHORITY ./tolmera2 2>"$E2E_TMP/stderr" &
pid=$!
wait_window_line '^frame\|Tolmera 2  \|active'
[ "$(platform_of $pid)" = xcb ] || { echo "with XWayland the tutor runs on $(platform_of $pid)"; exit 1; }
x_window() { DISPLAY=$XWAYLAND_DISPLAY XAUTHORITY=$XWAYLAND_AUTHORITY window_named "Tolmera 2"; }
wait_output x_window >/dev/null || { echo "no X window of the tutor on XWayland"; exit 1; }
# Maximised by mutter as the window manager of XWayland: its blue reaches the screen's corner.
rest_pointer
wait_for screen_pixel_is 1200 900 0000FF || { echo "the main window does not cover the screen"; exit 1; }
keep_screen mutter-xwayland
xdotool key F3
wait_exit $pid || { echo "tutor did not end"; cat "$E2E_TMP/stderr"; exit 1; }

# --- Natively: no X server for the tutor.
env -u DISPLAY ./tolmera2 2>"$E2E_TMP/stderr" &
pid=$!
wait_active_named 'Tolmera 2  '
[ "$(platform_of $pid)" = wayland ] || { echo "natively the tutor runs on $(platform_of $pid)"; exit 1; }
rest_pointer
settled_screen "$E2E_TMP/main.png"

xdotool key Return Down Return
wait_active_named 'Section Test Lesson'
settled_screen "$E2E_TMP/lesson.png"
# The lesson's frame, title bar included, is what changed below the main window's title bar
# and short of the pointer: its top, right and bottom edges (the main window's lists, greyed
# as it goes inactive, reach further left). Its boxes lie in Qt's title bar: 18 pixels wide, 5 apart, the close box 8
# from the frame's right edge.
read -r left top width height < <(changed_box "$E2E_TMP/main.png" "$E2E_TMP/lesson.png" 1250 940 0 30)
right=$((left + width - 1)) bottom=$((top + height - 1))
[ "$width" -gt 300 ] && [ "$height" -gt 200 ] || { echo "no lesson frame: $width x $height"; exit 1; }
box_y=$((top + 15))
close_x=$((right - 16))
maximize_x=$((close_x - 23))
minimize_x=$((maximize_x - 23))

# answer KEY: a right answer in the lesson, then OK in the feedback window.
answer() {
    xdotool key "$1"
    wait_window_line '^alert\|Right answer\|active'
    xdotool key Return
    wait_active_named 'Section Test Lesson'
}

xdotool key a # wrong
wait_window_line '^alert\|Wrong answer\|active'
keep_screen mutter-feedback
xdotool key Return
wait_active_named 'Section Test Lesson'
# A click on the main window leaves the keys with the lesson.
xdotool mousemove 1259 979 click 1
answer b # right: problem 2
rest_pointer

# Examples over the lesson: a click on the lesson where the panel does not cover it changes
# nothing on the screen, and the panel's own key still closes it.
settled_screen "$E2E_TMP/lesson.png"
xdotool key alt+e
wait_active_named Examples
settled_screen "$E2E_TMP/panel.png"
keep_screen mutter-panel
uncovered() { # X Y: whether the panel leaves that point of the lesson as it was
    [ "$(convert "$E2E_TMP/lesson.png" -crop "1x1+$1+$2" txt:- | tail -1)" = \
        "$(convert "$E2E_TMP/panel.png" -crop "1x1+$1+$2" txt:- | tail -1)" ]
}
click_x=$((right - 20)) click_y=$((bottom - 20))
uncovered $click_x $click_y || { echo "the panel covers the lesson's lower right corner"; exit 1; }
xdotool mousemove $click_x $click_y click 1
rest_pointer
wait_screen "$E2E_TMP/panel.png"
xdotool key alt+e
wait_no_window_line '\|Examples\|'
wait_active_named 'Section Test Lesson'

# The boxes the lesson's frame does not give.
settled_screen "$E2E_TMP/lesson.png"
xdotool mousemove $minimize_x $box_y click 1 mousemove $maximize_x $box_y click 1
rest_pointer
wait_screen "$E2E_TMP/lesson.png"

answer c # right

# The close box asks as E&xit does; Yes saves.
xdotool mousemove $close_x $box_y click 1
rest_pointer
wait_window_line '^dialog\|Save Lesson\?\|active'
keep_screen mutter-save-lesson
xdotool key Return
wait_no_window_line '\|Section Test Lesson\|'
blank_answers() { for _ in $(seq "$1"); do printf '\r\n'; done; }
{ printf ' 2  16  0 \r\nB\r\nC\r\n'; blank_answers 28; } >"$E2E_TMP/save"
wait_file_bytes "$DATA_DIR/LESST21.1" "$E2E_TMP/save"

wait_active_named 'Tolmera 2  '
xdotool key F3
wait_exit $pid || { echo "tutor did not end"; cat "$E2E_TMP/stderr"; exit 1; }
# Standard error as a session log would keep it; a machine without a sound server adds its one
# line.
if grep -v '^PulseAudioService: pa_context_connect() failed$' "$E2E_TMP/stderr"; then
    echo "the tutor printed the lines above on standard error"
    exit 1
fi
echo "mutter: XWayland chosen; natively the keys stay with the lesson and its panel, the boxes" \
    "its frame lacks do nothing, the close box asks \"Save Lesson?\""
