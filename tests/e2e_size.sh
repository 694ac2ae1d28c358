#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The player's size, in the real program under Xvfb (1280 x 1024) and openbox: chosen by Ctrl+Plus
# and by the context menu's Size submenu, the menu's client area the designed 268 x 201 times the
# size (within a pixel), remembered across a start, 300 % refused on this screen at a start (the
# largest that fits, 175 %, taken and told) and by the keys, and a play staked and settled in
# a game window while a new size waits: the balance kept exact through the restart into it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$1
work=$(mktemp -d)
trap 'pkill -KILL -f "$work/ZelkGame" 2>/dev/null || true; stop_x; rm -rf "$work"' EXIT
cp "$program" "$work/ZelkGame"
mkdir -p "$work/home/.config"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
ini=$work/ZelkGame.ini
prefs=$XDG_CONFIG_HOME/Zelk/ZelkGame.conf
MENU="Zelkのゲーム屋さん"
passed=0 failed=0

start_x
start_wm openbox

start() {
  (cd "$work" && exec ./ZelkGame) >>"$work/out.log" 2>&1 &
  pid=$!
}
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# client_size TITLE: the visible window's client area, "W H".
client_size() {
  local id
  id=$(find_window "$1") || return 1
  xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}'
}

# wait_size PERCENT: the menu comes (back) at that size, within a pixel.
wait_size() {
  local want_w want_h w h
  want_w=$((268 * $1 / 100)) want_h=$((201 * $1 / 100))
  for _ in $(seq 100); do
    read -r w h <<<"$(client_size "$MENU" 2>/dev/null)" || true
    if [ -n "${w:-}" ] && [ $((w - want_w)) -ge -1 ] && [ $((w - want_w)) -le 1 ] &&
      [ $((h - want_h)) -ge -1 ] && [ $((h - want_h)) -le 1 ]; then
      return 0
    fi
    sleep 0.1
  done
  echo "the menu is ${w:-?} x ${h:-?}, not $1 % ($want_w x $want_h)" >&2
  return 1
}

# The slot machine's window stays at the size it opened with (150 %: 273 x 250 designed).
wait_size_game() {
  local w h
  read -r w h <<<"$(client_size "Slot Machine")"
  [ $((w - 409)) -ge -1 ] && [ $((w - 409)) -le 1 ] && [ $((h - 375)) -ge -1 ] && [ $((h - 375)) -le 1 ]
}

keys() {
  local id
  id=$(find_window "$1")
  shift
  xdotool windowfocus --sync "$id" key --delay 50 "$@"
}

start
check "the first start is at 100 %" wait_size 100
sleep 1
fds=$(ls "/proc/$pid/fd" | wc -l)
keys "$MENU" ctrl+plus
check "Ctrl+Plus: 125 %" wait_size 125
check "one menu: the first start's windows are gone" test "$(windows_named "$MENU" | wc -l)" = 1
# The context menu from the keyboard stands on Sound; Size is the next entry, its submenu opens
# on 100 %, and 150 % is two below.
sleep 0.5
keys "$MENU" Menu
sleep 0.5
keys "$MENU" Down Right Down Down Return
check "the context menu's 150 %" wait_size 150
check "the same process, started again into its size" kill -0 "$pid"
sleep 1
now=$(ls "/proc/$pid/fd" | wc -l)
check "no file left open across the starts ($fds, then $now)" test "$now" -le "$fds"
stop
start
check "remembered at the next start" wait_size 150

# A play in a game window while a new size waits: the slot machine (5), a stake of one (1),
# START (P); Ctrl+Minus waits for the menu, which Esc returns to once the play has settled.
keys "$MENU" 5
find_window "Slot Machine" >/dev/null
sleep 0.5
keys "Slot Machine" 1 ctrl+minus p
for _ in $(seq 100); do
  [ -n "$(ini_value CREDIT)" ] && break
  sleep 0.1
done
sleep 6 # the reels stop and the play settles (a spin is 3.6 s, also on a busy machine)
read_saved
settled=$saved
check "the size waits while the game is open" wait_size_game
keys "Slot Machine" Escape
check "back at the menu, the new size: 125 %" wait_size 125
read_saved
check "the balance through the restart: $settled, then $saved" test "$saved" = "$settled"
stop

# 300 % does not fit 1280 x 1024: the largest that does, 175 %, and the player told.
printf '[view]\nsize=300\n' >"$prefs"
start
check "300 % falls back to 175 % on this screen" wait_size 175
check "the player is told" test "$(windows_named "$MENU" | wc -l)" -ge 2
check "the size remembered is the one taken" grep -q '^size=175$' "$prefs"
keys "$MENU" ctrl+plus
sleep 2
check "Ctrl+Plus past the screen is refused" wait_size 175
stop

summary
[ "$failed" = 0 ]
