#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The delay from a click to its sound heard, as a player hears it:
#
#   bench/sound/run.sh [BUILD_DIR]
#
# The real program (BUILD_DIR, default build-test, with its sound module) in Xvfb under openbox
# with a private PulseAudio server (a null sink whose monitor is recorded, every read stamped on
# the program's clock: tests/record.py, each part of the recording mapped by the reads after it).
# CLICKS clicks (default 50), GAP seconds apart (default 0.4),
# on the dice's field A, each a stake and its coin; from the mouse press to the first sample of
# the coin in the recording. Beside it the reference: the same sound written into a running
# pacat stream through the same server (--latency-msec=10), from the write to the first sample.
# Both on a quiet machine and beside BUSY loops (default: one per core; RUNS="quiet busy" names
# the runs). Prints a table of the median and 95th percentile, and the median of the first ten
# and the last ten clicks (a long session: CLICKS=600 GAP=0.5 RUNS=busy is five minutes busy).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${1:-$root/build-test}
CLICKS=${CLICKS:-50}
GAP=${GAP:-0.4}
BUSY=${BUSY:-$(nproc 2>/dev/null || echo 2)}
RUNS=${RUNS:-quiet busy}
for tool in Xvfb openbox xdotool pulseaudio parec pacat; do
  command -v "$tool" >/dev/null || { echo "needs $tool" >&2; exit 2; }
done
cmake --build "$build" --target ZelkGame zelkgame-sound >/dev/null
. "$root/tests/x11.sh"
. "$root/tests/pulse.sh"
work=$(mktemp -d)
pid='' recorder='' busy=()
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$recorder" ] || kill "$recorder" 2>/dev/null || true
  for b in "${busy[@]}"; do kill "$b" 2>/dev/null || true; done
  stop_pulse
  stop_x
  rm -rf "$work"
}
trap cleanup EXIT
cp "$build/ZelkGame" "$build/zelkgame-sound.so" "$work/"
start_x
start_wm openbox
unset QT_QPA_PLATFORM
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
start_pulse "$work/pulse" || exit 2
title=Zelkのゲーム屋さん

record() { # record NAME: starts the recorder into $work/NAME.raw
  rm -f "$work/$1.start"
  python3 "$root/tests/record.py" "$work/$1.raw" "$work/$1.start" "$work/$1.stamps" &
  recorder=$!
  for _ in $(seq 100); do [ -s "$work/$1.start" ] && return 0; sleep 0.05; done
  echo "parec recorded nothing" >&2
  exit 1
}
stop_recording() {
  kill "$recorder" 2>/dev/null || true
  wait "$recorder" 2>/dev/null || true
  recorder=''
}
start_busy() {
  for _ in $(seq "$BUSY"); do
    sh -c 'while :; do :; done' &
    busy+=($!)
  done
}
stop_busy() {
  for b in "${busy[@]}"; do kill "$b" 2>/dev/null || true; done
  busy=()
}

# program NAME: the clicks on the dice's field A, recorded.
program() {
  printf '[MAIN]\r\nCREDIT=100000\r\nBACK=101963\r\nMIRROR=101122\r\n' >"$work/ZelkGame.ini"
  (cd "$work" && exec ./ZelkGame) 2>/dev/null &
  pid=$!
  local menu game origin
  menu=$(find_window "$title") || exit 1
  sleep 1
  press_at "$menu" 120 1560 1095 495 # Dice
  game=$(find_window Dice) || exit 1
  sleep 1
  origin=$(client_origin "$game")
  record "$1"
  # Field A's middle (5760, 240, 375 x 375 twips), as a player clicks it.
  python3 "$here/clicks.py" click $((${origin% *} + (5760 + 187) / 15)) \
    $((${origin#* } + (240 + 187) / 15)) "$CLICKS" "$GAP" "$work/$1.moments"
  sleep 1
  stop_recording
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=''
}
reference() {
  record "$1"
  python3 "$here/clicks.py" pacat "$CLICKS" "$GAP" "$root/assets/sounds/coin.wav" "$work/$1.moments"
  stop_recording
}
row() {
  local figures
  figures=$(python3 "$here/clicks.py" heard "$work/$2.raw" "$work/$2.stamps" "$work/$2.moments")
  read -r median p95 first last heard <<<"$figures"
  printf '| %s | %s | %s | %s | %s | %s |\n' "$1" "$median" "$p95" "$first" "$last" "$heard"
}

for run in $RUNS; do
  [ "$run" = busy ] && start_busy
  program "$run"
  reference "$run-pacat"
  stop_busy
done

echo "Click (or write) to the first sample heard, ms; $CLICKS clicks $GAP s apart; busy: $BUSY loops."
echo
echo "| Run | median | 95th percentile | first ten | last ten | heard |"
echo "|---|---|---|---|---|---|"
for run in $RUNS; do
  row "arcade, $run" "$run"
  row "pacat reference, $run" "$run-pacat"
done
