#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A full disk. The real program runs from a small tmpfs of its own (the settings file lives beside
# the program), with a balance of 305 saved. Once it has started, the disk is filled to the last
# byte and a slot spin is played by mouse clicks; its save cannot be made. Then:
# - the player is told, in a notice a screen reader reads as an alert (read here over AT-SPI),
#   that the credits are not being saved because the disk is full; play goes on;
# - "終了" ends the program, and the settings file is whole, byte for byte the one of 305, with
#   nothing left beside it;
# - a start while the disk is still full says that the lock file cannot be made because the disk
#   is full (not "already running") and ends;
# - once space is free again, the next start shows 305, and its exit saves 305 with the records.
# The settings file's text before the round and after it is printed for the record. Mounting
# needs root (as in CI); elsewhere the run is skipped (status 77).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1

if [ "${2:-}" != --inside ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "SKIPPED: mounting a small tmpfs for the full disk needs root"
    exit 77
  fi
  disk=$(mktemp -d)
  # Room for the program and a little more: the rest is filled.
  size=$(($(stat -c %s "$program") / 1048576 + 2))
  if ! mount -t tmpfs -o "size=${size}m,mode=0755" zelk-full-disk "$disk" 2>/dev/null; then
    rmdir "$disk"
    echo "SKIPPED: a tmpfs cannot be mounted here (a container without the right to mount)"
    exit 77
  fi
  status=0
  dbus-run-session -- bash "$0" "$program" --inside "$disk" || status=$?
  umount "$disk" 2>/dev/null || umount -l "$disk"
  rmdir "$disk"
  exit $status
fi

disk=$3
. "$here/x11.sh"
title="Zelkのゲーム屋さん"
ini=$disk/ZelkGame.ini
pid='' summarised=''
work=$(mktemp -d)
trap 'kill $pid 2>/dev/null || true; kill $launcher 2>/dev/null || true; stop_x; rm -rf "$work"
  [ -n "$summarised" ] || { failed=$((failed + 1)); summary; }' EXIT

# atspi QUESTION [TITLE]: what the program's accessibility tree says (empty when nothing yet):
#   credit TITLE  the number in the CREDIT box of the shown window with that title
#   alert         the text of the alert window shown (the notice, or a start's message)
atspi() {
  /usr/bin/python3 - "$@" <<'PY' 2>/dev/null || true
import re, sys
import pyatspi

def walk(o):
    yield o
    for c in o:
        if c is not None:
            yield from walk(c)

question = sys.argv[1]
for app in pyatspi.Registry.getDesktop(0):
    if app is None or app.name != "ZelkGame":
        continue
    for w in app:
        if w is None or not w.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if question == "credit" and w.name == sys.argv[2]:
            for o in walk(w):
                m = re.fullmatch(r"CREDIT (-?\d+)", o.name or "")
                if m:
                    print(m.group(1))
                    sys.exit()
        if question == "alert" and w.getRoleName() == "alert":
            print("\n".join(o.name for o in walk(w) if o.getRoleName() == "label"))
            sys.exit()
PY
}

# poll SECONDS COMMAND...: the command's output once it says something; empty after SECONDS.
poll() {
  local seconds=$1 out
  shift
  for _ in $(seq $((seconds * 5))); do
    out=$("$@")
    [ -n "$out" ] && { echo "$out"; return 0; }
    sleep 0.2
  done
  return 0
}

# start_program: the program from the tmpfs, in the background ($pid).
start_program() {
  (cd "$disk" && exec ./ZelkGame) &
  pid=$!
}

# dismiss TEXT-WINDOW: Return on a message window, as a player who reads it; it must go.
dismiss() {
  xdotool windowfocus --sync "$1" key Return 2>/dev/null || true
  wait_hidden "$1" 10 || xdotool windowfocus --sync "$1" key Return 2>/dev/null || true
}

left_beside() { (cd "$disk" && ls -A | grep -v -x -e ZelkGame -e ZelkGame.ini -e filler || true); }

start_x
unset QT_QPA_PLATFORM
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=$work
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!

cp "$program" "$disk/ZelkGame"
printf '[MAIN]\nCREDIT= 305\nBACK= 2268\nMIRROR= 1427\n' >"$ini"
before=$(cat "$ini")

start_program
menu=$(find_window "$title")
check "the start shows the balance saved" [ "$(poll 20 atspi credit "$title")" = 305 ]

# The disk filled to the last byte.
cat /dev/zero >"$disk/filler" 2>/dev/null || true
head -c 4096 /dev/zero >>"$disk/filler" 2>/dev/null || true
check "the disk is full" [ "$(df --output=avail -B1 "$disk" | tail -n 1 | tr -d ' ')" = 0 ]

# A slot spin: BET until the stake is taken, START, and the save at its end fails.
press_at "$menu" 1440 120 1095 495 # スロット
game=$(find_window "Slot Machine")
for _ in $(seq 20); do
  press_at "$game" 3240 2280 735 375 # BET
  [ "$(poll 1 atspi credit "Slot Machine")" = 304 ] && break
done
check "the stake is taken" [ "$(atspi credit "Slot Machine")" = 304 ]
press_at "$game" 3120 360 855 495 # START
notice=$(poll 30 atspi alert)
printf 'the notice reads:\n%s\n' "$notice"
check "the player is told that the credits cannot be saved" grep -q "クレジットを保存できません。" <<<"$notice"
check "... because the disk is full" grep -q "理由: ディスクがいっぱいです" <<<"$notice"
check "... naming the file" grep -qF "ファイル: $ini" <<<"$notice"
check "... and that the credits are not being saved" \
  grep -q "クレジットは保存されていません" <<<"$notice"
if box=$(windows_named "$title" | grep -v -x "$menu" | head -n 1) && [ -n "$box" ]; then
  dismiss "$box"
fi
# Play goes on: the spin's payout is in the CREDIT box whatever the disk says.
press_until_hidden "$game" 240 3120 1095 495 30 || fail "the slot machine did not close"
find_window "$title" 10 >/dev/null || fail "the menu did not come back"
played=$(poll 10 atspi credit "$title")
echo "balance after the spin, held in memory: $played"
press_exit "$menu" || fail "the program did not end"

after=$(cat "$ini")
printf 'settings file before the round:\n%s\nsettings file after the round and the exit:\n%s\n' \
  "$before" "$after"
check "the settings file is whole, as it was" [ "$after" = "$before" ]
check "nothing is left beside it ($(left_beside | tr '\n' ' '))" [ -z "$(left_beside)" ]

# A start while the disk is still full (the page the lock file held at the exit filled too): the
# lock file cannot be made, and that is what it says.
cat /dev/zero >>"$disk/filler" 2>/dev/null || true
start_program
message=$(poll 30 atspi alert)
printf 'a start on the full disk says:\n%s\n' "$message"
check "the start says the lock file cannot be made" grep -q "ロックファイルを作成できない" <<<"$message"
check "... because the disk is full" grep -q "理由: ディスクがいっぱいです" <<<"$message"
check "... and not that the arcade is already running" bash -c '! grep -q "既に" <<<"$1"' _ "$message"
if box=$(find_window "$title" 10); then dismiss "$box"; fi
if ! wait_gone "$pid" 10; then
  fail "the start on the full disk did not end"
  kill "$pid" 2>/dev/null || true
fi
wait "$pid" 2>/dev/null || true
pid=''
check "the settings file is still the one of 305" [ "$(cat "$ini")" = "$before" ]

# Space again: the next start goes on from 305 and its exit saves it, records and all.
rm -f "$disk/filler"
start_program
menu=$(find_window "$title")
shown=$(poll 20 atspi credit "$title")
echo "the next start, with space again, shows $shown"
check "the next start shows 305" [ "$shown" = 305 ]
press_exit "$menu" || fail "the program did not end"
check "its exit saved 305" [ "$(cat "$ini")" = "$before" ]
check "with the records of that balance" grep -q "^BALANCE= 305$" "$disk/ZelkRecord.ini"
summary
[ "$failed" = 0 ]
