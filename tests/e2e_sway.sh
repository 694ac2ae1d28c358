#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a tiling compositor: sway (wlroots) nested in Xvfb (its X11 back end,
# the pixman renderer), first with the arcade as a native Wayland client, then as an X11 client
# of sway's XWayland, which the arcade chooses itself when a Wayland session offers X11.
#
# A tiling compositor floats only a window that cannot be resized; the arcade's fixed windows say
# so. In each run: the menu and the eight fixed game windows open floating at their design
# client size; Bingo tiled by the player (floating disable) shows nothing of what its design keeps
# outside the client area (the three hostess pictures below it: the screen is read there and is
# one colour); a slot spin is saved; every game is closed as its title bar closes it; after ten
# games the menu is where it was, within a pixel; 終了 ends the program. Sizes and places
# are read from sway (swaymsg -t get_tree) and, for X11 windows, from its XWayland; pixels from
# the X server sway draws into.
#
# sway refuses to run as root: as root, the test runs sway and the program as the user
# arcade-sway, made if missing. Where sway is missing or cannot start, the test is skipped
# (status 77) and says why.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$1
title="Zelkのゲーム屋さん"
pid=''
sway_pid=''
summarised=''
work=''
xwayland=''
trap 'echo "error at line $LINENO" >&2' ERR
trap '[ -z "$pid" ] || kill $pid 2>/dev/null || true; [ -z "$sway_pid" ] || kill $sway_pid 2>/dev/null || true
  stop_x; [ -z "$work" ] || rm -rf "$work"; [ -n "$summarised" ] || { failed=$((failed + 1)); summary; }' EXIT
die() {
  fail "$*"
  summary
  exit 1
}
skip() {
  echo "SKIP: $*"
  summarised=1
  exit 77
}

command -v sway >/dev/null && command -v swaymsg >/dev/null || skip "sway is not installed"
run_as=()
if [ "$(id -u)" = 0 ]; then
  user=arcade-sway
  id -u "$user" >/dev/null 2>&1 ||
    useradd --system --no-create-home --shell /usr/sbin/nologin "$user" >/dev/null 2>&1 ||
    skip "sway refuses root, and no user $user could be made to run it"
  run_as=(setpriv --reuid="$user" --regid="$user" --clear-groups)
else
  user=$(id -un)
fi

work=$(mktemp -d)
chmod 755 "$work"
ini=$work/ZelkGame.ini
runtime=$work/runtime
mkdir -m 700 "$runtime"
cp "$program" "$work/ZelkGame"
printf '%s\n' 'output * resolution 1280x1000 position 0 0' \
  'default_border normal' 'focus_follows_mouse no' 'xwayland enable' >"$work/config"
[ "$(id -u)" != 0 ] || chown -R "$user" "$work"

start_x
xdisplay=$DISPLAY
"${run_as[@]}" env HOME="$work" XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=x11 WLR_X11_OUTPUTS=1 \
  WLR_RENDERER=pixman DISPLAY="$xdisplay" sway -c "$work/config" >"$work/sway.log" 2>&1 &
sway_pid=$!
sock='' wl=''
for _ in $(seq 100); do
  sock=$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1) || true
  wl=$(cd "$runtime" && ls wayland-[0-9] 2>/dev/null | head -n 1) || true
  [ -n "$sock" ] && [ -n "$wl" ] && swaymsg -s "$sock" -t get_version >/dev/null 2>&1 && break
  kill -0 "$sway_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$sock" ] || [ -z "$wl" ] || ! swaymsg -s "$sock" -t get_version >/dev/null 2>&1; then
  cat "$work/sway.log" >&2
  skip "sway did not start nested in Xvfb"
fi
ipc() { swaymsg -s "$sock" "$@"; }

