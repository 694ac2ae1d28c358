# SPDX-License-Identifier: GPL-3.0-or-later
# A private PulseAudio sound server, headless (sourced, not run): one null sink, whose monitor
# parec records, in a directory of its own; the programs started after start_pulse find it
# through PULSE_SERVER.

# start_pulse DIR: starts the server with its files in DIR; returns 1 (saying why) when it cannot.
start_pulse() {
  local dir=$1
  command -v pulseaudio >/dev/null || { echo "pulseaudio is not installed" >&2; return 1; }
  mkdir -p "$dir/home" "$dir/runtime" "$dir/config"
  chmod 700 "$dir/runtime"
  # Its own home and runtime directory: nothing of the user's server or settings is used.
  HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    --system=no --log-target=file:"$dir/pulse.log" \
    --load="module-null-sink sink_name=arcade rate=44100 channels=2" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$dir/native" \
    --load="module-always-sink" >/dev/null 2>&1 &
  PULSE_PID=$!
  export PULSE_SERVER=unix:$dir/native
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && { pactl set-default-sink arcade >/dev/null; return 0; }
    kill -0 "$PULSE_PID" 2>/dev/null || break
    sleep 0.1
  done
  echo "pulseaudio did not start:" >&2
  tail -n 5 "$dir/pulse.log" >&2 2>/dev/null
  return 1
}

stop_pulse() {
  if [ -n "${PULSE_PID:-}" ]; then kill "$PULSE_PID" 2>/dev/null || true; wait "$PULSE_PID" 2>/dev/null || true; fi
  PULSE_PID=''
}
