#!/usr/bin/env bash
# Makes the game's sound effects and its music loop with sox synthesis: no recordings.
# Usage: make-sounds.sh OUTPUT_DIR
# Clips are named after the game's Sounds values (Click.wav ... Snake.wav) plus Music.wav and the spin
# wheel's SpinWheel.wav.
# Mono, 22050 Hz, 16-bit; `sox -R` keeps the noise the same on every run, so builds are repeatable.
set -euo pipefail

out=${1:?usage: make-sounds.sh OUTPUT_DIR}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fmt=(-r 22050 -c 1 -b 16)
make() { # make NAME EFFECTS... : synthesise a clip from silence
  local name=$1
  shift
  sox -R -n "${fmt[@]}" "$tmp/$name.wav" "$@"
}
finish() { # finish NAME : normalise to -3 dBFS and move into place
  sox -R "$tmp/$1.wav" "${fmt[@]}" "$out/$1.wav" gain -n -3
}

# A short bright tick for every button.
make Click synth 0.045 sine 1800-1100 fade q 0.002 0.045 0.03
finish Click

# A soft wooden step for each square a token moves.
make TokenMove synth 0.09 sine 520-340 sine 1040-680 fade q 0.003 0.09 0.07
finish TokenMove

# A two-note chime when a token lands on a safe square.
make TokenSafeArea synth 0.12 pluck E5 : synth 0.32 pluck B5 fade q 0 0.32 0.25
finish TokenSafeArea

# A rising arpeggio when a token reaches home.
make TokenPass synth 0.1 pluck C5 : synth 0.1 pluck E5 : synth 0.1 pluck G5 : synth 0.4 pluck C6 fade q 0 0.4 0.3
finish TokenPass

# A falling buzz and a thud when a token is captured.
make kill_slide synth 0.32 square 700-90 lowpass 1800 fade q 0.005 0.32 0.1
make kill_thud synth 0.32 sine 110-45 fade q 0 0.32 0.28
sox -R -m -v 0.6 "$tmp/kill_slide.wav" -v 0.6 "$tmp/kill_thud.wav" "${fmt[@]}" "$tmp/TokenKill.wav"
finish TokenKill

# Dice rattling in a cupped hand: short knocks of filtered noise with uneven gaps.
knocks=()
for gap in 0.03 0.05 0.02 0.06 0.04 0.08; do
  knocks+=(synth 0.035 brownnoise synth 0.035 sine amod 900 fade q 0.001 0.035 0.03 : synth "$gap" sine 0 vol 0 :)
done
make Dice "${knocks[@]}" synth 0.05 brownnoise synth 0.05 sine amod 600 fade q 0.001 0.05 0.045
sox -R "$tmp/Dice.wav" "$tmp/dice_eq.wav" highpass 300 lowpass 4000
mv "$tmp/dice_eq.wav" "$tmp/Dice.wav"
finish Dice

# A clear bell when it is the player's turn.
make Turn synth 0.6 sine 988 sine mix 1976 fade q 0.003 0.6 0.55 vol 0.5
finish Turn

# A hiss that slides down, for the snake.
make snake_hiss synth 0.8 pinknoise highpass 3000 tremolo 14 60 fade q 0.05 0.8 0.3
make snake_slide synth 0.8 sine 620-180 fade q 0.02 0.8 0.4 vol 0.5
sox -R -m -v 0.9 "$tmp/snake_hiss.wav" -v 0.9 "$tmp/snake_slide.wav" "${fmt[@]}" "$tmp/Snake.wav"
finish Snake

# The spin wheel's ratchet: a wooden tick per peg, slowing down over the 6 s turn.
ticks=()
for gap in 0.03 0.03 0.03 0.03 0.04 0.04 0.04 0.05 0.05 0.05 0.06 0.06 0.07 0.07 0.08 0.09 0.1 0.11 0.12 0.14 \
           0.16 0.18 0.2 0.23 0.26 0.3 0.34 0.38 0.42 0.46 0.5; do
  ticks+=(synth 0.03 sine 1400-700 fade q 0.001 0.03 0.025 : synth "$gap" sine 0 vol 0 :)
done
unset 'ticks[${#ticks[@]}-1]'
make SpinWheel "${ticks[@]}"
finish SpinWheel

# Music: a 12 s loop at 120 beats a minute (0.25 s steps): a Sa-Pa drone, a tabla-like beat and a
# plucked pentatonic tune. The layers are cut to one 12 s length, so the loop joins without a gap.
step=0.25
make drone_sa synth 12 sine C3 tremolo 0.5 20
make drone_pa synth 12 sine G3 tremolo 0.33 30 vol 0.63
beat=()
for s in dha na na dha dha na tin na; do
  case $s in
    dha) beat+=(synth "$step" sine 95-55 fade q 0.002 "$step" 0.2 :) ;;
    na) beat+=(synth "$step" pluck A5 fade q 0.001 "$step" 0.2 vol 0.4 :) ;;
    tin) beat+=(synth "$step" pluck E6 fade q 0.001 "$step" 0.22 vol 0.3 :) ;;
  esac
done
unset 'beat[${#beat[@]}-1]'
make beat_bar "${beat[@]}"
sox -R "$tmp/beat_bar.wav" "$tmp/beat.wav" repeat 5
tune=(C5:2 D5:1 E5:1 G5:2 E5:2 A5:2 G5:1 E5:1 D5:4
      E5:2 G5:1 A5:1 C6:2 A5:2 G5:2 E5:1 D5:1 C5:4
      G4:2 A4:2 C5:2 D5:2 E5:3 D5:1 C5:4)
notes=()
for n in "${tune[@]}"; do
  len=$(awk -v k="${n#*:}" -v s="$step" 'BEGIN { print k * s }')
  notes+=(synth "$len" pluck "${n%:*}" fade q 0.005 "$len" 0.05 :)
done
unset 'notes[${#notes[@]}-1]'
make tune "${notes[@]}"
# Layers that fall short of 12 s by rounding are padded with silence by the mix.
sox -R -m -v 0.25 "$tmp/drone_sa.wav" -v 0.18 "$tmp/drone_pa.wav" -v 0.4 "$tmp/beat.wav" -v 0.5 "$tmp/tune.wav" \
  "${fmt[@]}" "$tmp/Music.wav" trim 0 12
finish Music
