#!/bin/sh
# Draws every picture of the program into this directory, at 1x (NAME.png) and at 2x
# (NAME@2x.png, which Qt loads in its place on a screen of twice the pixels).
# Needs ImageMagick 6 (convert) and rsvg-convert; fonts: DejaVu.
# Run by hand when the artwork changes; the build uses the committed PNGs.
set -eu
cd "$(dirname "$0")"
IM=/usr/bin/convert
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# The scale being drawn: 1 or 2. Sizes, offsets, font sizes and blur radii are multiplied by
# it; a drawing's coordinates (and its strokes) go through A, which maps the centre of a 1x
# pixel onto the centre of the S x S pixels that stand for it, so lines stay crisp.
S=1
x() { echo $(($1 * S)); }
A() {
  [ "$S" = 1 ] || echo "affine $S,0,0,$S,$(awk -v s="$S" 'BEGIN { print (s - 1) / 2 }'),$(awk -v s="$S" 'BEGIN { print (s - 1) / 2 }')"
}
out() { if [ "$S" = 1 ]; then echo "$1.png"; else echo "$1@${S}x.png"; fi; }

SERIF=DejaVu-Serif
SERIFB=DejaVu-Serif-Bold
SANS=DejaVu-Sans
SANSB=DejaVu-Sans-Bold

