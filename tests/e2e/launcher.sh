#!/bin/sh
# End-to-end runs of the real launcher binary on temporary drives, with no display: a stand-in
# SETUP.EXE records its arguments and working directory, and error boxes arrive on stderr.
# Usage: launcher.sh <built launcher binary>
set -u
built=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/launcher-e2e-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A fresh pair of drives: C: with its Windows directory, D: the disc with the launcher in $1.
fresh() {
    rm -rf "$tmp/c" "$tmp/d" "$tmp/record" "$tmp/wrong"
    mkdir -p "$tmp/c/WINDOWS" "$tmp/d/$1"
    cp "$built" "$tmp/d/$1/LAUNCHER"
    disc="$tmp/d/$1"
}

standin() { # standin <host file> <record file>
    printf '#!/bin/sh\n{ echo "$#"; for a in "$@"; do echo "[$a]"; done; pwd; } > "%s.part" && mv "%s.part" "%s"\n' \
        "$2" "$2" "$2" >"$1"
    chmod +x "$1"
}

run() { # runs the launcher of $disc, stderr to $tmp/err, exit code to $code
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u TOLMERA_WINDIR \
        TOLMERA_DRIVE_C="$tmp/c" TOLMERA_DRIVE_D="$tmp/d" "$disc/LAUNCHER" ignored arguments \
        2>"$tmp/err" </dev/null
    code=$?
}

wait_record() { # waits up to 5 s for $tmp/record
    i=0
    while [ ! -f "$tmp/record" ] && [ $i -lt 50 ]; do
        sleep 0.1
        i=$((i + 1))
    done
}

expect_started() { # expect_started <case> <directory setup should run in>
    wait_record
    expected=$(printf '1\n[AUTOPLAY]\n%s' "$2")
    [ "$code" -eq 0 ] || fail "$1: exit code $code"
    [ -s "$tmp/err" ] && fail "$1: unexpected stderr: $(cat "$tmp/err")"
    if [ ! -f "$tmp/record" ]; then
        fail "$1: setup was not started"
    elif [ "$(cat "$tmp/record")" != "$expected" ]; then
        fail "$1: setup recorded '$(cat "$tmp/record")', expected '$expected'"
    fi
}

expect_not_started() { # expect_not_started <case> <expected exit code> <expected stderr or "">
    sleep 0.3
    [ -f "$tmp/record" ] && fail "$1: setup was started"
    [ "$code" -eq "$2" ] || fail "$1: exit code $code, expected $2"
    [ "$(cat "$tmp/err")" = "$3" ] || fail "$1: stderr '$(cat "$tmp/err")', expected '$3'"
}

ini() { printf '[Kestraven]\r\n58314-6=%s\r\n' "$1" >"$tmp/c/WINDOWS/KES_LOG_.INI"; }

# No installation record: setup starts from the launcher's own directory, whose name has blanks;
# the file "MY" beside it, named like the directory's first word, is never started.
fresh "MY CD"
standin "$disc/SETUP.EXE" "$tmp/record"
standin "$tmp/d/MY" "$tmp/wrong"
run
expect_started "no INI file" "$disc"
[ -f "$tmp/wrong" ] && fail "no INI file: the program D:\\MY was started"

# A record naming a directory without the marker: setup starts (found without regard to case).
fresh CD
standin "$disc/setup.exe" "$tmp/record"
mkdir -p "$tmp/c/TUTOR"
ini 'C:\TUTOR'
run
expect_started "marker missing" "$disc"

# The marker is there: nothing is started and nothing is said.
touch "$tmp/c/TUTOR/ID583146.ID_"
rm -f "$tmp/record"
run
expect_not_started "marker present" 0 ""

# No setup program beside the launcher: the box's text on stderr, an orderly end.
fresh CD
run
expect_not_started "setup missing" 0 'Unable to launch "SETUP.EXE"'

# A directory the DOS names cannot reach (no Windows-1252 form): the runtime's error, exit 1.
fresh "диск"
standin "$disc/SETUP.EXE" "$tmp/record"
run
expect_not_started "unreachable directory" 1 "Path not found"

[ $failures -eq 0 ] && echo "launcher end-to-end: all cases passed"
[ $failures -eq 0 ]
