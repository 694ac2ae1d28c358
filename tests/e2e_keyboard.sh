#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program played from the keyboard alone: a round of the nine games with keys only (no
# mouse event at all), Tab moving the focus to the control wanted, read over AT-SPI, and Space
# acting on it (tests/keyboard_round.py); the settings file is checked after each game. Before it,
# Space held down on a button while the X server repeats it, and Return on the menu right after
# leaving a game by Return.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$1
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
cp "$program" "$work/ZelkGame"
# The X server repeats a held key after 250 ms, every 30 ms.
start_x -ardelay 250 -arinterval 30
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=$work
# run [--keystrokes]: the program on a fresh settings file, played by tests/keyboard_round.py
# in a session of its own with the accessibility bus; with SCREEN_READER set, Orca (its speech
# and braille off) listens too.
run() {
  rm -f "$work/ZelkGame.ini"
  dbus-run-session -- bash -c '
    set -euo pipefail
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    launcher=$!
    reader=
    if [ -n "${SCREEN_READER:-}" ]; then
      mkdir -p "$1/home"
      HOME=$1/home orca --disable speech --disable braille >/dev/null 2>&1 &
      reader=$!
    fi
    cd "$1"
    ./ZelkGame &
    pid=$!
    status=0
    /usr/bin/python3 "$2" "$1/ZelkGame.ini" "${@:3}" || status=$?
    # Orca ends on SIGTERM only once its main loop turns again.
    [ -z "$reader" ] || kill -9 $reader 2>/dev/null || true
    kill $pid $launcher 2>/dev/null || true
    wait $pid $reader 2>/dev/null || true
    exit $status
  ' session "$work" "$here/keyboard_round.py" "$@"
}
run
# The two keystrokes again with a screen reader listening: its bridge hands the program each key
# late, without its time and mostly without its repeat flag.
# A run that fails is made again, up to three times (see tests/e2e_orca.sh: Orca and the
# registry now and then lose a key for 25 s under load); a fault of the program fails all three.
for attempt in 1 2 3; do
  SCREEN_READER=1 run --keystrokes && break
  [ "$attempt" = 3 ] && exit 1
  echo "(with the screen reader: played again)"
done
