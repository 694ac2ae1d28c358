#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the real program plays, heard: a private PulseAudio server with a null sink whose monitor
# is recorded (parec) while the program plays a slot spin, treasure hunts until one is won and
# one lost, then beside a busy loop a dice throw, and a throw during which the program is stopped
# for a moment (the stream runs dry, as on a machine too busy to feed it). The program reports each sound it starts
# (ARCADE_REPORT_SOUNDS); tests/sound_check.py finds each in the recording at its moment, the
# sounds after the stop with the delay of those before it, tells the win and the loss apart by
# their shapes, and finds silence while muted. Then the stream must be gone after ten seconds of
# silence, and sound must come back after the sound server is restarted in the middle of a throw.
# Last, a start with no sound server at all: the menu comes, and nothing is said on the error
# output.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# A failing run is played once more, its failure shown: on a loaded machine the sound server and
# the recorder fall behind too, and a run can end with a recording out of step with itself. A
# fault of the program fails both runs.
if [ -z "${SOUND_RUN:-}" ]; then
  for run in 1 2; do
    code=0
    SOUND_RUN=$run bash "$0" "$@" || code=$?
    { [ "$code" = 0 ] || [ "$code" = 77 ] || [ "$run" = 2 ]; } && exit "$code"
    echo "== run $run failed (played again)"
  done
fi
. "$here/x11.sh"
. "$here/pulse.sh"
program=$1
for tool in pulseaudio parec pactl; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
work=$(mktemp -d)
pid='' recorder='' busy=''
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$busy" ] || kill "$busy" 2>/dev/null || true
  [ -z "$recorder" ] || kill "$recorder" 2>/dev/null || true
  stop_pulse
  stop_x
  [ -n "${KEEP:-}" ] && cp -r "$work" "$KEEP" || true
  rm -rf "$work"
}
trap cleanup EXIT
# The program with its sound module beside it, as it is built and as it is installed.
cp "$program" "$(dirname "$program")/zelkgame-sound.so" "$work/"
ini=$work/ZelkGame.ini
title=Zelkのゲーム屋さん
printf '[MAIN]\r\nCREDIT=500\r\nBACK=2463\r\nMIRROR=1622\r\n' >"$ini"
start_x
start_wm openbox
unset QT_QPA_PLATFORM
# The mute is kept per user: this run's user is new, so the sound is on.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
start_pulse "$work/pulse" || { echo "SKIP: no sound server here" >&2; exit 77; }

# now: CLOCK_MONOTONIC in ms, the clock of the program's report.
now() { python3 -c 'import time; print(int(time.monotonic() * 1000))'; }
# Everything the sink plays, at the sounds' own rate, one channel, and when the recording began on
# the program's clock (tests/record.py).
python3 "$here/record.py" "$work/recording.raw" "$work/started" &
recorder=$!
for _ in $(seq 100); do
  [ -s "$work/started" ] && break
  sleep 0.05
done
[ -s "$work/started" ] || { echo "FAIL: parec recorded nothing" >&2; exit 1; }

ARCADE_REPORT_SOUNDS=$work/played "$work/ZelkGame" 2>"$work/stderr" &
pid=$!
menu=$(find_window "$title") || exit 1
sleep 1 # the sounds are loaded once the menu is up

