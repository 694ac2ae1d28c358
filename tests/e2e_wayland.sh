#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a Wayland desktop: weston nested in Xvfb (its x11 back end, the pixman
# renderer), first with the arcade as a native Wayland client, then as an X11 client of weston's
# XWayland, which the arcade chooses itself when a Wayland session offers X11.
#
# Natively, Qt draws the title bars and the compositor places the windows, which the test finds
# on weston's screen (the X window of its output) by what changed there. Every window is opened;
# each fixed window's outer size is its client area and Qt's title bar, nothing cut; a click
# where its maximise button is leaves it as it was and the program running; one slot spin is
# played and saved; every game is left by its title bar's close button; About and Help open
# beside the menu and 終了 ends the program with them.
# Under XWayland: the windows are X11 windows, About's client area keeps O K whole although
# weston reports its shadow as frame, a spin is played and saved, a double-click on a title bar
# (weston maximises) leaves a fixed window as it was, and after ten games the menu is where it
# was.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/x11.sh"
program=$1
work=$(mktemp -d)
ini=$work/ZelkGame.ini
title="Zelkのゲーム屋さん"
pid=''
weston_pid=''
summarised=''
trap 'echo "error at line $LINENO" >&2' ERR
trap 'kill $pid 2>/dev/null || true; [ -z "$weston_pid" ] || kill $weston_pid 2>/dev/null || true
  stop_x; rm -rf "$work"; [ -n "$summarised" ] || { failed=$((failed + 1)); summary; }' EXIT
die() {
  fail "$*"
  summary
  exit 1
}

cp "$program" "$work/ZelkGame"
start_x
xdisplay=$DISPLAY
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A plain background and no panel, so that a window is what changes on the screen.
printf '[core]\nxwayland=true\n[shell]\nbackground-color=0xff204060\npanel-position=none\n' \
  >"$work/weston.ini"
weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --width=1280 \
  --height=1000 --socket=arcade-wayland >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/arcade-wayland" ] && grep -q 'xserver listening on display' "$work/weston.log" &&
    break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/arcade-wayland" ] || { cat "$work/weston.log" >&2; die "weston did not start"; }
xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)

# --- Natively on Wayland ------------------------------------------------------------------------

# Qt's own title bar: 30 px above the client area, 3 px borders; its buttons 18 px wide, 5 apart,
# 8 px from the right border, in the middle of the title bar.
deco_w=6 deco_h=33
# shot FILE: weston's screen, with the pointer parked near a corner (weston draws it).
shot() {
  DISPLAY=$xdisplay xdotool mousemove 5 5
  sleep 0.2
  DISPLAY=$xdisplay import -window root -crop 1280x1000+0+0 +repage "$1"
}
# changed A B: prints "width height left top" of what differs between two shots, or nothing.
changed() {
  convert "$1" "$2" -compose difference -composite -threshold 0 -format '%@' info: 2>/dev/null |
    sed -n 's/^\([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\)$/\1 \2 \3 \4/p' | grep -v '^0 0 ' || true
}
# window_over BEFORE [SECONDS]: waits for the screen to differ from the shot BEFORE by a window
# and to stand still, and sets box to what differs ("width height left top").
window_over() {
  local before=$1 seconds=${2:-10} last=''
  for _ in $(seq $((seconds * 3))); do
    shot "$work/now.png"
    box=$(changed "$before" "$work/now.png")
    # Something smaller than a window is the pointer or a repaint, not a window.
    if [ -n "$box" ] && [ "${box%% *}" -ge 40 ] && [ "$box" = "$last" ]; then return 0; fi
    last=$box
    sleep 0.1
  done
  return 1
}
# credit_changes BEFORE: polls the settings file until its CREDIT is no longer BEFORE (a play
# saved), 20 s at the most.
credit_changes() {
  for _ in $(seq 200); do
    [ "$(ini_value CREDIT)" != "$1" ] && return 0
    sleep 0.1
  done
  return 1
}
# click SCREEN-X SCREEN-Y
click() { DISPLAY=$xdisplay xdotool mousemove "$1" "$2" click 1; }
# click_in LEFT TOP WIDTH HEIGHT: the middle of a widget's rect (twips) in the client area of the
# window in box.
click_in() {
  local w h x y
  read -r w h x y <<<"$box"
  click $((x + 3 + ($1 + $3 / 2 + 7) / 15)) $((y + 30 + ($2 + $4 / 2 + 7) / 15))
}
title_button() { # N: 1 close, 2 maximise, 3 minimise
  local w h x y
  read -r w h x y <<<"$box"
  click $((x + w - 3 - 8 - 9 - 23 * ($1 - 1))) $((y + 15))
}
# outer_is WIDTH HEIGHT WHAT: the window in box is the client size plus Qt's title bar and borders.
outer_is() {
  local w h
  read -r w h _ <<<"$box"
  check "$3: $w x $h on the screen, not $(($1 + deco_w)) x $(($2 + deco_h))" \
    [ "$w" = $(($1 + deco_w)) ] && [ "$h" = $(($2 + deco_h)) ]
}
# maximise_does_nothing WHAT [UNDER]: a click on the maximise button, then the pointer over the
# window (a repaint): the program runs on and the window stands as it was. UNDER is the shot of
# what the screen shows without the window (the empty desktop unless given).
maximise_does_nothing() {
  local under=${2:-$work/empty.png}
  local was=$box
  title_button 2
  sleep 0.5
  local w h x y
  read -r w h x y <<<"$box"
  DISPLAY=$xdisplay xdotool mousemove $((x + w / 2)) $((y + h / 2)) sleep 0.3 mousemove $((x + 10)) $((y + h - 10))
  sleep 0.7
  check "$1: the program runs on after its maximise button" kill -0 "$pid"
  kill -0 "$pid" 2>/dev/null || die "the program ended: $(tail -n 3 "$work/arcade.log")"
  window_over "$under" 5 || true
  check "$1 stands as it was after its maximise button ($box, not $was)" [ "$box" = "$was" ]
}

