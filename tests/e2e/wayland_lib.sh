# Helpers for the runs of the tutor natively on Wayland, where no X server knows its windows:
# the windows as the AT-SPI bus shows them, and the compositor's output as the Xvfb server it
# is nested in shows it. Sourced after lib.sh.

atspi() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_windows.py" "$@"
}

# window_line PATTERN: whether a window of the tutor matches the extended regular expression,
# on its line role|name|states|texts.
window_line() {
    atspi 2>/dev/null | grep -Eq "$1"
}

# wait_window_line PATTERN: waits until a window matches.
wait_window_line() {
    wait_for window_line "$1" && return 0
    echo "no window matches $1; the tutor's windows:" >&2
    atspi >&2 || true
    return 1
}

no_window_line() {
    ! window_line "$1"
}

# wait_no_window_line PATTERN: waits until no window matches.
wait_no_window_line() {
    wait_for no_window_line "$1" && return 0
    echo "a window still matches $1:" >&2
    atspi >&2 || true
    return 1
}

# wait_active_named NAME: waits until the window of that whole name is the active one.
wait_active_named() {
    wait_window_line "^[a-z ]+\|$1\|active"
}

# screen FILE: the Xvfb screen, the compositor's output on it, as a PNG file.
screen() {
    import -window root "$1"
}

# differing_pixels A B: how many pixels differ between two screens by more than a compositor's
# rounding: mutter blends a window whose opaque region Qt has made small (the mask of a window
# that takes no input), which moves its colours by a step.
differing_pixels() {
    compare -fuzz 3% -metric AE "$1" "$2" null: 2>&1 || true
}

# screen_is FILE: whether the screen now shows what FILE shows. A few pixels may differ: Qt's
# title bars round their corners, and the compositor blends those pixels anew on some repaints
# (a window raised over another or gone changes thousands).
screen_is() {
    screen "$E2E_TMP/now.png" && same_screens "$E2E_TMP/now.png" "$1"
}

# same_screens A B: whether two screens show the same, as screen_is has it.
same_screens() {
    awk -v n="$(differing_pixels "$1" "$2")" 'BEGIN { exit !(n + 0 <= 30) }'
}

# part_same A B GEOMETRY: whether that part (WxH+X+Y) of two screens shows the same, as
# screen_is has it.
part_same() {
    convert "$1" -crop "$3" +repage "$E2E_TMP/part-a.png" &&
        convert "$2" -crop "$3" +repage "$E2E_TMP/part-b.png" &&
        same_screens "$E2E_TMP/part-a.png" "$E2E_TMP/part-b.png"
}

# part_is FILE GEOMETRY: whether that part of the screen now shows what it shows in FILE.
part_is() {
    screen "$E2E_TMP/now.png" && part_same "$E2E_TMP/now.png" "$1" "$2"
}

# wait_screen FILE: waits until the screen shows what FILE shows.
wait_screen() {
    wait_for screen_is "$1" && return 0
    echo "the screen differs from $(basename "$1")" \
        "in $(differing_pixels "$E2E_TMP/now.png" "$1") pixels" >&2
    if [ -n "${TOLMERA_SHOTS:-}" ]; then
        mkdir -p "$TOLMERA_SHOTS"
        cp "$1" "$TOLMERA_SHOTS/expected-$(basename "$1")"
        cp "$E2E_TMP/now.png" "$TOLMERA_SHOTS/differing-$(basename "$1")"
    fi
    return 1
}

# screen_pixel_is X Y RRGGBB: whether that point of the screen now has that colour.
screen_pixel_is() {
    screen "$E2E_TMP/now.png" &&
        [ "$(convert "$E2E_TMP/now.png" -crop "1x1+$1+$2" -format '%[hex:p{0,0}]' info:)" = "$3" ]
}

# settled_screen FILE: the screen as FILE, once two shots in a row show the same.
settled_screen() {
    local deadline=$((SECONDS + E2E_TIMEOUT))
    screen "$1"
    until screen_is "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || { echo "the screen does not settle" >&2; return 1; }
        cp "$E2E_TMP/now.png" "$1"
    done
}

