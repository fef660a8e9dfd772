#!/usr/bin/env bash
# The benchmark command: installs what is missing, builds the benchmarks and runs them under
# Wine as the tests run: the picture reader against zlib (bench/picture_bench.cpp), then the
# menu window's load, memory, animation step and sub-menu switches against zlib, direct blits
# and the platform's floor (bench/menu_bench.cpp, bench/platform_floor.cpp), then the window
# region of long region strings (bench/region_bench.cpp), then the whole-drive search against a
# bare walk of the same tree (bench/search_bench.cpp), then a mouse move's highlight against
# blitting the highlighted picture directly (bench/highlight_bench.cpp). SWITCHES sets the
# number of sub-menu switches (default 200; fewer for a quick run).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tools/setup.sh >/dev/null
source tools/arch.sh
build=$(build_dir_for "$RUN_ARCH")
[ -f "$build/CMakeCache.txt" ] || ARCH=$RUN_ARCH tools/build.sh >/dev/null
cmake --build "$build" --target picture_bench menu_bench region_bench search_bench highlight_bench >/dev/null

source tools/wine-env.sh
trap wine_env_stop EXIT
trap 'exit 143' TERM INT
wine_env_start
echo "== picture records"
"$WINE" "$build/bench/picture_bench.exe"
echo "== menu window"
"$WINE" "$build/bench/menu_bench.exe" "${SWITCHES:-200}"
echo "== window region"
"$WINE" "$build/bench/region_bench.exe"
echo "== missing-target search"
"$WINE" "$build/bench/search_bench.exe"
echo "== mouse-move highlight"
"$WINE" "$build/bench/highlight_bench.exe"
