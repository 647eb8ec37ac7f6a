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
    screen "$E2E_TMP/now.png" &&
        awk -v n="$(differing_pixels "$E2E_TMP/now.png" "$1")" 'BEGIN { exit !(n + 0 <= 30) }'
}

# wait_screen FILE: waits until the screen shows what FILE shows.
wait_screen() {
    wait_for screen_is "$1" && return 0
    echo "the screen differs from $(basename "$1") in $(differing_pixels "$E2E_TMP/now.png" "$1") pixels" >&2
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
    echo "$((BASH_REMATCH[3] - 1 + $5)) $((BASH_REMATCH[4] - 1 + $6)) ${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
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