# ---------------------------------------------------------------- background
# Dark navy in the upper left (under the list boxes), opening out to the
# window's pure blue at the right and bottom edges so the picture has no seam.
background() {
  $IM -size $(x 1024)x$(x 768) -define gradient:center=0,0 \
      -define gradient:radii=$(x 1100),$(x 830) \
      radial-gradient:'#0a1660'-'#0000ff' "$TMP/bg0.png"

  # Faint letters of the alphabet and marks of punctuation, kept away from
  # the upper left.
  $IM -size $(x 1024)x$(x 768) xc:none -font $SERIF -fill 'rgba(255,255,255,0.08)' \
      -pointsize $(x 150) -annotate +$(x 560)+$(x 170) 'Aa' \
      -pointsize $(x 120) -annotate +$(x 820)+$(x 120) 'Bb' \
      -pointsize $(x 110) -annotate +$(x 40)+$(x 470) 'Cc' \
      -pointsize $(x 170) -annotate +$(x 230)+$(x 700) '&' \
      -pointsize $(x 90) -annotate +$(x 130)+$(x 610) '?' \
      -pointsize $(x 110) -annotate +$(x 945)+$(x 380) ';' \
      -pointsize $(x 90) -annotate +$(x 480)+$(x 330) 'Ee' \
      -pointsize $(x 120) -annotate +$(x 900)+$(x 560) '!' \
      -blur 0x$S "$TMP/letters.png"

  # Open book: cover, page block, two curved pages, text lines, a pencil.
  bx=640 by=260   # top of the spine
  lines=""
  i=0
  while [ $i -lt 9 ]; do
    y=$((by + 48 + i * 20))
    lines="$lines M $((bx - 165)),$((y + 6)) C $((bx - 120)),$((y - 6)) $((bx - 60)),$((y - 6)) $((bx - 18)),$((y + 4))"
    lines="$lines M $((bx + 18)),$((y + 4)) C $((bx + 60)),$((y - 6)) $((bx + 120)),$((y - 6)) $((bx + 165)),$((y + 6))"
    i=$((i + 1))
  done
  $IM -size $(x 1024)x$(x 768) xc:none \
      -fill 'rgba(0,0,30,0.45)' -draw "$(A) path 'M $((bx-205)),$((by+40)) L $((bx+215)),$((by+40)) L $((bx+225)),$((by+270)) L $((bx-195)),$((by+270)) Z'" \
      -blur 0x$(x 12) "$TMP/bookshadow.png"
  $IM -size $(x 1024)x$(x 768) xc:none \
      -fill '#7a1f1f' -stroke '#4a0f0f' -strokewidth 2 \
      -draw "$(A) path 'M $bx,$((by+22)) C $((bx-70)),$((by-6)) $((bx-150)),$((by-4)) $((bx-210)),$((by+14)) L $((bx-210)),$((by+250)) C $((bx-140)),$((by+228)) $((bx-70)),$((by+232)) $bx,$((by+258)) C $((bx+70)),$((by+232)) $((bx+140)),$((by+228)) $((bx+210)),$((by+250)) L $((bx+210)),$((by+14)) C $((bx+150)),$((by-4)) $((bx+70)),$((by-6)) $bx,$((by+22)) Z'" \
      -fill '#e9dfc4' -stroke '#b9a97f' -strokewidth 1 \
      -draw "$(A) path 'M $bx,$((by+14)) C $((bx-70)),$((by-14)) $((bx-140)),$((by-12)) $((bx-198)),$((by+6)) L $((bx-198)),$((by+238)) C $((bx-140)),$((by+218)) $((bx-70)),$((by+222)) $bx,$((by+246)) Z'" \
      -draw "$(A) path 'M $bx,$((by+14)) C $((bx+70)),$((by-14)) $((bx+140)),$((by-12)) $((bx+198)),$((by+6)) L $((bx+198)),$((by+238)) C $((bx+140)),$((by+218)) $((bx+70)),$((by+222)) $bx,$((by+246)) Z'" \
      -fill '#fbf6e8' -stroke '#cdbf98' \
      -draw "$(A) path 'M $bx,$((by+8)) C $((bx-70)),$((by-20)) $((bx-140)),$((by-18)) $((bx-190)),$((by))  L $((bx-190)),$((by+230)) C $((bx-140)),$((by+210)) $((bx-70)),$((by+214)) $bx,$((by+240)) Z'" \
      -draw "$(A) path 'M $bx,$((by+8)) C $((bx+70)),$((by-20)) $((bx+140)),$((by-18)) $((bx+190)),$((by))  L $((bx+190)),$((by+230)) C $((bx+140)),$((by+210)) $((bx+70)),$((by+214)) $bx,$((by+240)) Z'" \
      -fill none -stroke '#8a93b8' -strokewidth 1.6 -draw "$(A) path '$lines'" \
      -stroke '#c9bb95' -strokewidth 2 -draw "$(A) line $bx,$((by+10)) $bx,$((by+240))" \
      -stroke none -fill '#1b2a6b' -font $SERIFB -pointsize 34 \
      -draw "$(A) text $((bx-150)),$((by+40)) 'Aa'" \
      -fill '#8a1f1f' -font $SERIF -pointsize 26 \
      -draw "$(A) text $((bx+40)),$((by+38)) 'noun, verb'" \
      "$TMP/book.png"
  # Pencil resting on the right page.
  $IM -size $(x 1024)x$(x 768) xc:none \
      -draw "$(A) push graphic-context translate $((bx+120)),$((by+215)) rotate -38
             fill '#f2b705' stroke '#8c6a00' stroke-width 1.5 rectangle 0,-9 170,9
             fill '#e8a0a0' stroke '#8c5050' rectangle 170,-9 190,9
             fill '#b8b8c0' stroke '#606070' rectangle 164,-9 172,9
             fill '#f3d9a6' stroke '#8c6a00' polygon 0,-9 -26,0 0,9
             fill '#333333' stroke none polygon -17,-3 -26,0 -17,3
             pop graphic-context" "$TMP/pencil.png"

  # Title in the lower right with a soft shadow.
  $IM -size $(x 1024)x$(x 768) xc:none -font $SERIFB -pointsize $(x 84) -gravity southeast \
      -fill black -annotate +$(x 44)+$(x 96) 'Tolmera 2' -blur 0x$(x 6) \
      -channel A -evaluate multiply 0.7 +channel "$TMP/titleshadow.png"
  $IM -size $(x 1024)x$(x 768) xc:none -gravity southeast \
      -font $SERIFB -pointsize $(x 84) -fill '#fffdf4' -annotate +$(x 50)+$(x 102) 'Tolmera 2' \
      -font $SANS -pointsize $(x 24) -fill '#d6ddff' \
      -annotate +$(x 54)+$(x 62) 'A Tutor for English Usage' \
      -stroke '#ffd24a' -strokewidth 3 -draw "$(A) line 560,660 972,660" \
      "$TMP/title.png"

  $IM "$TMP/bg0.png" "$TMP/letters.png" -composite \
      "$TMP/bookshadow.png" -composite "$TMP/book.png" -composite \
      "$TMP/pencil.png" -composite "$TMP/titleshadow.png" -composite \
      "$TMP/title.png" -composite -alpha off -depth 8 "$(out background)"
}


