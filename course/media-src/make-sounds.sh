#!/bin/sh
# Makes the fourteen sound effects in ../sounds with sox (and espeak-ng for
# the two voices). Run by hand; the build uses the committed WAV files.
set -eu
cd "$(dirname "$0")"
OUT=../sounds
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
FMT="-r 22050 -c 1 -b 16 -e signed-integer"
mkdir -p "$OUT"

# tone NAME START DURATION SYNTH-ARGS...: one voice, delayed by START seconds,
# with a short attack and a gentle decay so nothing clicks.
tone() {
  name=$1 start=$2 dur=$3
  shift 3
  sox -R -n $FMT "$TMP/$name.wav" synth "$dur" "$@" \
      fade q 0.008 "$dur" "$(awk -v d="$dur" 'BEGIN{print d*0.7}')" pad "$start" 0
}

# bell NAME START DURATION FREQ: a sine with a quieter octave above, dying away.
bell() {
  sox -R -n $FMT "$TMP/$1.wav" synth "$3" sine "$4" sine "$(awk -v f="$4" 'BEGIN{print f*2}')" \
      remix 1v0.7 2v0.3 fade q 0.005 "$3" "$(awk -v d="$3" 'BEGIN{print d*0.9}')" pad "$2" 0
}

# mix OUTPUT LEVEL-dB PARTS...: mixes the parts (by name) and sets the peak level.
mix() {
  out=$1 level=$2
  shift 2
  set -- $(for p in "$@"; do echo "$TMP/$p.wav"; done)
  if [ $# -gt 1 ]; then
    sox -R -m "$@" $FMT "$TMP/mix.wav"
  else
    cp "$1" "$TMP/mix.wav"
  fi
  sox -R "$TMP/mix.wav" $FMT "$OUT/$out" norm "$level"
  rm -f "$TMP"/*.wav
}

# voice OUTPUT TEXT PITCH: a short spoken phrase, resampled to the common format.
voice() {
  espeak-ng -v en-us -s 150 -p "$3" -w "$TMP/voice-raw.wav" "$2"
  sox -R "$TMP/voice-raw.wav" $FMT "$TMP/voice.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}

# --- opening: a rising major arpeggio that rings out (about 1.5 s)
bell a 0.00 1.5 523.25
bell b 0.12 1.38 659.25
bell c 0.24 1.26 783.99
bell d 0.36 1.14 1046.50
mix t2intro.wav -3 a b c d

# --- closing: the same chord falling (about 1 s)
bell a 0.00 1.0 783.99
bell b 0.12 0.88 659.25
bell c 0.24 0.76 523.25
mix t2exit.wav -4 a b c

# --- right answers (cheerful)
# goodjoke: a bouncy "ta-da-dum" on plucked strings
tone a 0.00 0.25 pluck 587.33
tone b 0.12 0.25 pluck 739.99
tone c 0.24 0.55 pluck 880.00
tone d 0.24 0.55 pluck 1174.66
mix goodjoke.wav -3 a b c d

# congrats: a short brass-like fanfare
tone a 0.00 0.16 sawtooth 523.25 lowpass 2500
tone b 0.15 0.16 sawtooth 659.25 lowpass 2500
tone c 0.30 0.16 sawtooth 783.99 lowpass 2500
tone d 0.45 0.65 sawtooth 1046.50 lowpass 2500 tremolo 6 30
mix congrats.wav -4 a b c d

# glissant: a sweep up that ends on a bright note
tone a 0.00 0.55 sine 330:1320
bell b 0.50 0.55 1318.51
mix glissant.wav -3 a b

# right1: two clear dings
bell a 0.00 0.35 1318.51
bell b 0.16 0.5 1760.00
mix right1.wav -3 a b

# right2: a quick sparkle up the scale
i=0
for f in 1046.50 1174.66 1318.51 1567.98 2093.00; do
  tone n$i "$(awk -v i=$i 'BEGIN{print i*0.07}')" 0.3 pluck $f
  i=$((i + 1))
done
mix right2.wav -3 n0 n1 n2 n3 n4

# right3: a voice saying "Well done!" over a soft chime
voice right3.wav "Well done!" 60
bell b 0.0 0.9 1046.50
sox -R -v 0.3 "$TMP/b.wav" "$TMP/bq.wav"
mv "$TMP/bq.wav" "$TMP/b.wav"
mix right3.wav -3 voice b

# --- wrong answers (gentle)
# breaking: a soft crack and the patter of falling pieces
tone a 0.00 0.08 brownnoise highpass 400
tone b 0.02 0.25 sine 110:60
tone c 0.14 0.05 pinknoise highpass 1500
tone d 0.24 0.05 pinknoise highpass 2000
tone e 0.33 0.04 pinknoise highpass 2500
tone f 0.40 0.04 pinknoise highpass 3000
mix breaking.wav -8 a b c d e f

# boingg: a wobbling spring falling in pitch
sox -R -n $FMT "$TMP/a.wav" synth 0.7 sine 420:160 tremolo 14 60 fade q 0.005 0.7 0.3
mix boingg.wav -7 a

# boink: one short drop in pitch
tone a 0.00 0.32 triangle 520:190
mix boink.wav -7 a

# wrong1: a soft "uh-oh"
tone a 0.00 0.26 triangle 392.00 lowpass 1500
tone b 0.24 0.42 triangle 311.13 lowpass 1500
mix wrong1.wav -7 a b

# wrong2: a low "womp" sliding down
tone a 0.00 0.5 triangle 220:130 lowpass 900
tone b 0.00 0.5 sine 110:65
mix wrong2.wav -7 a b

# wrong3: a calm voice saying "Try again."
voice wrong3.wav "Try again." 40
mix wrong3.wav -6 voice

for f in "$OUT"/*.wav; do
  printf '%s %s s\n' "$(basename "$f")" "$(soxi -D "$f")"
done
