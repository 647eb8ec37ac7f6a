#!/usr/bin/env bash
# Starts the real tutor under Xvfb, opens a chapter, ends the program with F3 and checks that
# the sound setting was written.
here=$(cd "$(dirname "$0")" && pwd)
course=$1
source "$here/lib.sh"
under_xvfb "$0" "$@"
e2e_setup

cd "$course"
./tolmera2 2>"$E2E_TMP/stderr" &
pid=$!
win=$(wait_window "Tolmera 2")
focus "$win"
# The program handles the keys in the order they were sent, so F3 comes after the chapter.
xdotool key Down Down Return Escape F3
wait_exit $pid || { echo "tutor ended with $?"; cat "$E2E_TMP/stderr"; exit 1; }
printf -- '-1 \r\n' >"$E2E_TMP/sound"
wait_file_bytes "$DATA_DIR/T2SOUND.DAT" "$E2E_TMP/sound"
echo "main window opened, a chapter opened, F3 ended the program, setting saved"
