#!/usr/bin/env bash
# The tutor on GNOME's compositor (mutter, nested in Xvfb; see mutter-session). With XWayland at
# hand the tutor runs through it. Natively (no X server for it): a wrong answer, a click on the
# main window, and B still answers the lesson; the Examples panel stays above the lesson when
# the lesson is clicked and still takes the keys; the lesson's minimise and maximise boxes, which
# its frame does not give, do nothing; its close box asks "Save Lesson?" as E&xit does, and the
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
open_native_lesson
keys_stay_after_click mutter-feedback
panel_stays_on_top mutter-panel

# The boxes the lesson's frame does not give, in Qt's title bar: 18 pixels wide, 5 apart, the
# close box 8 from the frame's right edge.
box_y=$((top + 15)) close_x=$((right - 16))
settled_screen "$E2E_TMP/lesson.png"
xdotool mousemove $((close_x - 46)) $box_y click 1 mousemove $((close_x - 23)) $box_y click 1
rest_pointer
wait_screen "$E2E_TMP/lesson.png"

# The close box asks as E&xit does.
answer_right c
xdotool mousemove $close_x $box_y click 1
rest_pointer
saved_as_asked mutter-save-lesson

wait_active_named 'Tolmera 2  '
xdotool key F3
wait_exit $pid || { echo "tutor did not end"; cat "$E2E_TMP/stderr"; exit 1; }
quiet_stderr
echo "mutter: XWayland chosen; natively the keys stay with the lesson and its panel, the boxes" \
    "its frame lacks do nothing, the close box asks \"Save Lesson?\""
