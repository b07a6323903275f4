#!/usr/bin/env bash
# Synthesises the game's sounds with sox into content/Sounds/ (OGG/Vorbis, mono, 22.05 kHz).
# Usage: tools/soundgen/generate.sh [output-dir]. Deterministic apart from sox's noise seed,
# which is fixed with -R.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="${1:-$here/../../content/Sounds}"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

rate=22050
# sox with repeatable dither/noise, mono, quiet console.
sx() { sox -R -q "$@"; }
# Writes WAV $1 as OGG $2 at Vorbis quality $3 (0..10; low keeps files small).
enc() { sx "$1" -C "${3:-2}" "$out/$2.ogg"; }
# A note: name, frequency (Hz), length (s), wave shape.
note() { sx -n -r $rate -c 1 "$tmp/$1.wav" synth "$3" "${4:-sine}" "$2" fade q 0.005 "$3" "$(echo "$3*0.6" | bc -l)"; }

# Tap: a short soft click.
sx -n -r $rate -c 1 "$tmp/tap.wav" synth 0.06 sine 1400 sine 700 fade q 0.002 0.06 0.05 vol 0.7
enc "$tmp/tap.wav" tap

# UI button click: two tiny ticks.
sx -n -r $rate -c 1 "$tmp/c1.wav" synth 0.03 square 2200 fade q 0.001 0.03 0.025 vol 0.25
sx -n -r $rate -c 1 "$tmp/c2.wav" synth 0.04 square 1600 fade q 0.001 0.04 0.035 vol 0.2
sx "$tmp/c1.wav" "$tmp/c2.wav" "$tmp/button_click.wav"
enc "$tmp/button_click.wav" button_click

# Bubbles: rising sine chirps of different pitch and length.
i=1
for band in "300-900 0.12" "420-1200 0.09" "250-700 0.15"; do
  set -- $band
  sx -n -r $rate -c 1 "$tmp/b$i.wav" synth "$2" sine "$1" fade q 0.004 "$2" "$(echo "$2*0.7" | bc -l)" vol 0.8
  enc "$tmp/b$i.wav" "bubble_$i"
  i=$((i + 1))
done

# Level-up: a quick rising arpeggio (C5 E5 G5 C6).
parts=()
for f in 523.25 659.25 783.99 1046.5; do
  note "lv$f" "$f" 0.11 triangle
  parts+=("$tmp/lv$f.wav")
done
sx "${parts[@]}" "$tmp/levelup_raw.wav"
sx "$tmp/levelup_raw.wav" "$tmp/levelup.wav" vol 0.6 reverb 30
enc "$tmp/levelup.wav" levelup

# Fanfare: three short notes and a held chord.
parts=()
n=0
for f in 392 392 523.25; do
  note "ff$n" "$f" 0.14 square
  parts+=("$tmp/ff$n.wav")
  n=$((n + 1))
done
sx -n -r $rate -c 1 "$tmp/chord.wav" synth 0.9 triangle 523.25 triangle 659.25 triangle 783.99 \
  remix - fade q 0.01 0.9 0.5
sx "${parts[@]}" "$tmp/chord.wav" "$tmp/fanfare_raw.wav"
sx "$tmp/fanfare_raw.wav" "$tmp/fanfare.wav" vol 0.35 reverb 40
enc "$tmp/fanfare.wav" fanfare

# Second button click (purchases): a rounder, lower pop.
sx -n -r $rate -c 1 "$tmp/k1.wav" synth 0.05 sine 900-500 fade q 0.002 0.05 0.04 vol 0.5
sx -n -r $rate -c 1 "$tmp/k2.wav" synth 0.07 sine 1300-800 fade q 0.002 0.07 0.06 vol 0.4
sx "$tmp/k1.wav" "$tmp/k2.wav" "$tmp/button_click2.wav"
enc "$tmp/button_click2.wav" button_click2

# Camera shutter: two short noise clicks.
sx -n -r $rate -c 1 "$tmp/s1.wav" synth 0.025 whitenoise vol 0.5 highpass 2000 fade q 0.001 0.025 0.02
sx -n -r $rate -c 1 "$tmp/s0.wav" trim 0 0.05
sx -n -r $rate -c 1 "$tmp/s2.wav" synth 0.04 whitenoise bandpass 1500 800 fade q 0.001 0.04 0.035 vol 0.5
sx "$tmp/s1.wav" "$tmp/s0.wav" "$tmp/s2.wav" "$tmp/shutter.wav"
enc "$tmp/shutter.wav" shutter

# A touched heart bubble: a quick bright pop.
sx -n -r $rate -c 1 "$tmp/bubble_touch.wav" synth 0.1 sine 600-1800 fade q 0.002 0.1 0.07 vol 0.7
enc "$tmp/bubble_touch.wav" bubble_touch

# Notification: a two-note chime.
note nt1 1318.5 0.18 sine
note nt2 1975.5 0.35 sine
sx "$tmp/nt1.wav" "$tmp/nt2.wav" "$tmp/notification_raw.wav"
sx "$tmp/notification_raw.wav" "$tmp/notification.wav" vol 0.5 reverb 30
enc "$tmp/notification.wav" notification