open_game() {
  press_at "$menu" "$1" "$2" "$3" "$4"
  game=$(find_window "$5") || { echo "FAIL: the menu did not open '$5'" >&2; exit 1; }
  wait_hidden "$menu" 5 || true
  sleep 0.5
}
leave_game() {
  press_until_hidden "$game" "$@" || { echo "FAIL: the game did not close" >&2; exit 1; }
  menu=$(find_window "$title" 10) || exit 1
  sleep 0.5
}
# look WINDOW LEFT TOP WIDTH HEIGHT: a checksum of what a widget's rect (twips) shows.
look() {
  import -window "$1" -crop "$((($4 + 7) / 15))x$((($5 + 7) / 15))+$((($2 + 7) / 15))+$((($3 + 7) / 15))" \
    rgb:- 2>/dev/null | cksum
}
# wait_look WINDOW LEFT TOP WIDTH HEIGHT CHECKSUM SECONDS: waits until the rect shows that again.
wait_look() {
  for _ in $(seq $(($7 * 10))); do
    [ "$(look "$1" "$2" "$3" "$4" "$5")" = "$6" ] && return 0
    sleep 0.1
  done
  return 1
}
# wait_file_change STATE SECONDS: waits until the settings file is no longer STATE.
state() { cksum <"$ini"; }
wait_file_change() {
  for _ in $(seq $(($2 * 20))); do
    [ "$(state)" != "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

# A slot spin: a coin, START, the reels' ticks and stops, the settlement.
open_game 1440 120 1095 495 "Slot Machine"
press_at "$game" 3240 2280 735 375 # BET
sleep 0.4
before=$(state)
press_at "$game" 3120 360 855 495 # START
wait_file_change "$before" 10 || { echo "FAIL: the spin did not end" >&2; exit 1; }
sleep 1
leave_game 240 3120 1095 495 10 # PLAY OUT

# Treasure hunts until one was won (gold, taken with No) and one lost (an empty chest).
open_game 120 840 1095 495 "Treasure Hunting"
won='' lost=''
for hunt in $(seq 30); do
  [ -n "$won" ] && [ -n "$lost" ] && break
  press_at "$game" 5640 240 735 375 # BET
  sleep 0.4
  press_at "$game" 5280 840 975 375 # START
  sleep 0.4
  before=$(state)
  chest=($((240 + 960 * (hunt % 5))) $((120 + 840 * (hunt / 5 % 5))) 675 600)
  # Its middle, clear of the focus frame.
  inside=($((chest[0] + 150)) $((chest[1] + 150)) 375 300)
  closed=$(look "$game" "${inside[@]}")
  press_at "$game" "${chest[@]}"
  if wait_file_change "$before" 3; then
    lost=1 # an empty chest settles the hunt lost
  else
    press_at "$game" 2640 2040 975 375 # No: the win is taken
    wait_file_change "$before" 3 || { echo "FAIL: the win was not taken" >&2; exit 1; }
    won=1
  fi
  # The table resets: the chest is closed again.
  wait_look "$game" "${inside[@]}" "$closed" 10 || { echo "FAIL: the table was not reset" >&2; exit 1; }
done
[ -n "$won" ] && [ -n "$lost" ] || { echo "FAIL: no won and lost hunt in 30 tries" >&2; exit 1; }
leave_game 5040 3720 1215 375 10 # PLAY OUT

# From here on a busy loop runs beside the program, as another program would on the player's
# machine: the delay of the last sounds must stay that of the first.
sh -c 'while :; do :; done' &
busy=$!
# A dice throw on field A.
open_game 120 1560 1095 495 "Dice"
press_at "$game" 5760 240 375 375 # A
sleep 0.4
before=$(state)
press_at "$game" 7560 4560 855 375 # START
wait_file_change "$before" 10 || { echo "FAIL: the throw did not end" >&2; exit 1; }
sleep 1

# Muted: M, then a stake, heard as nothing.
xdotool key m
sleep 0.5
muted_from=$(now)
press_at "$game" 5760 240 375 375 # A
sleep 1
muted_to=$(now)
xdotool key m # the sound back on, for the next start of this user
sleep 0.5

# A throw on a machine too busy to feed the stream: the program is stopped for 300 ms in the
# middle of it, the stream runs dry, and the sounds after it must be heard at their moment again.
press_at "$game" 5760 240 375 375 # A
sleep 0.4
before=$(state)
press_at "$game" 7560 4560 855 375 # START
sleep 0.5
kill -STOP "$pid"
stalled=$(now)
sleep 0.3
kill -CONT "$pid"
wait_file_change "$before" 10 || { echo "FAIL: the stalled throw did not end" >&2; exit 1; }
sleep 1
kill "$recorder" 2>/dev/null || true
wait "$recorder" 2>/dev/null || true
recorder=''
kill "$busy" 2>/dev/null || true
busy=''
started=$(cut -d. -f1 "$work/started")

status=0
echo "$started $((muted_from - started)) $((muted_to - started)) $((stalled - started))" >"$work/moments" # for a kept run
python3 "$here/sound_check.py" "$work/recording.raw" "$started" "$work/played" \
  "$here/../assets/sounds" "$((muted_from - started))" "$((muted_to - started))" \
  "$((stalled - started))" || status=1
# Ten seconds after the last sound the program's stream is gone: an idle arcade costs nothing.
sleep 10.5
streams=$(pactl list short sink-inputs | wc -l)
if [ "$streams" = 0 ]; then
  echo "10.5 s after the last sound: no stream of the program left"
else
  echo "FAIL: $streams stream(s) still open 10.5 s after the last sound" >&2
  status=1
fi

# The sound server restarted in the middle of a throw (a user's PulseAudio or PipeWire restarted,
# or crashed): the throw goes on, and the next stake is heard within a second of it.
press_at "$game" 5760 240 375 375 # A
sleep 0.4
before=$(state)
press_at "$game" 7560 4560 855 375 # START
sleep 1.2
stop_pulse
start_pulse "$work/pulse" || { echo "FAIL: the sound server did not start again" >&2; exit 1; }
rm -f "$work/started"
python3 "$here/record.py" "$work/again.raw" "$work/started" &
recorder=$!
wait_file_change "$before" 10 || { echo "FAIL: the throw did not end without its server" >&2; exit 1; }
for _ in $(seq 100); do
  [ -s "$work/started" ] && break
  sleep 0.05
done
sleep 1
press_at "$game" 5760 240 375 375 # A: a coin
sleep 1.5
kill "$recorder" 2>/dev/null || true
wait "$recorder" 2>/dev/null || true
recorder=''
staked=$(tail -n 1 "$work/played" | cut -d' ' -f1)
python3 - "$work/again.raw" "$(cut -d. -f1 "$work/started")" "$staked" <<'CHECK' || status=1
import array, sys
raw, started, staked = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
x = array.array("h", open(raw, "rb").read())
at = (staked - started) * 22050 // 1000
heard = next((i for i in range(max(at, 0), len(x)) if abs(x[i]) > 0.004 * 32768), None)
if heard is None or (heard - at) * 1000 / 22050 > 1000:
    sys.exit("FAIL: after the sound server came back, a stake was not heard within 1 s")
print(f"the sound server restarted during a throw: the next stake heard {(heard - at) * 1000 / 22050:.0f} ms after it")
CHECK

if [ -s "$work/stderr" ]; then
  echo "FAIL: the program said on its error output:" >&2
  cat "$work/stderr" >&2
  status=1
fi
# The program runs on until it is told to end.
if kill "$pid" 2>/dev/null; then
  wait "$pid" 2>/dev/null || true
else
  wait "$pid" && code=0 || code=$?
  echo "FAIL: the program ended during the run (status $code); it said:" >&2
  tail -n 20 "$work/stderr" >&2
  status=1
fi
pid=''

# No sound server at all: the menu comes and nothing is said.
stop_pulse
PULSE_SERVER=unix:$work/nothing "$work/ZelkGame" 2>"$work/stderr" &
pid=$!
if menu=$(find_window "$title"); then # this program's menu, not the last one's
  sleep 1 # past the loading of the sounds
  open_game 1440 120 1095 495 "Slot Machine"
  press_at "$game" 3240 2280 735 375 # BET: a sound that goes nowhere
  sleep 0.5
  if [ -s "$work/stderr" ]; then
    echo "FAIL: without a sound server the program said:" >&2
    cat "$work/stderr" >&2
    status=1
  else
    echo "no sound server: the menu came, a stake was made, nothing on the error output"
  fi
else
  echo "FAIL: no menu without a sound server" >&2
  status=1
fi
exit $status