# ---------------------------------------------------------------- tool bar
# 2 rows x 6 cells of 57 x 37: the buttons up, then the same buttons pressed.
TOOL_LABELS="Example Worked Details Print Score Exit"

# MVG for each tool's 22 x 20 icon.
tool_icon() {
  case "$1" in
    Example) echo "fill '#ffe14d' stroke '#8a6d00' stroke-width 1 circle 11,8 11,2
                   fill '#a0a0a8' stroke '#505058' rectangle 8,14 14,18
                   stroke '#505058' line 8,16 14,16
                   stroke '#8a6d00' fill none line 9,9 11,12 line 13,9 11,12" ;;
    Worked) echo "fill white stroke '#505058' stroke-width 1 rectangle 3,1 16,19
                  stroke '#7a88c0' line 5,5 14,5 line 5,8 14,8 line 5,11 11,11
                  fill none stroke '#138a2c' stroke-width 2.4 polyline 7,14 10,17 20,6" ;;
    Details) echo "fill '#cfe6ff' stroke '#303040' stroke-width 2 circle 9,8 9,3
                   stroke '#7a4a1a' stroke-width 3.5 line 13,12 19,18
                   fill none stroke white stroke-width 1 path 'M 6,7 Q 7,5 9,5'" ;;
    Print) echo "fill white stroke '#505058' stroke-width 1 rectangle 6,1 16,7
                 fill '#9a9aa4' stroke '#404048' rectangle 2,7 20,15
                 fill '#34c759' stroke none rectangle 16,9 18,10
                 fill white stroke '#505058' rectangle 6,12 16,19
                 stroke '#7a88c0' line 8,15 14,15 line 8,17 13,17" ;;
    Score) echo "stroke '#404048' stroke-width 1 line 2,19 20,19
                 fill '#e0433a' stroke '#802020' rectangle 3,11 7,18
                 fill '#f2b705' stroke '#8a6d00' rectangle 9,6 13,18
                 fill '#2f9e44' stroke '#16602a' rectangle 15,2 19,18" ;;
    Exit) echo "fill '#4a3a2a' stroke none rectangle 4,1 14,19
                fill '#b5793a' stroke '#6a4018' stroke-width 1 polygon 4,1 11,3 11,19 4,19
                fill '#ffd24a' stroke none circle 9,11 9,12
                fill '#d62828' stroke '#7a1010' polygon 13,8 17,8 17,5 21,10 17,15 17,12 13,12" ;;
  esac
}

tool_cell() { # label, up|down, output
  if [ "$2" = up ]; then
    bg='#e0e0e0' lt=white dk='#404040' mid='#808080' off=0
  else
    bg='#c4c4c4' lt='#404040' dk=white mid='#808080' off=1
  fi
  $IM -size $(x 22)x$(x 20) xc:none -draw "$(A) $(tool_icon "$1")" "$TMP/ticon.png"
  $IM -size $(x 57)x$(x 37) xc:"$bg" \
      "$TMP/ticon.png" -geometry +$(x $((17 + off)))+$(x $((3 + off))) -composite \
      -font $SANS -pointsize $(x 9) -fill black -gravity north \
      -annotate +$(x $off)+$(x $((23 + off))) "$1" -gravity northwest \
      -fill none -stroke "$lt" -draw "$(A) line 0,0 56,0 line 0,0 0,36" \
      -stroke "$dk" -draw "$(A) line 0,36 56,36 line 56,0 56,36" \
      -stroke "$mid" -draw "$(A) $( [ "$2" = up ] && echo 'line 1,35 55,35 line 55,1 55,35' || echo 'line 1,1 55,1 line 1,1 1,35')" \
      "$3"
}

toolbar() {
  up="" down=""
  for t in $TOOL_LABELS; do
    tool_cell "$t" up "$TMP/up-$t.png"
    tool_cell "$t" down "$TMP/down-$t.png"
    up="$up $TMP/up-$t.png"
    down="$down $TMP/down-$t.png"
  done
  $IM \( $up +append \) \( $down +append \) -append +repage -alpha off -depth 8 "$(out toolbar)"
}

# ---------------------------------------------------------------- feedback
# 67 x 98 pictures on the feedback window's yellow. right0, right1 and wrong2
# keep their lower band (y 72..97) plain: the program writes a word there.
YELLOW='rgb(255,255,0)'

