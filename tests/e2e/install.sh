#!/usr/bin/env bash
# Installs the build into a staging prefix, validates the desktop entry and the metainfo,
# then starts the installed tutor from another directory and ends it with F3. With "deb" as
# third argument it builds the Debian package instead, unpacks it into a fresh tree and
# starts the tutor from there.
here=$(cd "$(dirname "$0")" && pwd)
build=$2
mode=${3:-stage}
source "$here/lib.sh"
under_xvfb "$0" "$@"
e2e_setup

root="$E2E_TMP/root"
if [ "$mode" = deb ]; then
    (cd "$E2E_TMP" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$E2E_TMP/pkg" >/dev/null)
    deb=$(ls "$E2E_TMP"/pkg/tolmera2_*.deb)
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "Depends lacks Qt"; exit 1; }
    dpkg-deb -f "$deb" Depends | grep -q 'gstreamer1.0-plugins-good' || { echo "Depends lacks GStreamer"; exit 1; }
    dpkg-deb -x "$deb" "$root"
else
    DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
fi
usr="$root/usr"
for f in bin/tolmera2 bin/tolmera2-lesson lib/tolmera2/tolmera2 lib/tolmera2/CHAPTER.1 \
         lib/tolmera2/CHAPTER1.1T lib/tolmera2/t2intro.wav lib/tolmera2/TOLMERA2.HLP \
         share/applications/tolmera2.desktop share/icons/hicolor/48x48/apps/tolmera2.png \
         share/icons/hicolor/scalable/apps/tolmera2.svg share/man/man1/tolmera2-lesson.1.gz \
         share/man/man1/tolmera2.1.gz share/doc/tolmera2/copyright share/doc/tolmera2/changelog.gz; do
    [ -e "$usr/$f" ] || { echo "missing $f"; exit 1; }
done
desktop-file-validate "$usr/share/applications/tolmera2.desktop"
appstreamcli validate --no-net "$usr"/share/metainfo/*.metainfo.xml >/dev/null
# The metainfo and both man pages carry the project's version.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
grep -qF "<release version=\"$version\"" "$usr"/share/metainfo/*.metainfo.xml ||
    { echo "metainfo lacks version $version"; exit 1; }
for page in tolmera2 tolmera2-lesson; do
    [[ "$(zcat "$usr/share/man/man1/$page.1.gz" | sed -n 1p)" == *"\"Tolmera 2 $version\""* ]] ||
        { echo "$page.1 lacks version $version"; exit 1; }
done
"$usr/bin/tolmera2-lesson" --help >/dev/null

cd "$E2E_TMP"
"$usr/bin/tolmera2" 2>"$E2E_TMP/stderr" &
pid=$!
win=$(wait_window "Tolmera 2")
focus "$win"
xdotool key Down Return F3
wait_exit $pid || { cat "$E2E_TMP/stderr"; exit 1; }
printf -- '-1 \r\n' >"$E2E_TMP/sound"
wait_file_bytes "$DATA_DIR/T2SOUND.DAT" "$E2E_TMP/sound"
echo "installed ($mode) tutor started from another directory and ended with F3"
