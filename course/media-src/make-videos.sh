#!/bin/sh
# Makes the course videos in ../videos from the slides and narration in
# videos.txt: each slide is drawn with ImageMagick (Pango, DejaVu Sans), its
# narration spoken by espeak-ng, and the slide stays up while it is spoken.
# Run by hand; the build uses the committed AVI files.
# Usage: make-videos.sh [NAME...]   (default: every video)
set -eu
cd "$(dirname "$0")"
IM=/usr/bin/convert
OUT=../videos
FPS=10
QUALITY=8
MIN_SECONDS=8
MAX_SECONDS=15
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"

GOLD='#ffd24a'

# Pango markup of a slide line: "|" breaks the line, *words* are highlighted.
markup() {
  printf '%s' "$1" | sed -e "s/\*\([^*]*\)\*/<span foreground='$GOLD'><b>\1<\/b><\/span>/g" -e 's/|/\n/g'
}

# slide OUTPUT WIDTH HEIGHT HEADER TEXT
slide() {
  w=$2 h=$3
  if [ "$w" -ge 240 ]; then band=22 hsize=9 bsize=12; else band=16 hsize=7 bsize=10; fi
  $IM -background none -size "$((w - 12))x" -define pango:align=center \
      pango:"<span font='DejaVu Sans $bsize' foreground='white'>$(markup "$5")</span>" "$TMP/text.png"
  th=$(identify -format %h "$TMP/text.png")
  if [ "$th" -gt $((h - band - 4)) ]; then
    echo "slide text too tall ($th px): $5" >&2
    exit 1
  fi
  $IM -size "${w}x${h}" xc:'#12249a' \
      -fill '#0a1660' -draw "rectangle 0,0 $w,$((band - 1))" \
      -fill "$GOLD" -draw "rectangle 0,$band $w,$((band + 1))" \
      \( -background none -size "${w}x" -define pango:align=center \
         pango:"<span font='DejaVu Sans Bold $hsize' foreground='$GOLD'>$4</span>" \) \
      -gravity north -geometry +0+$(((band - hsize * 4 / 3) / 2 - 1)) -composite \
      "$TMP/text.png" -gravity center -geometry +0+$((band / 2)) -composite \
      -alpha off "$1"
}

# speak OUTPUT TEXT: narration as 16-bit mono 22050 Hz.
speak() {
  espeak-ng -v en-us -s 150 -w "$TMP/speech.wav" "$2"
  sox "$TMP/speech.wav" -r 22050 -c 1 -b 16 -e signed-integer "$1"
}

# make_video NAME SIZE HEADER, slides in $TMP/slides.txt
make_video() {
  name=$1 w=${2%x*} h=${2#*x} header=$3
  n=0 total=0 filter="" starts=""
  while IFS= read -r entry; do
    text=${entry%% :: *}
    said=${entry#* :: }
    slide "$TMP/s$n.png" "$w" "$h" "$header" "$text"
    speak "$TMP/n$n.wav" "$said"
    # The slide is up while it is spoken plus a short pause, in whole frames.
    d=$(soxi -D "$TMP/n$n.wav")
    frames=$(awk -v d="$d" -v f=$FPS 'BEGIN{x=int((d+0.6)*f+0.999); if (x<2*f) x=2*f; print x}')
    echo "$frames" > "$TMP/f$n"
    starts="$starts+eq(n\\,$total)"
    total=$((total + frames))
    n=$((n + 1))
  done < "$TMP/slides.txt"
  # Stretch the last slide to the shortest allowed length.
  last=$((n - 1))
  if [ $total -lt $((MIN_SECONDS * FPS)) ]; then
    echo $(( $(cat "$TMP/f$last") + MIN_SECONDS * FPS - total )) > "$TMP/f$last"
    total=$((MIN_SECONDS * FPS))
  fi
  if [ $total -gt $((MAX_SECONDS * FPS)) ]; then
    echo "$name: too long ($total frames)" >&2
    exit 1
  fi
  i=0
  set --
  while [ $i -lt $n ]; do
    frames=$(cat "$TMP/f$i")
    seconds=$(awk -v x="$frames" -v f=$FPS 'BEGIN{printf "%.1f", x/f}')
    sox -V1 "$TMP/n$i.wav" "$TMP/p$i.wav" pad 0 "$seconds" trim 0 "$seconds"
    set -- "$@" -loop 1 -framerate $FPS -t "$seconds" -i "$TMP/s$i.png"
    filter="$filter[$i:v]"
    i=$((i + 1))
  done
  audio=""
  i=0
  while [ $i -lt $n ]; do audio="$audio $TMP/p$i.wav"; i=$((i + 1)); done
  sox $audio "$TMP/narration.wav"
  # A slide does not change while it is up, so only its first frame, one
  # frame a second and the very last frame are stored; the AVI writer keeps
  # the frame rate by filling the frames between with empty (repeat) chunks.
  keep="not(mod(n\\,$FPS))$starts+eq(n\\,$((total - 1)))"
  ffmpeg -nostdin -v error -y "$@" -i "$TMP/narration.wav" \
      -filter_complex "${filter}concat=n=$n:v=1:a=0,select='$keep',format=yuvj420p[v]" \
      -map '[v]' -map $n:a -fps_mode passthrough -c:v mjpeg -q:v $QUALITY \
      -c:a pcm_s16le -ar 22050 -ac 1 -fflags +bitexact -flags:v +bitexact \
      "$OUT/$name.avi"
  printf '%-7s %4.1f s %s\n' "$name" "$(awk -v x=$total -v f=$FPS 'BEGIN{print x/f}')" "$(du -k "$OUT/$name.avi" | cut -f1)K"
}

# Walk videos.txt, collecting each video's slide lines.
wanted=" $* "
current=""
flush() {
  if [ -n "$current" ] && { [ "$wanted" = "  " ] || case "$wanted" in *" $current "*) true ;; *) false ;; esac; }; then
    make_video "$current" "$size" "$header"
  fi
  : > "$TMP/slides.txt"
}
: > "$TMP/slides.txt"
while IFS= read -r line; do
  case "$line" in
    '#'*|'') ;;
    '= '*)
      flush
      set -- $line
      current=$2 size=$3
      header=${line#= * * }
      ;;
    *) printf '%s\n' "$line" >> "$TMP/slides.txt" ;;
  esac
done < videos.txt
flush