feedback_picture() { # name, MVG
  $IM -size $(x 67)x$(x 98) xc:"$YELLOW" -draw "$(A) $2" -alpha off -depth 8 "$(out "$1")"
}

feedback() {
  # right0: smiling sun
  rays=""
  for a in 0 30 60 90 120 150 180 210 240 270 300 330; do
    rays="$rays $(awk -v a=$a 'BEGIN{r=a*3.14159265/180; printf "line %.1f,%.1f %.1f,%.1f", 33+22*cos(r), 36+22*sin(r), 33+31*cos(r), 36+31*sin(r)}')"
  done
  feedback_picture right0 "
    stroke '#e86a00' stroke-width 3 stroke-linecap round $rays
    fill '#ff9f1c' stroke '#c05600' stroke-width 1.5 circle 33,36 33,17
    fill '#3a2000' stroke none circle 26,31 26,34 circle 40,31 40,34
    fill '#ff6b6b' circle 22,40 22,42.5 circle 44,40 44,42.5
    fill none stroke '#3a2000' stroke-width 2.2 path 'M 24,41 Q 33,51 42,41'"

  # right1: big check mark in a green disc
  feedback_picture right1 "
    fill '#2f9e44' stroke '#16602a' stroke-width 2 circle 33,37 33,9
    fill none stroke white stroke-width 7 stroke-linecap round stroke-linejoin round
    polyline 19,37 29,48 47,25
    fill white stroke none circle 56,10 56,12 circle 9,14 9,15.5 circle 60,62 60,63.5"

  # right2: smiling star
  feedback_picture right2 "
    fill '#ff9f1c' stroke '#b34700' stroke-width 2 stroke-linejoin round
    polygon 33,14 40,34 61,34 44,47 51,68 33,55 15,68 22,47 5,34 26,34
    fill '#3a2000' stroke none circle 28,40 28,42.5 circle 38,40 38,42.5
    fill none stroke '#3a2000' stroke-width 2 path 'M 27,47 Q 33,53 39,47'
    fill white stroke none polygon 12,78 14,83 19,85 14,87 12,92 10,87 5,85 10,83
    polygon 54,76 55.5,80 60,81.5 55.5,83 54,87 52.5,83 48,81.5 52.5,80
    polygon 33,82 34,85 37,86 34,87 33,90 32,87 29,86 32,85
    polygon 56,8 57,11 60,12 57,13 56,16 55,13 52,12 55,11"

  # right3: trophy
  feedback_picture right3 "
    fill none stroke '#b37400' stroke-width 4 path 'M 17,22 C 3,22 5,44 22,44' path 'M 50,22 C 64,22 62,44 45,44'
    fill '#ffb000' stroke '#8a5a00' stroke-width 1.5 path 'M 15,14 L 52,14 C 52,44 44,54 33,56 C 22,54 15,44 15,14 Z'
    fill '#ffd66b' stroke none path 'M 21,18 L 27,18 C 27,36 30,46 33,50 C 25,47 21,38 21,18 Z'
    fill '#ffb000' stroke '#8a5a00' rectangle 29,56 37,68
    fill '#7a4a1a' stroke '#4a2a0a' rectangle 18,68 49,76 rectangle 14,76 53,86
    fill '#ffd66b' stroke none rectangle 24,79 43,83"

  # right4: prize ribbon
  feedback_picture right4 "
    fill '#1c5fd6' stroke '#0a2f7a' stroke-width 1 polygon 22,52 14,90 24,84 30,94 36,58
    fill '#d62828' stroke '#7a1010' polygon 44,52 52,90 42,84 36,94 30,58
    fill '#ff9f1c' stroke '#b34700' stroke-width 2 circle 33,36 33,10
    fill '#ffd24a' stroke '#b34700' stroke-width 1 circle 33,36 33,17
    fill '#d62828' stroke '#7a1010' stroke-linejoin round
    polygon 33,24 36,32 45,32 38,38 41,47 33,41 25,47 28,38 21,32 30,32"

  # wrong0: rain cloud, a little glum
  feedback_picture wrong0 "
    fill '#9aa7c2' stroke '#5a6786' stroke-width 1.5
    path 'M 12,50 C 2,50 2,34 14,34 C 14,22 30,18 35,27 C 42,17 60,22 56,36 C 66,37 66,50 56,50 Z'
    fill '#2a3350' stroke none circle 25,40 25,42 circle 41,40 41,42
    fill none stroke '#2a3350' stroke-width 1.8 path 'M 27,47 Q 33,43 39,47'
    fill '#3c7de0' stroke '#1c4fa0' stroke-width 1
    path 'M 18,58 C 14,66 22,66 18,58 Z' path 'M 33,64 C 29,72 37,72 33,64 Z'
    path 'M 48,58 C 44,66 52,66 48,58 Z' path 'M 25,76 C 21,84 29,84 25,76 Z'
    path 'M 42,78 C 38,86 46,86 42,78 Z'"

  # wrong1: question mark in a thought balloon
  feedback_picture wrong1 "
    fill white stroke '#555555' stroke-width 1.5 ellipse 33,36 28,26 0,360
    circle 20,70 20,75 circle 12,84 12,87
    fill '#d62828' stroke '#7a1010' stroke-width 1 font '$SANSB' font-size 44
    text 20,53 '?'"

  # wrong2: surprised face ("oops"), lower band left free
  feedback_picture wrong2 "
    fill '#ffc48a' stroke '#b36b2a' stroke-width 1.5 circle 33,36 33,9
    fill white stroke '#3a2000' stroke-width 1 circle 25,31 25,36 circle 41,31 41,36
    fill '#3a2000' stroke none circle 26,32 26,34.2 circle 42,32 42,34.2
    fill none stroke '#3a2000' stroke-width 1.6 path 'M 19,23 Q 24,20 29,23' path 'M 37,23 Q 42,20 47,23'
    fill '#8a2a1a' stroke none ellipse 33,48 5,6 0,360
    fill '#6ec6ff' stroke '#2a7ab0' stroke-width 1 path 'M 55,14 C 50,22 60,22 55,14 Z'"

  # wrong3: broken pencil
  feedback_picture wrong3 "
    push graphic-context translate 12,78 rotate -45
      fill '#f3d9a6' stroke '#8a6d00' stroke-width 1.2 polygon 0,-6 -16,0 0,6
      fill '#333333' stroke none polygon -10,-2.4 -16,0 -10,2.4
      fill '#ff9f1c' stroke '#8a5a00' polygon 0,-6 28,-6 24,-2 29,2 25,6 0,6
    pop graphic-context
    push graphic-context translate 36,54 rotate -45
      fill '#ff9f1c' stroke '#8a5a00' stroke-width 1.2 polygon 3,-6 24,-6 24,6 4,6 0,2 5,-2
      fill '#b8b8c0' stroke '#606070' rectangle 24,-6 28,6
      fill '#e8a0a0' stroke '#8c5050' rectangle 28,-6 35,6
    pop graphic-context
    fill '#c07a2a' stroke none circle 28,68 28,69.3 circle 36,66 36,67 circle 24,60 24,61
    stroke '#7a4a1a' stroke-width 1.4 line 20,48 24,53 line 38,70 42,74 line 44,62 49,63"

  # wrong4: eraser rubbing out a pencil line
  feedback_picture wrong4 "
    fill none stroke '#555566' stroke-width 2 path 'M 6,74 Q 14,66 22,74' path 'M 46,74 Q 53,66 61,74'
    stroke '#aaaab4' stroke-width 1 stroke-dasharray 2,3 path 'M 22,74 Q 30,82 34,74 T 46,74'
    stroke none stroke-dasharray none
    push graphic-context translate 33,44 rotate -30
      fill '#f28ca0' stroke '#a04050' stroke-width 1.5 rectangle -20,-11 8,11
      fill '#2f6fd6' stroke '#143a80' rectangle 8,-11 22,11
      fill '#ffb6c4' stroke none rectangle -17,-8 -4,-4
    pop graphic-context
    fill '#f28ca0' stroke none circle 18,64 18,65.5 circle 26,68 26,69 circle 13,58 13,59"
}

