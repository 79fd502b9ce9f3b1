#!/usr/bin/env bash
# Runs atspi_walk.py on a bus of its own: a D-Bus session (on which the AT-SPI
# bus and its registry start when first asked for) and an X server with a
# window manager. Where the bus cannot exist it says why on one line and
# skips, except under CI, where a missing part is a failure.
#   tests/a11y/run.sh LEXIGROVE LEXIGROVE-CLI PUZZLE.wsp [--tree FILE]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program=$1 cli=$2 puzzle=$3
shift 3
# Debian's own Python, which python3-pyatspi installs into, whatever python3 PATH finds first.
python=/usr/bin/python3

missing=
for tool in dbus-run-session Xvfb openbox xdotool $python /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || missing+=" $tool"
done
$python -c 'import pyatspi' 2>/dev/null || missing+=" python3-pyatspi"
if [[ -n $missing ]]; then
  if [[ -n ${CI:-} ]]; then
    echo "run.sh: missing:$missing (tools/install-deps.sh installs them)" >&2
    exit 1
  fi
  echo "SKIP: no AT-SPI bus without$missing"
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$cli" info --json "$puzzle" >"$work/puzzle.json"
# The program's own settings and runtime folder stay out of the user's.
export XDG_RUNTIME_DIR="$work" HOME="$work"
dbus-run-session -- "$here/../../tools/with-x-server.sh" "$python" "$here/atspi_walk.py" "$program" "$puzzle" "$work/puzzle.json" "$@"
