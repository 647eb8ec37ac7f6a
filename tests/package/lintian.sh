#!/usr/bin/env bash
# Builds the Debian package from the build tree and runs Debian's checker on it: any error (E:)
# or warning (W:) fails the test.
set -euo pipefail
build=$1
command -v lintian >/dev/null || { echo "lintian is not installed (scripts/setup)"; exit 1; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

(cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >/dev/null)
deb=$(ls "$tmp"/pkg/tolmera2_*.deb)
# Status 1 means tags were found; above that lintian itself failed. Its note about running as
# root goes to standard error, the tags to standard output.
status=0
report=$(lintian "$deb" 2>"$tmp/stderr") || status=$?
[ $status -le 1 ] || { echo "lintian failed with status $status"; cat "$tmp/stderr"; exit 1; }
faults=$(grep -E '^[EW]: ' <<<"$report" || true)
if [ -n "$faults" ]; then
    echo "lintian on $(basename "$deb"):"
    echo "$faults"
    exit 1
fi
echo "lintian: $(basename "$deb") has no errors and no warnings"
