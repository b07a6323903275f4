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