# changed_box A B WIDTH HEIGHT X Y: the box, as "X Y WIDTH HEIGHT", of the pixels that differ
# between two screens within the given part of them. A black border of one pixel gives the
# trim its background.
changed_box() {
    local box
    box=$(convert "$1" "$2" -compose difference -composite -crop "${3}x${4}+${5}+${6}" \
        +repage -threshold 3% -bordercolor black -border 1 -format '%@' info:)
    [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
    echo "$((BASH_REMATCH[3] - 1 + $5)) $((BASH_REMATCH[4] - 1 + $6))" \
        "${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
}

# keep_screen NAME: keeps the screen as NAME.png in the directory TOLMERA_SHOTS names, if set.
keep_screen() {
    [ -n "${TOLMERA_SHOTS:-}" ] || return 0
    mkdir -p "$TOLMERA_SHOTS"
    screen "$TOLMERA_SHOTS/$1.png"
}

# platform_of PID: the display platform the process loaded, "xcb" or "wayland".
platform_of() {
    if grep -q 'libqxcb\.so' "/proc/$1/maps" 2>/dev/null; then
        echo xcb
    elif grep -q 'libqwayland-generic\.so' "/proc/$1/maps" 2>/dev/null; then
        echo wayland
    fi
}

# Working a lesson natively (the course of test_course). The scripts keep the tutor's process
# in $pid and start it with its main window active.

# Where the pointer rests between steps: the last pixel of the main window, which no other
# window reaches and where all but a pixel of the pointer lies off the screen.
rest_pointer() { xdotool mousemove 1259 979; }

# The part of the screen where a window opened over the main window is looked for: clear of the
# main window's title bar and of the borders a compositor draws around it, whose colours change
# with the focus, and of the resting pointer.
inner_screen="1236 900 12 30"

# open_native_lesson: opens "Test Lesson" from the main window and finds its frame on the
# screen, title bar included: what changed in the inner part of the screen. Its top, right and
# bottom edges go to $top, $right and $bottom (the main window's lists, greyed as it goes
# inactive, reach further left).
open_native_lesson() {
    local left width height
    rest_pointer
    settled_screen "$E2E_TMP/main.png"
    xdotool key Return Down Return
    wait_active_named 'Section Test Lesson'
    settled_screen "$E2E_TMP/lesson.png"
    read -r left top width height < <(
        changed_box "$E2E_TMP/main.png" "$E2E_TMP/lesson.png" $inner_screen)
    right=$((left + width - 1)) bottom=$((top + height - 1))
    [ "$width" -gt 300 ] && [ "$height" -gt 200 ] ||
        { echo "no lesson frame: $width x $height"; return 1; }
}

# answer_right KEY: a right answer in the lesson, then OK in the feedback window.
answer_right() {
    xdotool key "$1"
    wait_window_line '^alert\|Right answer\|active'
    xdotool key Return
    wait_active_named 'Section Test Lesson'
}

# keys_stay_after_click SHOT: on problem 1, a wrong answer (its feedback window kept as SHOT),
# a click on the main window, and B still answers the lesson.
keys_stay_after_click() {
    xdotool key a
    wait_window_line '^alert\|Wrong answer\|active'
    keep_screen "$1"
    xdotool key Return
    wait_active_named 'Section Test Lesson'
    xdotool mousemove 1259 979 click 1
    answer_right b
}

# panel_stays_on_top SHOT: Examples over the lesson (kept as SHOT); after a click on the lesson
# where the panel does not cover it, the panel is the active window again, is still drawn over
# the lesson and its own key closes it. Drawn over: the middle of what the panel changed on the
# screen, a part of the panel's own text area, shows still what it showed (a compositor may
# change the colours of title bars and borders with the focus).
panel_stays_on_top() {
    local x=$((right - 20)) y=$((bottom - 20)) middle
    rest_pointer
    settled_screen "$E2E_TMP/lesson.png"
    xdotool key alt+e
    wait_active_named Examples
    # On a loaded machine the screen can hold still for two shots while the panel is framed but
    # not yet drawn: the shot is taken again until the panel's own drawing is in it.
    wait_for panel_drawn_over "$E2E_TMP/lesson.png" ||
        { echo "the panel does not lie over the middle of what it changed"; return 1; }
    keep_screen "$1"
    part_same "$E2E_TMP/lesson.png" "$E2E_TMP/panel.png" "1x1+$x+$y" ||
        { echo "the panel covers the lesson's lower right corner"; return 1; }
    xdotool mousemove $x $y click 1
    rest_pointer
    # The pointer gone from where it clicked: the compositor has handled the click.
    wait_for part_is "$E2E_TMP/panel.png" "24x24+$x+$y"
    wait_active_named Examples
    settled_screen "$E2E_TMP/clicked.png"
    part_same "$E2E_TMP/clicked.png" "$E2E_TMP/panel.png" "$middle" ||
        { echo "the lesson came over the panel"; return 1; }
    xdotool key alt+e
    wait_no_window_line '\|Examples\|'
    wait_active_named 'Section Test Lesson'
}

# panel_drawn_over LESSON: takes the settled screen as panel.png and whether the middle of what
# changed from the screen LESSON, the part $middle names, shows something else now.
panel_drawn_over() {
    local bx by bw bh
    settled_screen "$E2E_TMP/panel.png" || return 1
    read -r bx by bw bh < <(changed_box "$1" "$E2E_TMP/panel.png" $inner_screen) || return 1
    middle="100x20+$((bx + bw / 2 - 50))+$((by + bh / 2 - 10))"
    ! part_same "$1" "$E2E_TMP/panel.png" "$middle"
}

# saved_as_asked SHOT: "Save Lesson?" is asked (kept as SHOT); Yes leaves the lesson and saves
# the answers B and C at problem 2.
saved_as_asked() {
    wait_window_line '^dialog\|Save Lesson\?\|active'
    keep_screen "$1"
    xdotool key Return
    wait_no_window_line '\|Section Test Lesson\|'
    { printf ' 2  16  0 \r\nB\r\nC\r\n'; for _ in $(seq 28); do printf '\r\n'; done; } >"$E2E_TMP/save"
    wait_file_bytes "$DATA_DIR/LESST21.1" "$E2E_TMP/save"
}

# quiet_stderr: whether the tutor printed nothing on standard error that a session log would
# keep; on a machine without a sound server, Qt Multimedia adds its one line once a video has
# opened (the sound effects print nothing).
quiet_stderr() {
    if grep -v '^PulseAudioService: pa_context_connect() failed$' "$E2E_TMP/stderr"; then
        echo "the tutor printed the lines above on standard error"
        return 1
    fi
}
