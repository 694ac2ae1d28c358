#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real screen reader, headless: Xvfb with openbox, a private D-Bus
# session with the accessibility bus, speech-dispatcher speaking into a silent ALSA device, and
# Orca (tests/orca_launch.py) writing its debug output (every SPEECH OUTPUT line, with its time)
# to a file. Everything lives in a private directory: its own HOME, XDG directories, settings and
# sockets.
#
#   orca_session.sh PROGRAM COMMAND [ARG...]
#       starts the session and the program (a copy of it, in the private directory, so that its
#       settings file starts afresh), waits until Orca has read the menu, runs COMMAND and exits
#       with its status. COMMAND finds ORCA_LOG (Orca's debug output), ARCADE_INI (the program's
#       settings file) and ARCADE_PID in its environment; tests/orca_speech.py reads the log.
#       The program and Orca get the caller's language (LANGUAGE, LANG; LC_ALL is passed on too).
#       ORCA_COMMAND_TIMEOUT=SECONDS ends COMMAND when it runs longer.
#   orca_session.sh --speak-log PROGRAM
#       plays one round of the nine games by keyboard, in Japanese and in English (the test
#       e2e_orca.sh), and prints what Orca spoke from START to each game's settlement.
#
# Exits with 77 when the screen reader cannot start here (no Orca or speech-dispatcher, or Orca
# does not come up), telling why.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
skip=77

if [ "${1:-}" = --speak-log ]; then
  exec bash "$here/e2e_orca.sh" "$2"
fi

# The part that runs inside the private D-Bus session: the accessibility bus, speech, Orca, the
# program, then the command.
if [ "${1:-}" = --inside ]; then
  shift
  work=$1
  shift
  pids=() killed=()
  stop() {
    # The program and Orca have nothing to save here and end at once; Orca would end on SIGTERM
    # only once its main loop turns again. speech-dispatcher and the bus launcher end their own
    # children (the output module, the accessibility bus) on SIGTERM.
    local p
    for p in "${killed[@]}"; do kill -9 "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  }
  trap stop EXIT

  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  pids+=($!)
  LC_ALL=C.UTF-8 speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    --log-dir "$work/speechd" >"$work/speechd/out.log" 2>&1 &
  pids=($! "${pids[@]}")
  for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
  done
  if [ ! -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ]; then
    echo "SKIP: speech-dispatcher did not start:" >&2
    tail -n 20 "$work/speechd/out.log" >&2
    exit $skip
  fi

  log=$work/orca-debug.log
  /usr/bin/python3 "$here/orca_launch.py" "$log" "$work/orca" >"$work/orca.out" 2>&1 &
  orca_pid=$!
  killed+=($orca_pid)
  # Orca is ready once its registry runs and its first words went to speech-dispatcher.
  for _ in $(seq 300); do
    grep -q '^[0-9:.]* - ORCA: Starting registry' "$log" 2>/dev/null &&
      grep -q '^[0-9:.]* - SPEECH DISPATCHER: Speaking' "$log" && break
    kill -0 "$orca_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q '^[0-9:.]* - SPEECH DISPATCHER: Speaking' "$log" 2>/dev/null; then
    echo "SKIP: Orca did not start speaking here:" >&2
    tail -n 20 "$work/orca.out" "$log" 2>/dev/null >&2
    exit $skip
  fi

  (cd "$work" && exec ./ZelkGame) >"$work/program.log" 2>&1 &
  program_pid=$!
  killed=($program_pid "${killed[@]}")
  export ORCA_LOG=$log ARCADE_INI=$work/ZelkGame.ini ARCADE_PID=$program_pid
  # The menu read aloud: the program's objects reach Orca.
  /usr/bin/python3 "$here/orca_speech.py" --wait-window "$log" || {
    echo "FAIL: Orca never read the menu; the program said:" >&2
    tail -n 20 "$work/program.log" >&2
    exit 1
  }
  status=0
  # ORCA_COMMAND_TIMEOUT=SECONDS ends a command that runs longer (then the status is 124).
  timeout --kill-after=5 "${ORCA_COMMAND_TIMEOUT:-0}" "$@" || status=$?
  # The program runs on until it is told to end: under a screen reader it must not fail.
  if ! kill -0 "$program_pid" 2>/dev/null; then
    wait "$program_pid" 2>/dev/null && code=0 || code=$?
    echo "FAIL: the program ended during the run (status $code); it said:" >&2
    tail -n 30 "$work/program.log" >&2
    status=1
  fi
  exit $status
fi

program=$1
shift
for tool in orca speech-dispatcher /usr/libexec/at-spi-bus-launcher dbus-run-session Xvfb openbox \
  xdotool; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit $skip; }
done
[ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
  { echo "SKIP: speech-dispatcher's espeak-ng module is not installed" >&2; exit $skip; }

. "$here/x11.sh"
work=$(mktemp -d)
trap 'stop_x; rm -rf "$work"' EXIT
cp "$program" "$work/ZelkGame"

# A private user: home, XDG directories, runtime directory (the sockets of speech-dispatcher and
# the accessibility bus), settings kept in memory.
mkdir -p "$work/home" "$work/config/speech-dispatcher/modules" "$work/data" "$work/cache" \
  "$work/run" "$work/speechd" "$work/orca"
chmod 700 "$work/run"
# Speech goes to ALSA's null device: nothing to hear, nothing to hang on.
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$work/home/.asoundrc"
cat >"$work/config/speech-dispatcher/speechd.conf" <<'EOF'
AudioOutputMethod "alsa"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogLevel 2
EOF
cp /etc/speech-dispatcher/modules/espeak-ng.conf "$work/config/speech-dispatcher/modules/"
# Orca's defaults (speech on through speech-dispatcher), less braille and sounds, which have no
# device here, and the echo of the keys pressed (the test's own keys, not the program's words).
cat >"$work/orca/orca-customizations.py" <<'EOF'
from orca import settings

settings.enableBraille = False
settings.enableSound = False
settings.enableKeyEcho = False
EOF

start_x
start_wm openbox
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
status=0
env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/run" GSETTINGS_BACKEND=memory \
  dbus-run-session -- bash "$0" --inside "$work" "$@" || status=$?
# ORCA_KEEP_LOG=FILE keeps Orca's debug output, and the program's in FILE.program.
if [ -n "${ORCA_KEEP_LOG:-}" ] && [ -f "$work/orca-debug.log" ]; then
  cp "$work/orca-debug.log" "$ORCA_KEEP_LOG"
  cp "$work/program.log" "$ORCA_KEEP_LOG.program" 2>/dev/null || true
fi
exit $status