# The desktop is ready when its background is drawn.
for _ in $(seq 100); do
  shot "$work/empty.png"
  [ "$(convert "$work/empty.png" -format '%[pixel:p{640,500}]' info:)" = "srgb(32,64,96)" ] && break
done
sleep 0.5
shot "$work/empty.png"
env -u DISPLAY WAYLAND_DISPLAY=arcade-wayland QT_QPA_PLATFORM=wayland "$work/ZelkGame" \
  >"$work/arcade.log" 2>&1 &
pid=$!
window_over "$work/empty.png" 20 || die "no menu on weston's screen"
menu_box=$box
outer_is 268 201 "the menu"
maximise_does_nothing "the menu"
menu_box=$box

# Each game from its menu button, in place of the menu; caption|menu button|client size|fixed.
games=(
  "BINGO|120 120 1095 495|8745 5055|fixed"
  "Treasure Hunting|120 840 1095 495|6675 4245|fixed"
  "Roulette|1440 840 1095 495|5970 5640|fixed"
  "Dice|120 1560 1095 495|9915 5415|fixed"
  "Oicyo Kabu|1440 1560 1095 495|8310 5415|fixed"
  "Dog Race|120 2280 1095 495|8310 3375|fixed"
  "Mark|1440 2280 1095 495|6540 3270|sizable"
  "Premium|2760 120 1095 375|6015 4230|fixed"
  "Slot Machine|1440 120 1095 495|4095 3750|fixed"
)
for entry in "${games[@]}"; do
  IFS='|' read -r caption rect size kind <<<"$entry"
  read -r cw ch <<<"$size"
  box=$menu_box
  # shellcheck disable=SC2086
  click_in $rect
  sleep 0.5
  window_over "$work/empty.png" || die "the menu did not open '$caption'"
  outer_is $(((cw + 7) / 15)) $(((ch + 7) / 15)) "$caption"
  [ "$kind" = fixed ] && maximise_does_nothing "$caption"
  if [ "$caption" = "Slot Machine" ]; then
    read_saved
    before=$saved
    prior=$(ini_value CREDIT)
    click_in 3240 2280 735 375 # BET
    sleep 0.3
    click_in 3120 360 855 495 # START
    credit_changes "$prior" || fail "no spin saved under Wayland"
    read_saved
    check "a spin under Wayland is saved: CREDIT $saved after $before" \
      one_of $((saved - before + 1)) 0 5 10 50 200
  fi
  title_button 1 # close
  window_over "$work/empty.png" || die "'$caption' did not close by its title bar"
  check "the menu comes back after '$caption' ($box)" [ "${box%% *}" = "${menu_box%% *}" ]
  menu_box=$box
done

