#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program played by a blind player: under Orca, headless (tests/orca_session.sh), a
# round of the nine games by keyboard alone in Japanese and then in English, and a short round
# (the slot machine) in Chinese and in German, each in its own session (tests/orca_round.py). From Orca's speech: every stake, outcome, payout and new
# balance spoken, the balance the one saved; nothing of a face-down card or closed chest spoken
# before it is shown; no error of Orca's about the program's objects. Skipped (77) where Orca
# cannot run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run() {
  local language=$1 locale=$2 games=$3
  # ORCA_KEEP_LOG=FILE keeps each session's debug output in FILE.ja, FILE.en and so on.
  env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG="$locale" ORCA_ROUND_GAMES="$games" \
    ${ORCA_KEEP_LOG:+ORCA_KEEP_LOG="$ORCA_KEEP_LOG.$language"} \
    ORCA_COMMAND_TIMEOUT=240 \
    bash "$here/orca_session.sh" "$program" /usr/bin/python3 "$here/orca_round.py" --speak-log \
    >"$out/$language" 2>&1
}

# The languages one after the other: two screen readers at once on a small machine fall behind
# and drop what they were sent. A round that fails is played again, up to three rounds, each
# failure shown: under load Orca and the accessibility registry now and then lose a key for 25 s
# (the program then logs "keyEventError ... NoReply") or pass over a notification, which is
# theirs to answer, not the program's; a fault of the program fails every round. A round that
# hangs so is ended after four minutes.
status=0
skipped=0
for language in ja en zh_CN de; do
  games=
  case $language in
    ja) locale=ja_JP.UTF-8 ;;
    en) locale=en_US.UTF-8 ;;
    zh_CN) locale=zh_CN.UTF-8 games="Slot Machine" ;;
    de) locale=de_DE.UTF-8 games="Slot Machine" ;;
  esac
  for round in 1 2 3; do
    code=0
    run "$language" "$locale" "$games" || code=$?
    { [ "$code" = 0 ] || [ "$code" = 77 ] || [ "$round" = 3 ]; } && break
    echo "== $language, round $round failed (played again):"
    grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon' "$out/$language" | grep -e FAIL -e NoReply -e "^    " | head -n 60 || true
  done
  echo "== $language"
  # The sessions' own chatter (the buses starting) is left out.
  grep -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon' "$out/$language" || true
  case $code in
    0) ;;
    77) skipped=1 ;;
    *) status=1 ;;
  esac
done
[ $status = 0 ] && [ $skipped = 1 ] && exit 77
exit $status
