#!/usr/bin/env bash
# Draws the install menu's demo pictures into WORKDIR and starts the install menu EXE there
# (the menu reads its pictures from its current directory). Run it inside the Wine environment
# (source tools/wine-env.sh; wine_env_start). DEMO_SECONDS ends the menu after that many seconds
# (unset or 0: it runs until it is closed); DEMO_SCREENSHOT, when set, is where a screenshot of
# the screen is saved just before.
# Usage: run-carvello.sh EXE WORKDIR
set -euo pipefail
exe=${1:?usage: run-carvello.sh EXE WORKDIR}
work=${2:?usage: run-carvello.sh EXE WORKDIR}
here=$(cd "$(dirname "$0")" && pwd)
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")
wine=${WINE:-wine}
seconds=${DEMO_SECONDS:-0}

"$here/carvello/make-pictures.sh" "$work"
cd "$work"
if [ "$seconds" = 0 ]; then
  "$wine" "$exe" || true
  exit 0
fi
"$wine" "$exe" &
pid=$!
sleep "$seconds"
if [ -n "${DEMO_SCREENSHOT:-}" ]; then
  import -window root "$DEMO_SCREENSHOT" && echo "demo: screenshot $DEMO_SCREENSHOT"
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