# ---------------------------------------------------------------- score sign
# 67 x 98 sign on the score window's grey; the program writes the percentage
# on the plain cream panel (x 8..57, y 40..57).
scoresign() {
  $IM -size $(x 67)x$(x 98) xc:'rgb(192,192,192)' -draw "$(A)
    fill '#2f9e44' stroke none ellipse 33,94 26,5 0,360
    fill '#8a5a2b' stroke '#4a2a0a' stroke-width 1 rectangle 29,66 37,94
    fill '#a86a32' stroke '#4a2a0a' stroke-width 1.5 roundrectangle 2,16 64,68 4,4
    fill '#fffbe8' stroke '#6a4018' stroke-width 1 rectangle 6,37 60,60
    fill '#ffd24a' stroke '#8a5a00' stroke-width 1
    polygon 33,1 35.5,7 42,7 37,11 39,17 33,13.5 27,17 29,11 24,7 30.5,7" \
      -font $SANSB -pointsize $(x 11) -fill '#fffbe8' -gravity north \
      -annotate +0+$(x 20) 'SCORE' -alpha off -depth 8 "$(out scoresign)"
}

# ---------------------------------------------------------------- prompt icon
# 32 x 32: a floppy disk with a bookmark, for the resume/save question.
prompt() {
  $IM -size $(x 32)x$(x 32) xc:none -draw "$(A)
    fill '#1c3fa8' stroke '#0a1a5c' stroke-width 1 path 'M 3,4 L 25,4 L 29,8 L 29,29 L 3,29 Z'
    fill '#c8ccd6' stroke '#606878' rectangle 9,4 22,12
    fill '#1c3fa8' stroke none rectangle 17,6 20,10
    fill white stroke '#606878' rectangle 7,16 25,29
    stroke '#7a88c0' line 9,20 23,20 line 9,23 23,23 line 9,26 19,26
    fill '#d62828' stroke '#7a1010' polygon 22,1 28,1 28,15 25,12 22,15" \
      -depth 8 "$(out prompt)"
}