# views: one line a window: "id|floating or tiled|shell|left top width height|room|title", where
# left and top are the screen position of the window's client area (of its surface, which sway
# centres in a tile it does not fill), width and height its size (its surface's), and room the
# place and size sway gives it ("left top width height").
views() {
  ipc -t get_tree | python3 -c '
import json, sys
def walk(n):
    if n.get("pid") and n.get("name") is not None:
        r, w, g = n["rect"], n["window_rect"], n["geometry"]
        x = r["x"] + w["x"] + max(0, (w["width"] - g["width"]) // 2)
        y = r["y"] + w["y"] + max(0, (w["height"] - g["height"]) // 2)
        kind = "floating" if n["type"] == "floating_con" else "tiled"
        print("%d|%s|%s|%d %d %d %d|%d %d %d %d|%s" % (n["id"], kind, n.get("shell"), x, y,
              g["width"], g["height"], r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"],
              n["name"]))
    for c in n.get("nodes", []) + n.get("floating_nodes", []):
        walk(c)
walk(json.load(sys.stdin))'
}
# xgeometry TITLE: "left top width height" of the visible X11 window with that title, as sway's
# XWayland has it (sway's own record of an X11 window's size is not kept up to date in a tile).
xgeometry() {
  local info
  info=$("${run_as[@]}" env DISPLAY="$xwayland" sh -c \
    'id=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1) && xwininfo -id "$id"' - "$1") ||
    return 1
  awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2}
    /Height:/ {h = $2} END {print x, y, w, h}' <<<"$info"
}
# view TITLE [SECONDS]: waits for a window with that title and sets id, kind, shell, x, y, w, h
# and room.
view() {
  local line
  for _ in $(seq $((${2:-20} * 10))); do
    line=$(views | awk -F'|' -v t="$1" '$6 == t' | head -n 1)
    if [ -n "$line" ]; then
      IFS='|' read -r id kind shell geometry room _ <<<"$line"
      read -r x y w h <<<"$geometry"
      if [ "$shell" = xwayland ]; then
        geometry=$(xgeometry "$1") || continue
        read -r x y w h <<<"$geometry"
      fi
      return 0
    fi
    sleep 0.1
  done
  return 1
}
# gone ID: waits for the window to go.
gone() {
  for _ in $(seq 100); do
    views | grep -q "^$1|" || return 0
    sleep 0.1
  done
  return 1
}
# click_in LEFT TOP WIDTH HEIGHT: the middle of a widget's rect (twips) in the client area of the
# window last found by view.
click_in() {
  DISPLAY=$xdisplay xdotool mousemove $((x + ($1 + $3 / 2 + 7) / 15)) $((y + ($2 + $4 / 2 + 7) / 15)) click 1
}
# colours LEFT TOP WIDTH HEIGHT: how many colours the screen shows in that rectangle (pixels).
colours() {
  DISPLAY=$xdisplay import -window root -crop "$3x$4+$1+$2" +repage "$work/area.png"
  convert "$work/area.png" -format '%k' info:
}
# near "X Y" "X Y": whether two places are within a pixel of each other.
near() {
  local a b c d
  read -r a b <<<"$1"
  read -r c d <<<"$2"
  [ $((a - c)) -le 1 ] && [ $((c - a)) -le 1 ] && [ $((b - d)) -le 1 ] && [ $((d - b)) -le 1 ]
}
# saved_after BEFORE: waits for the settings file to hold a CREDIT other than BEFORE.
saved_after() {
  for _ in $(seq 150); do
    read_saved
    [ "$saved" != "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# run WHAT ENV...: one run of the arcade with the environment given.
run() {
  local what=$1
  shift
  rm -f "$ini"
  "${run_as[@]}" env HOME="$work" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$runtime/$wl" "$@" \
    "$work/ZelkGame" >"$work/arcade.log" 2>&1 &
  pid=$!
  view "$title" || { cat "$work/arcade.log" >&2; die "$what: no menu"; }
  local want_shell=xdg_shell
  [ "$what" = native ] || want_shell=xwayland
  check "$what: the menu is a $want_shell window, not $shell" [ "$shell" = "$want_shell" ]
  check "$what: the menu floats at 268 x 201, not $kind at $w x $h" \
    [ "$kind $w $h" = "floating 268 201" ]
  echo "$what: menu $kind, client $w x $h at $x,$y"
  local menu_x=$x menu_y=$y
  # Each fixed game from its menu button: caption|menu button|client size in pixels.
  local games=(
    "BINGO|120 120 1095 495|583 337"
    "Treasure Hunting|120 840 1095 495|445 283"
    "Roulette|1440 840 1095 495|398 376"
    "Dice|120 1560 1095 495|661 361"
    "Oicyo Kabu|1440 1560 1095 495|554 361"
    "Dog Race|120 2280 1095 495|554 225"
    "Premium|2760 120 1095 375|401 282"
    "Slot Machine|1440 120 1095 495|273 250"
  )
  local entry caption rect size
  for entry in "${games[@]}"; do
    IFS='|' read -r caption rect size <<<"$entry"
    x=$menu_x y=$menu_y
    # shellcheck disable=SC2086
    click_in $rect
    view "$caption" 10 || die "$what: the menu did not open '$caption'"
    check "$what: $caption floats at its design size $size, not $kind at $w x $h" \
      [ "$kind $w $h" = "floating $size" ]
    echo "$what: $caption $kind, client $w x $h"
    if [ "$caption" = BINGO ]; then
      # Tiled by the player: the hostess pictures kept below the client area, from (480, 5880)
      # to (5655, 7605) twips, must not show; the screen there is one colour.
      ipc "[con_id=$id] floating disable" >/dev/null
      # Natively the window keeps its size (sway centres it in the tile); as an X11 window it
      # is put at the tile's corner, at the tile's size, which the program answers with its own
      # and sway mostly insists on.
      local n last=''
      for _ in $(seq 50); do
        if view BINGO && [ "$kind" = tiled ]; then
          [ "$what" = native ] && break
          [ "$x $y" = "${room% * *}" ] && break
        fi
        sleep 0.1
      done
      # Read once the screen there stands still.
      for _ in $(seq 50); do
        n=$(colours $((x + 32)) $((y + 392)) 345 115)
        [ "$(md5sum <"$work/area.png")" = "$last" ] && break
        last=$(md5sum <"$work/area.png")
        sleep 0.1
      done
      echo "$what: BINGO tiled in $room, client $w x $h at $x,$y; where the hostess pictures lie: $n colour(s)"
      check "$what: tiled Bingo shows nothing below its design ($n colours where the pictures lie)" \
        [ "$n" = 1 ]
      check "$what: tiled Bingo keeps its design size or takes its room ($room), not $kind at $w x $h" \
        one_of "$kind $w $h" "tiled $size" "tiled ${room#* * }"
      [ "$what" != native ] || check "$what: tiled Bingo keeps its design size, not $w x $h" \
        [ "$w $h" = "$size" ]
    fi
    if [ "$caption" = "Slot Machine" ]; then
      read_saved
      local before=$saved
      click_in 3240 2280 735 375 # BET
      click_in 3120 360 855 495  # START
      saved_after "$before" || fail "$what: no spin was saved"
      check "$what: a spin is saved: CREDIT $saved after $before" \
        one_of $((saved - before + 1)) 0 5 10 50 200
    fi
    ipc "[con_id=$id] kill" >/dev/null # as the title bar's close button
    gone "$id" || die "$what: '$caption' did not close"
    view "$title" 10 || die "$what: the menu did not come back after '$caption'"
  done
  # Two games more make ten, and the menu is back where it was (sway floats it anew each time).
  local n
  for n in 9 10; do
    x=$menu_x y=$menu_y
    click_in 1440 120 1095 495 # スロット
    view "Slot Machine" 10 || die "$what: the menu did not open the slot machine ($n)"
    ipc "[con_id=$id] kill" >/dev/null
    gone "$id" || die "$what: the slot machine did not close ($n)"
    view "$title" 10 || die "$what: the menu did not come back ($n)"
  done
  echo "$what: the menu after ten games at $x,$y (first at $menu_x,$menu_y)"
  check "$what: the menu comes back where it was, within 1 px: $x,$y, not $menu_x,$menu_y" \
    near "$x $y" "$menu_x $menu_y"
  click_in 2760 1680 1095 375 # 終了
  wait_gone "$pid" 10 || die "$what: 終了 did not end the program"
  local status=0
  wait "$pid" || status=$?
  pid=''
  check "$what: the program ended with status 0, not $status" [ "$status" = 0 ]
  [ "$status" = 0 ] || tail -n 40 "$work/arcade.log" >&2
}

run native QT_QPA_PLATFORM=wayland DISPLAY=

# sway's XWayland: its display is the one sway gives the programs it starts.
rm -f "$work/xwayland"
ipc "exec echo \$DISPLAY > $work/xwayland" >/dev/null
for _ in $(seq 100); do
  [ -s "$work/xwayland" ] && break
  sleep 0.1
done
[ -s "$work/xwayland" ] || die "sway gave no X11 display"
xwayland=$(cat "$work/xwayland")
run XWayland DISPLAY="$xwayland" QT_QPA_PLATFORM=

summary
[ "$failed" = 0 ] || exit 1
