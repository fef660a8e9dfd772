#!/usr/bin/env bash
# The demo command: installs what is missing, builds the player, appends the demo package and
# starts it under Wine, then the install menu in a demo folder. Without a display it runs under a
# private Xvfb, saves a screenshot of each program and prints its path. DEMO_SECONDS (default 8
# without a display, 0 = until closed with one) limits how long each program runs.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tools/setup.sh
source tools/arch.sh
source tools/quiet-step.sh
# Builds one architecture quietly; its output is shown only when the build fails.
build() {
  echo "demo: building the $1 programs into $(basename "$(build_dir_for "$1")")/ (a few minutes the first time)"
  quiet_step demo "the $1 build" env ARCH="$1" tools/build.sh
}
build i686
[ "$RUN_ARCH" = i686 ] || build "$RUN_ARCH"
run_build=$(build_dir_for "$RUN_ARCH")

had_display=${DISPLAY:-}
source tools/wine-env.sh
trap wine_env_stop EXIT
trap 'exit 143' TERM INT
wine_env_start
seconds=${DEMO_SECONDS:-$([ -n "$had_display" ] && echo 0 || echo 8)}
out="$top/out/demo"
mkdir -p "$out"

# Runs a Windows program; with a time limit, takes a screenshot before the limit ends it.
run_program() {
  local name=$1; shift
  if [ "$seconds" = 0 ]; then
    "$WINE" "$@" || true
    return
  fi
  "$WINE" "$@" &
  local pid=$!
  sleep "$seconds"
  if [ -z "$had_display" ]; then
    import -window root "$out/$name.png" && echo "demo: screenshot $out/$name.png"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

echo "demo: the menu player ($RUN_ARCH build; the shipped 32-bit program is build/bin/Orvandel.exe)"
timeout 120 "$WINE" "$run_build/bin/make_demo_package.exe" "$run_build/bin/Orvandel.exe" "$out/Orvandel.exe"
# The program that the menu's "Program" button starts lies beside the player.
cp "$run_build/bin/demo_program.exe" "$out/demo_program.exe"
run_program orvandel "$out/Orvandel.exe"

echo "demo: the install menu"
DEMO_SECONDS=$seconds DEMO_SCREENSHOT=$([ -z "$had_display" ] && echo "$out/carvello.png" || true) \
  demo/run-carvello.sh "$run_build/bin/Carvello.exe" "$out/carvello"