# Appear: a soft upward glide.
sx -n -r $rate -c 1 "$tmp/appear_raw.wav" synth 0.35 sine 400-1200 sine 800-2400 remix 1v0.7,2v0.3 \
  fade q 0.02 0.35 0.2 vol 0.5
sx "$tmp/appear_raw.wav" "$tmp/appear.wav" reverb 30
enc "$tmp/appear.wav" appear

# Bonus up: the level-up arpeggio one step higher with a sparkle on top.
parts=()
for f in 659.25 783.99 1046.5 1318.5; do
  note "bo$f" "$f" 0.09 triangle
  parts+=("$tmp/bo$f.wav")
done
sx -n -r $rate -c 1 "$tmp/sparkle.wav" synth 0.5 sine 2637 sine 3136 remix - tremolo 18 80 fade q 0.01 0.5 0.4 vol 0.3
sx "${parts[@]}" "$tmp/sparkle.wav" "$tmp/bonusup_raw.wav"
sx "$tmp/bonusup_raw.wav" "$tmp/bonusup.wav" vol 0.6 reverb 35
enc "$tmp/bonusup.wav" bonusup

# Skill: a whoosh of swept noise under a rising tone.
sx -n -r $rate -c 1 "$tmp/wh.wav" synth 0.5 pinknoise bandpass 1200 1000 fade q 0.1 0.5 0.3 vol 0.6
sx -n -r $rate -c 1 "$tmp/wt.wav" synth 0.5 sine 300-1500 fade q 0.05 0.5 0.3 vol 0.3
sx -m "$tmp/wh.wav" "$tmp/wt.wav" "$tmp/skill.wav"
enc "$tmp/skill.wav" skill

# The special skill's effect: a deep shimmering swell.
sx -n -r $rate -c 1 "$tmp/sk2.wav" synth 1.2 sine 220-440 sine 330-660 sine 880-1760 remix - \
  tremolo 12 60 fade q 0.2 1.2 0.6 vol 0.5
sx "$tmp/sk2.wav" "$tmp/skill_102002.wav" reverb 50
enc "$tmp/skill_102002.wav" skill_102002

# Booster: a fast rising square sweep.
sx -n -r $rate -c 1 "$tmp/booster_raw.wav" synth 0.45 square 200-1600 vol 0.25 lowpass 3000 fade q 0.01 0.45 0.15
sx "$tmp/booster_raw.wav" "$tmp/booster.wav" reverb 20
enc "$tmp/booster.wav" booster

# The relic fish obtained: a shimmering rising arpeggio and a held bright chord.
parts=()
for f in 523.25 659.25 783.99 1046.5 1318.5 1567.98; do
  note "fg$f" "$f" 0.08 sine
  parts+=("$tmp/fg$f.wav")
done
sx -n -r $rate -c 1 "$tmp/fgc.wav" synth 1.0 sine 1046.5 sine 1318.5 sine 1567.98 remix - tremolo 8 40 \
  fade q 0.01 1.0 0.7
sx "${parts[@]}" "$tmp/fgc.wav" "$tmp/fish_get_raw.wav"
sx "$tmp/fish_get_raw.wav" "$tmp/fish_get.wav" vol 0.4 reverb 50
enc "$tmp/fish_get.wav" fish_get

# The stone wakes: a low rumble that rises into a soft tone.
sx -n -r $rate -c 1 "$tmp/sw1.wav" synth 1.0 brownnoise vol 0.8 lowpass 200 fade q 0.2 1.0 0.5
sx -n -r $rate -c 1 "$tmp/sw2.wav" synth 1.0 sine 110-440 fade q 0.3 1.0 0.5 vol 0.4
sx -m "$tmp/sw1.wav" "$tmp/sw2.wav" "$tmp/stone_wakeup.wav"
enc "$tmp/stone_wakeup.wav" stone_wakeup

# Gift box: a little bell jingle.
parts=()
n=0
for f in 1567.98 2093 1760 2349.3; do
  sx -n -r $rate -c 1 "$tmp/gb$n.wav" synth 0.12 pluck "$f" fade q 0.001 0.12 0.1 vol 0.5
  parts+=("$tmp/gb$n.wav")
  n=$((n + 1))
done
sx "${parts[@]}" "$tmp/giftbox_raw.wav"
sx "$tmp/giftbox_raw.wav" "$tmp/giftbox.wav" reverb 40
enc "$tmp/giftbox.wav" giftbox

