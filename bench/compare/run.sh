#!/usr/bin/env bash
# Our placement side by side with two npm word-search generators, on the word
# sets of bench/data, in one run; then the program's start-up time to the
# window and its peak memory with a 50 x 50 puzzle in a game.
#
#   bench/compare/run.sh [BUILD-FOLDER]
#
# BUILD-FOLDER (default build/release) must hold compare_grids, lexigrove and
# lexigrove-cli of a release build. Needs node and npm, Xvfb, xdotool and
# /usr/bin/time. The peers are installed into a temporary folder, used there
# and removed with it. PEER_SECONDS caps each peer's time per case (default 30);
# DISPLAY_NUMBER chooses the Xvfb display (default 98).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
data="$root/bench/data"
display=":${DISPLAY_NUMBER:-98}"
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

for tool in compare_grids lexigrove lexigrove-cli; do
  [ -x "$build/$tool" ] || { echo "missing $build/$tool: build the project first" >&2; exit 1; }
done

echo "Installing the peers into a temporary folder..."
npm install --prefix "$work/peers" @blex41/word-search wordsearch --no-audit --no-fund --silent >/dev/null
for package in @blex41/word-search wordsearch; do
  echo "  $package $(node -p "require('$work/peers/node_modules/$package/package.json').version")"
done

echo "Timing our placement and the peers on the same word sets, taking turns batch by batch, and checking every grid..."
node "$here/driver.js" "$work/peers" "$data" "$build/compare_grids"

# ---- The program under a real X server -------------------------------------
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY="$display" XDG_RUNTIME_DIR="$work"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Start-up: from starting the program to its window being shown; the median of 5 runs.
startups=()
for _ in 1 2 3 4 5; do
  start=$(date +%s%N)
  (cd "$build" && exec ./lexigrove) &
  program=$!
  # Polled every 10 ms: search --sync waits half a second between its tries.
  until xdotool search --onlyvisible --name "Lexigrove Free" >/dev/null 2>&1; do sleep 0.01; done
  startups+=($((($(date +%s%N) - start) / 1000000)))
  kill "$program"
  wait "$program" 2>/dev/null || true
done
startup=$(printf '%s\n' "${startups[@]}" | sort -n | sed -n 3p)

# Peak memory: open a placed 50 x 50 puzzle through the Open dialog, switch to
# play mode and start a game, all by keyboard.
head -n1 "$data/b-50x50-100-words.txt" | tr ' ' '\n' | sed 's/$/\r/' >"$work/words.txt" # word lists end lines with CR LF
"$build/lexigrove-cli" make --words "$work/words.txt" --width 50 --height 50 --seed 1 -o "$work/fifty.wsp"
(cd "$build" && exec /usr/bin/time -v -o "$work/time.txt" ./lexigrove) &
timed=$!
window=$(xdotool search --sync --onlyvisible --name "Lexigrove Free" | head -n1)
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key ctrl+o
xdotool search --sync --onlyvisible --name "Open Puzzle" >/dev/null
sleep 0.5
xdotool type --delay 5 "$work/fifty.wsp"
xdotool key Return
xdotool search --sync --onlyvisible --name "fifty.wsp" >/dev/null
xdotool windowfocus --sync "$window" # no window manager gives the focus back after the dialog
xdotool key F3
sleep 0.5
xdotool key alt+n
sleep 2
in_game=$( (xdotool search --onlyvisible --name "PLAY Mode - fifty.wsp" || true) | wc -l)
kill $(ps -o pid= --ppid "$timed") # the program, run by time
wait "$timed" 2>/dev/null || true
peak_kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")

echo
echo "Start-up to the window (median of 5 runs: ${startups[*]} ms): $startup ms (target under 300 ms)"
echo "Peak memory with a 50 x 50 puzzle in a game: $((peak_kb / 1024)) MB ($peak_kb kB; play window found: $in_game) (target under 80 MB)"
