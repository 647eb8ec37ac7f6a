#!/usr/bin/env bash
# Works a two-problem lesson in the real tutor under Xvfb: a wrong and a right answer, a right
# answer on the last problem, E&xit with Yes to "Save Lesson?"; then opens the lesson again,
# resumes it at the saved problem and leaves it after one more answer without saving; then
# opens a lesson whose file is missing, answers and leaves it, and resumes the first lesson
# with "&Resume lesson". The save and resume files are compared byte by byte.
here=$(cd "$(dirname "$0")" && pwd)
built=$1
source "$here/lib.sh"
under_xvfb "$0" "$@"
e2e_setup

# The course: the program beside a one-lesson chapter and its help file.
test_course "$built"

blank_answers() { for _ in $(seq "$1"); do printf '\r\n'; done; }

start_tutor
open_lesson 1
lesson=$(wait_window "Section Test Lesson")
answer a
answer b
answer c
leave Return # Yes

{ printf ' 2  16  0 \r\nB\r\nC\r\n'; blank_answers 28; } >"$E2E_TMP/save"
{ printf ' 1  1  2  16  0 \r\nB\r\nC\r\n'; blank_answers 28; } >"$E2E_TMP/resume"
wait_file_bytes "$DATA_DIR/LESST21.1" "$E2E_TMP/save"
wait_file_bytes "$DATA_DIR/RESUMET2.DAT" "$E2E_TMP/resume"

# Again: "Resume Lesson?" Yes continues at problem 2 with the saved answers.
open_lesson 1 Escape
prompt=$(wait_untitled)
xdotool key Return # Yes to "Resume Lesson?"
wait_gone "$prompt"
lesson=$(wait_window "Section Test Lesson")
answer d
leave Tab Return # No
{ printf ' 1  1  2  16  0 \r\nB\r\nD\r\n'; blank_answers 28; } >"$E2E_TMP/resume"
# The save file would be written before the resume file: once the resume file holds the new
# answers, the save file must still hold the old ones.
wait_file_bytes "$DATA_DIR/RESUMET2.DAT" "$E2E_TMP/resume"
cmp -s "$DATA_DIR/LESST21.1" "$E2E_TMP/save" || { echo "LESST21.1 changed without Yes"; exit 1; }

# A lesson whose file is missing: the box, no problem, an answer that is taken, and leaving
# writes nothing, so the resume file still leads back to the lesson before.
open_lesson 2 Escape
box=$(wait_window "Load Problems Error")
refocus "$box"
xdotool key Return
wait_gone "$box"
lesson=$(wait_window "Section Missing Lesson")
answer a
leave
cmp -s "$DATA_DIR/RESUMET2.DAT" "$E2E_TMP/resume" || { echo "RESUMET2.DAT changed"; exit 1; }
cmp -s "$DATA_DIR/LESST21.1" "$E2E_TMP/save" || { echo "LESST21.1 changed"; exit 1; }
[ ! -e "$DATA_DIR/LESST21.2" ] || { echo "LESST21.2 written"; exit 1; }

# "&Resume lesson" opens the first lesson at its problem 2: C answers that problem.
refocus "$main"
xdotool key alt+o r
lesson=$(wait_window "Section Test Lesson")
answer c
leave Tab Return # No
{ printf ' 1  1  2  16  0 \r\nB\r\nC\r\n'; blank_answers 28; } >"$E2E_TMP/resume"
wait_file_bytes "$DATA_DIR/RESUMET2.DAT" "$E2E_TMP/resume"

focus "$main"
xdotool key F3
wait_exit $pid || { echo "tutor did not end"; cat "$E2E_TMP/stderr"; exit 1; }
echo "lesson worked, saved, resumed at its saved problem, left without saving; a missing" \
    "lesson wrote nothing and the lesson before resumed"