# About and Help open beside the menu, where weston likes; they stay open until 終了 ends the
# program with them.
for entry in "About|2760 1080 1095 375" "Help|2760 1320 1095 375"; do
  IFS='|' read -r what rect <<<"$entry"
  box=$menu_box
  shot "$work/menu.png"
  # shellcheck disable=SC2086
  click_in $rect
  # The other window may lie over the button: what counts is that opening one ends nothing.
  window_over "$work/menu.png" 3 || echo "(no $what seen: the button may lie under the other window)"
  check "the program runs with $what open" kill -0 "$pid"
done
box=$menu_box

click_in 2760 1680 1095 375 # 終了
wait_gone "$pid" 10 || die "終了 did not end the program"
status=0
wait "$pid" || status=$?
pid=''
check "the program ended with status 0, not $status" [ "$status" = 0 ]
[ "$status" = 0 ] || tail -n 60 "$work/arcade.log" >&2
no_protocol_error() { ! grep -q 'Protocol error' "$work/arcade.log"; }
check "no Wayland protocol error" no_protocol_error

# --- As an X11 client of XWayland ---------------------------------------------------------------

export DISPLAY=$xwayland
unset QT_QPA_PLATFORM # the program chooses X11 itself
# weston starts XWayland at the first connection: it must answer before the program looks.
for _ in $(seq 300); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done
xprop -root >/dev/null 2>&1 || die "weston's XWayland did not answer"
WAYLAND_DISPLAY=arcade-wayland "$work/ZelkGame" >"$work/arcade.log" 2>&1 &
pid=$!
menu=$(find_window "$title") || die "under XWayland the menu is no X11 window: $(cat "$work/arcade.log")"
read -r _ _ mw mh <<<"$(frame_geometry "$menu")"
sleep 0.5
press_at "$menu" 2760 1080 1095 375 # Ver情報
about=$(find_window "About") || die "Ver情報 opened nothing under XWayland"
about_h=$(xwininfo -id "$about" | sed -n 's/^ *Height: *//p')
check "under XWayland About's client area is 89 to 113 px high, not $about_h" \
  [ "$about_h" -ge 89 ] && [ "$about_h" -le 113 ]
press_at "$about" 1200 840 975 375 # O K
check "O K closes About under XWayland" wait_hidden "$about" 5
press_at "$menu" 1440 120 1095 495 # スロット
slot=$(find_window "Slot Machine") || die "no slot machine under XWayland"
sleep 0.5
read_saved
before=$saved
prior=$(ini_value CREDIT)
press_at "$slot" 3240 2280 735 375 # BET
sleep 0.3
press_at "$slot" 3120 360 855 495 # START
credit_changes "$prior" || fail "no spin saved under XWayland"
read_saved
check "a spin under XWayland is saved: CREDIT $saved after $before" \
  one_of $((saved - before + 1)) 0 5 10 50 200
echo "under XWayland: menu $mw x $mh, About's client $about_h px high, CREDIT $saved after a spin"
press_until_hidden "$slot" 240 3120 1095 495 10 || fail "PLAY OUT did not leave under XWayland"
menu=$(find_window "$title" 10) || die "the menu did not come back under XWayland"

