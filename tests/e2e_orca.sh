#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program played by a blind player: under Orca, headless (tests/orca_session.sh), a
# round of the nine games by keyboard alone in Japanese and in English, the two at once, each in
# its own session (tests/orca_round.py). From Orca's speech: every stake, outcome, payout and new
# balance spoken, the balance the one saved; nothing of a face-down card or closed chest spoken
# before it is shown; no error of Orca's about the program's objects. Skipped (77) where Orca
# cannot run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
declare -A pids

run() {
  local language=$1 locale=$2
  # ORCA_KEEP_LOG=FILE keeps each session's debug output in FILE.ja and FILE.en.
  env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG="$locale" \
    ${ORCA_KEEP_LOG:+ORCA_KEEP_LOG="$ORCA_KEEP_LOG.$language"} \
    bash "$here/orca_session.sh" "$program" /usr/bin/python3 "$here/orca_round.py" --speak-log \
    >"$out/$language" 2>&1
}

run ja ja_JP.UTF-8 &
pids[ja]=$!
run en en_US.UTF-8 &
pids[en]=$!
status=0
skipped=0
for language in ja en; do
  code=0
  wait "${pids[$language]}" || code=$?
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