# Ambient loops (8 s, seamless: cross-faded ends).
loop() { # in out
  sx "$1" "$tmp/head.wav" trim 0 0.5
  sx "$1" "$tmp/body.wav" trim 0.5
  sx "$tmp/body.wav" "$tmp/tail.wav" reverse trim 0 0.5 reverse
  sx -m "$tmp/tail.wav" "$tmp/head.wav" "$tmp/xf.wav"
  sx "$tmp/body.wav" "$tmp/bodyc.wav" trim 0 "$(echo "$(soxi -D "$tmp/body.wav") - 0.5" | bc -l)"
  sx "$tmp/xf.wav" "$tmp/bodyc.wav" "$2"
}
# Wind above the surface: band-passed noise with slow swell.
sx -n -r $rate -c 1 "$tmp/wind_raw.wav" synth 8.5 brownnoise band 500 400 tremolo 0.25 60 vol 0.6
loop "$tmp/wind_raw.wav" "$tmp/env_wind.wav"
enc "$tmp/env_wind.wav" env_wind 0
# Waves at the surface: pink noise with a wave-like swell.
sx -n -r $rate -c 1 "$tmp/wave_raw.wav" synth 8.5 pinknoise lowpass 1200 tremolo 0.125 90 vol 0.5
loop "$tmp/wave_raw.wav" "$tmp/env_wave.wav"
enc "$tmp/env_wave.wav" env_wave 0
# Deep sea: low rumble.
sx -n -r $rate -c 1 "$tmp/sea_raw.wav" synth 8.5 brownnoise lowpass 250 tremolo 0.1 40 vol 0.9
loop "$tmp/sea_raw.wav" "$tmp/env_sea.wav"
enc "$tmp/env_sea.wav" env_sea 0

# Calm main theme: a slow pentatonic melody over soft pads, 32 s.
mel=(523.25 587.33 659.25 783.99 659.25 587.33 523.25 440 392 440 523.25 587.33 523.25 440 392 440)
parts=()
n=0
for f in "${mel[@]}"; do
  sx -n -r $rate -c 1 "$tmp/m$n.wav" synth 2 sine "$f" sine "$(echo "$f*2" | bc -l)" remix 1v0.8,2v0.2 \
    fade q 0.05 2 1.4 vol 0.3
  parts+=("$tmp/m$n.wav")
  n=$((n + 1))
done
sx "${parts[@]}" "$tmp/melody.wav"
pads=()
n=0
for chord in "261.63 329.63 392" "220 261.63 329.63" "174.61 220 261.63" "196 246.94 293.66"; do
  set -- $chord
  sx -n -r $rate -c 1 "$tmp/p$n.wav" synth 8 sine "$1" sine "$2" sine "$3" remix - fade q 1 8 1.5 vol 0.25
  pads+=("$tmp/p$n.wav")
  n=$((n + 1))
done
sx "${pads[@]}" "$tmp/pads.wav"
sx "$tmp/pads.wav" "$tmp/pads4.wav" repeat 0
sx -m "$tmp/melody.wav" "$tmp/pads4.wav" "$tmp/theme_raw.wav"
sx "$tmp/theme_raw.wav" "$tmp/bgm_main.wav" vol 0.5 reverb 50 norm -6
enc "$tmp/bgm_main.wav" bgm_main 0

# Creation scene music: a mysterious minor arpeggio over a held drone, 24 s (loops).
arp=(220 261.63 329.63 392 329.63 261.63 196 246.94 293.66 349.23 293.66 246.94)
parts=()
n=0
for f in "${arp[@]}"; do
  sx -n -r $rate -c 1 "$tmp/ca$n.wav" synth 0.5 triangle "$f" fade q 0.01 0.5 0.35 vol 0.25
  parts+=("$tmp/ca$n.wav")
  n=$((n + 1))
done
sx "${parts[@]}" "$tmp/creation_arp6.wav"
sx "$tmp/creation_arp6.wav" "$tmp/creation_arp.wav" repeat 3
sx -n -r $rate -c 1 "$tmp/creation_drone.wav" synth 24 sine 110 sine 164.81 remix - tremolo 0.25 30 vol 0.25
sx -m "$tmp/creation_arp.wav" "$tmp/creation_drone.wav" "$tmp/creation_raw.wav"
sx "$tmp/creation_raw.wav" "$tmp/bgm_creation.wav" reverb 60 norm -6
enc "$tmp/bgm_creation.wav" bgm_creation 0

# Intro theme: a low drone under pads that rise chord by chord and swell, 30 s.
sx -n -r $rate -c 1 "$tmp/drone.wav" synth 30 sine 65.41 sine 98 remix - fade q 3 30 4 vol 0.3
pads=()
n=0
for chord in "196 261.63 329.63" "220 277.18 329.63" "246.94 311.13 369.99" "261.63 329.63 392" "293.66 369.99 440"; do
  set -- $chord
  sx -n -r $rate -c 1 "$tmp/ip$n.wav" synth 6 triangle "$1" sine "$2" sine "$3" remix - fade q 1.5 6 2 vol 0.22
  pads+=("$tmp/ip$n.wav")
  n=$((n + 1))
done
sx "${pads[@]}" "$tmp/intro_pads.wav"
sx -m "$tmp/drone.wav" "$tmp/intro_pads.wav" "$tmp/intro_raw.wav"
sx "$tmp/intro_raw.wav" "$tmp/intro_bgm.wav" reverb 60 fade q 0 30 3 norm -6
enc "$tmp/intro_bgm.wav" intro_bgm 0

ls -l "$out"
