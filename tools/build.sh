#!/usr/bin/env bash
# Configures and builds the programs and their tests for ARCH (i686 or x86_64; default: the
# architecture that runs here, see tools/arch.sh) into BUILD_DIR (default build/ or build-x64/),
# with the libjpeg that tools/setup.sh built under .deps/ (or $DEPS_ROOT).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/tools/arch.sh"
arch=${ARCH:-$RUN_ARCH}
build=${BUILD_DIR:-$(build_dir_for "$arch")}
toolchain="$top/cmake/mingw-$arch.cmake"
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "CMAKE_TOOLCHAIN_FILE:.*=$toolchain\$" "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DDEPS_DIR="${DEPS_ROOT:-$top/.deps}/$arch" >/dev/null
cmake --build "$build"
