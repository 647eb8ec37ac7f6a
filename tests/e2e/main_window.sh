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
xdotool key Down Down Return
sleep 0.5
xdotool key Escape
xdotool key F3
wait_exit $pid
status=$?
[ $status -eq 0 ] || { echo "tutor ended with $status"; cat "$E2E_TMP/stderr"; exit 1; }
expected=$(printf -- '-1 \r\n' | od -c)
actual=$(od -c "$DATA_DIR/T2SOUND.DAT")
[ "$expected" = "$actual" ] || { echo "sound setting: $actual"; exit 1; }
echo "main window opened, chapter shown, F3 ended the program, setting saved"
