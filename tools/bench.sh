#!/usr/bin/env bash
# The benchmark command: installs what is missing, builds the benchmarks and runs them under
# Wine as the tests run: the picture reader against zlib (bench/picture_bench.cpp), then the
# menu window's load, memory, animation step, mouse-move highlight and sub-menu switches
# against zlib, direct blits and the platform's floor (bench/menu_bench.cpp,
# bench/platform_floor.cpp), then the window region of long region strings
# (bench/region_bench.cpp), then the whole-drive search against a bare walk of the same tree
# and the search's candidates for a long action against a short one (bench/search_bench.cpp).
# SWITCHES sets the number of sub-menu switches (default 200; fewer for a quick run). Each stage
# says so as it starts. The benchmarks' "goal NAME: ..." lines are gathered at the end, one per goal.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tools/setup.sh
source tools/arch.sh
source tools/quiet-step.sh
build=$(build_dir_for "$RUN_ARCH")
if [ ! -f "$build/CMakeCache.txt" ]; then
  echo "bench: building the $RUN_ARCH programs into $(basename "$build")/ (a few minutes the first time)"
  quiet_step bench "the $RUN_ARCH build" env ARCH="$RUN_ARCH" tools/build.sh
fi
echo "bench: building the benchmarks"
quiet_step bench "the benchmarks' build" cmake --build "$build" --target picture_bench menu_bench region_bench search_bench

source tools/wine-env.sh
goals=$(mktemp)
trap 'wine_env_stop; rm -f "$goals"' EXIT
trap 'exit 143' TERM INT
wine_env_start
# Runs a benchmark under Wine; its goal lines are kept for the end.
run() {
  "$WINE" "$@" | tr -d '\r' | while IFS= read -r line; do
    case $line in
      "goal "*) echo "$line" >>"$goals" ;;
      *) echo "$line" ;;
    esac
  done
}
echo "== picture records"
run "$build/bench/picture_bench.exe"
echo "== menu window"
run "$build/bench/menu_bench.exe" "${SWITCHES:-200}"
echo "== window region"
run "$build/bench/region_bench.exe"
echo "== missing-target search"
run "$build/bench/search_bench.exe"
echo "== goals"
for name in decode-photo decode-flat load-floor step-floor highlight-floor memory-drawn search-walk search-long-action; do
  grep "^goal $name: " "$goals" || echo "goal $name: not measured"
done
