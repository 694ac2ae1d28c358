#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a blind player takes for one round of each game, by keys under Orca, against a mouse
# player making the same bet: bench/blind/README.md.
#
#   bench/blind/run.sh PROGRAM [--keys auto|old|new] [--pace fast|real] [--languages en,ja]
#                      [--games slot,dice,...] [--src DIR] [--out DIR]
#
# --src is the source tree PROGRAM was built from (its translations name the controls; by
# default this one); --out where the results go (by default bench-blind/ beside PROGRAM).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
[ $# -ge 1 ] || { sed -n '3,10p' "$0" >&2; exit 2; }
program=$(realpath "$1")
shift
keys=auto pace=fast languages=en,ja games='' src=$root out=''
while [ $# -gt 0 ]; do
  case $1 in
    --keys) keys=$2; shift 2 ;;
    --pace) pace=$2; shift 2 ;;
    --languages) languages=$2; shift 2 ;;
    --games) games=$2; shift 2 ;;
    --src) src=$(realpath "$2"); shift 2 ;;
    --out) out=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
out=$(realpath -m "${out:-$(dirname "$program")/bench-blind}")
for tool in espeak-ng kakasi; do
  command -v "$tool" >/dev/null ||
    { echo "bench/blind needs $tool: apt-get install espeak-ng kakasi" >&2; exit 1; }
done
mkdir -p "$out"
cache=${BLIND_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelkgame/espeak-durations.json}
raws=()
status=0
for language in ${languages//,/ }; do
  locale=en_US.UTF-8
  [ "$language" = ja ] && locale=ja_JP.UTF-8
  echo "== $language: playing (keys $keys, pace $pace)"
  rm -f "$out/raw-$language.json"
  # The same session as the test e2e_orca (tests/orca_session.sh): Xvfb, openbox, Orca 43 over
  # speech-dispatcher, the program started afresh (100 credits). Its chatter (the buses
  # starting) is left out of what is shown.
  (
    code=0
    env -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" LANG="$locale" \
      ARCADE_TRANSLATIONS="$src/translations" ORCA_COMMAND_TIMEOUT=900 \
      ORCA_KEEP_LOG="$out/orca-$language.log" \
      bash "$root/tests/orca_session.sh" "$program" /usr/bin/python3 "$here/player.py" \
      --out "$out/raw-$language.json" --keys "$keys" --pace "$pace" --games "$games" \
      --cache "$cache" || code=$?
    echo "$code" >"$out/.status-$language"
  ) 2>&1 | tee "$out/session-$language.log" |
    { grep --line-buffered -v -e '^dbus-daemon\[' -e '^SpiRegistry daemon' || true; }
  code=$(cat "$out/.status-$language")
  rm -f "$out/.status-$language"
  if [ "$code" = 77 ]; then
    echo "SKIP: the screen reader cannot run here" >&2
    exit 77
  fi
  [ "$code" = 0 ] || status=1
  [ -f "$out/raw-$language.json" ] && raws+=("$out/raw-$language.json")
done
[ ${#raws[@]} -gt 0 ] || exit 1
echo
/usr/bin/python3 "$here/report.py" --cache "$cache" --json "$out/results.json" "${raws[@]}" |
  tee "$out/results.txt"
echo
echo "(written to $out/results.txt and results.json; what was recorded: $out/raw-*.json;"
echo " Orca's logs: $out/orca-*.log; each round line by line, from the recordings:"
echo " $here/report.py --quote all $out/raw-*.json)"
exit $status