# ---------------------------------------------------------------- icons
# The 64-pixel icon stands for the 32-pixel one at 2x.
icons() {
  [ "$S" = 1 ] || return 0
  rsvg-convert -w 32 -h 32 icon.svg -o icon.png
  for s in 48 64 128; do rsvg-convert -w $s -h $s icon.svg -o icon-$s.png; done
}

# ---------------------------------------------------------------- video stills
still() { # name, width, height, line 1, line 2, icon size, font size (at 1x)
  rsvg-convert -w "$(x $6)" -h "$(x $6)" icon.svg -o "$TMP/still-icon.png"
  $IM -size "$(x $2)x$(x $3)" -define gradient:center=0,0 \
      -define gradient:radii=$(x $(($2 * 3 / 2))),$(x $(($3 * 3 / 2))) \
      radial-gradient:'#0a1660'-'#1c3fd0' \
      "$TMP/still-icon.png" -gravity north -geometry +0+$(x $(($3 / 12))) -composite \
      -font $SANSB -pointsize "$(x $7)" -fill white -annotate +0+$(x $(($3 / 12 + $6 + $3 / 20))) "$4" \
      -font $SANS -pointsize $(x $(($7 - 2))) -fill '#ffd24a' -annotate +0+$(x $(($3 / 12 + $6 + $3 / 20 + $7 + 6))) "$5" \
      -gravity southeast -fill 'rgba(255,255,255,0.85)' -stroke none \
      -draw "$(A) polygon $(($2 - 20)),$(($3 - 20)) $(($2 - 20)),$(($3 - 8)) $(($2 - 9)),$(($3 - 14))" \
      -alpha off -depth 8 "$(out "$1")"
}

stills() {
  still still-intro 160 120 'Chapter Introduction' 'Press Play to begin' 40 11
  still still-problem 240 180 'Application Problem' 'Press Play to begin' 64 16
}

# Drop the time stamps ImageMagick writes, so unchanged art redraws to the same bytes.
strip_times() {
  for f in *.png; do
    $IM "$f" -define png:exclude-chunk=date,time,tIME +repage "$TMP/strip.png" && mv "$TMP/strip.png" "$f"
  done
}

case "${1:-all}" in
  background | toolbar | feedback | scoresign | prompt | icons | stills) parts=$1 ;;
  all) parts="background toolbar feedback scoresign prompt icons stills" ;;
  *) echo "usage: $0 [all|background|toolbar|feedback|scoresign|prompt|icons|stills]" >&2; exit 2 ;;
esac
for S in 1 2; do
  for part in $parts; do $part; done
done
strip_times