# client_geometry WINDOW: "left top width height" of the window's client area.
client_geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} /Width:/ {w = $2}
    /Height:/ {h = $2} END {print x, y, w, h}' <<<"$info"
}
# near "X Y ..." "X Y ...": whether two places (and sizes) are within a pixel of each other.
near() {
  local a=($1) b=($2) i
  [ ${#a[@]} = ${#b[@]} ] || return 1
  for i in "${!a[@]}"; do
    [ $((a[i] - b[i])) -le 1 ] && [ $((b[i] - a[i])) -le 1 ] || return 1
  done
}
# double_click_title WINDOW: a double-click on weston's title bar, above the client area.
double_click_title() {
  local x y
  read -r x y _ <<<"$(client_geometry "$1")"
  xdotool mousemove $((x + 60)) $((y - 13)) click --repeat 2 --delay 80 1
}
# stays_at WINDOW GEOMETRY: the window shows that geometry, within a pixel, ten looks in a row
# (a window manager's resize and the program's answer have come and gone).
stays_at() {
  local n=0
  for _ in $(seq 60); do
    if near "$(client_geometry "$1")" "$2"; then n=$((n + 1)); else n=0; fi
    [ "$n" -ge 10 ] && return 0
    sleep 0.1
  done
  echo "window $1 is at $(client_geometry "$1"), not $2" >&2
  return 1
}

# Weston's title bar maximises a window on a double-click without telling the window it is
# maximised: Mark, whose border is sizable, grows (so the double-click is taken here); a fixed
# window goes back to its size and place, and where Bingo's hostess pictures would lie below its
# client area the screen is one colour.
press_at "$menu" 1440 2280 1095 495 # マーク
mark=$(find_window "Mark") || die "no Mark under XWayland"
mark_was=$(client_geometry "$mark")
double_click_title "$mark"
grown() { ! near "$(client_geometry "$mark")" "$mark_was"; }
for _ in $(seq 50); do grown && break; sleep 0.1; done
check "a double-click on weston's title bar maximises Mark ($mark_was, then $(client_geometry "$mark"))" grown
press_until_hidden "$mark" 5400 2640 1095 495 10 || fail "PLAY OUT did not leave Mark"
menu=$(find_window "$title" 10) || die "the menu did not come back after Mark"
press_at "$menu" 120 120 1095 495 # ビンゴ
bingo=$(find_window "BINGO") || die "no Bingo under XWayland"
bingo_was=$(client_geometry "$bingo")
double_click_title "$bingo"
check "after a double-click on its title bar Bingo is as it was, $bingo_was" stays_at "$bingo" "$bingo_was"
read -r bx by _ <<<"$(client_geometry "$bingo")"
DISPLAY=$xdisplay xdotool mousemove 5 5
DISPLAY=$xdisplay import -window root -crop "345x115+$((bx + 32))+$((by + 392))" +repage "$work/area.png"
colours=$(convert "$work/area.png" -format '%k' info:)
echo "under XWayland: Bingo after a double-click on its title bar: $(client_geometry "$bingo"); where the hostess pictures lie: $colours colour(s)"
check "nothing of Bingo shows where its hostess pictures lie ($colours colours)" [ "$colours" = 1 ]
press_until_hidden "$bingo" 6840 4560 1095 375 10 || fail "PLAY OUT did not leave Bingo"

# Ten games (the eight fixed ones, each at its design size, and the slot machine twice more), and
# the menu back each time where it was: weston shows a window shown again by its frame's shadow's
# corner, 32 px up and left, unless the program makes it anew where weston puts it back.
# Caption|menu button|leave button|client size.
fixed_games=(
  "BINGO|120 120 1095 495|6840 4560 1095 375|583 337"
  "Treasure Hunting|120 840 1095 495|5040 3720 1215 375|445 283"
  "Roulette|1440 840 1095 495|4680 240 1095 495|398 376"
  "Dice|120 1560 1095 495|8760 360 1095 495|661 361"
  "Oicyo Kabu|1440 1560 1095 495|7080 240 1095 495|554 361"
  "Dog Race|120 2280 1095 495|7080 2760 1095 495|554 225"
  "Premium|2760 120 1095 375|4680 120 1215 495|401 282"
  "Slot Machine|1440 120 1095 495|240 3120 1095 495|273 250"
  "Slot Machine|1440 120 1095 495|240 3120 1095 495|273 250"
  "Slot Machine|1440 120 1095 495|240 3120 1095 495|273 250"
)
menu=$(find_window "$title" 10) || die "the menu did not come back after Bingo"
menu_at=$(client_geometry "$menu")
for entry in "${fixed_games[@]}"; do
  IFS='|' read -r caption rect leave size <<<"$entry"
  # shellcheck disable=SC2086
  press_at "$menu" $rect
  game=$(find_window "$caption") || die "the menu did not open '$caption' under XWayland"
  read -r _ _ gw gh <<<"$(client_geometry "$game")"
  echo "under XWayland: $caption, client $gw x $gh"
  check "under XWayland $caption is $size, not $gw x $gh" [ "$gw $gh" = "$size" ]
  # shellcheck disable=SC2086
  press_until_hidden "$game" $leave 10 || die "'$caption' was not left under XWayland"
  menu=$(find_window "$title" 10) || die "the menu did not come back after '$caption'"
  for _ in $(seq 50); do near "$(client_geometry "$menu")" "$menu_at" && break; sleep 0.1; done
done
echo "under XWayland: the menu after ten games at $(client_geometry "$menu") (before: $menu_at)"
check "the menu comes back where it was after ten games, within 1 px: $(client_geometry "$menu"), not $menu_at" \
  near "$(client_geometry "$menu")" "$menu_at"
press_exit "$menu" || die "終了 did not end the program under XWayland"

summary
[ "$failed" = 0 ] || exit 1
