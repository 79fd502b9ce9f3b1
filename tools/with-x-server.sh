#!/usr/bin/env bash
# Runs a command on an X server of its own, the way a user's desktop runs the
# program: Xvfb on a display number the server picks itself (several builds
# may run at once), with openbox as window manager for realistic focus,
# placement and pointer behaviour. Both are stopped when the command ends.
#   tools/with-x-server.sh COMMAND [ARGUMENTS...]
# LEXIGROVE_X_SCREEN=WIDTHxHEIGHT sets the screen's size (1280x1024 unless set).
set -euo pipefail

work=$(mktemp -d)
xvfb=
wm=
# Either may have ended already; the script's exit status stays the command's.
cleanup() {
  if [[ -n "$wm" ]]; then kill "$wm" 2>/dev/null || true; fi
  if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds for a file to appear; $2 names what is awaited.
await() {
  for _ in $(seq 100); do
    [[ -s "$1" ]] && return 0
    sleep 0.1
  done
  echo "with-x-server: $2 did not start" >&2
  cat "$work"/*.log >&2 || true
  exit 1
}

Xvfb -displayfd 3 -screen 0 "${LEXIGROVE_X_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
await "$work/display" Xvfb
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb

openbox --startup "sh -c 'echo ready > $work/wm-ready'" >"$work/openbox.log" 2>&1 &
wm=$!
await "$work/wm-ready" openbox

"$@"
