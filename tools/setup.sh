#!/usr/bin/env bash
# Installs everything the build, the demo and the tests need on a fresh Debian 12 machine:
# the i386 architecture, the Debian packages, and libjpeg cross-built for mingw under .deps/.
# Safe to run again: each step is skipped when its result is already there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deps="$top/.deps"

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

packages=(
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-tools
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev
  wine wine32:i386 wine64
  xvfb xdotool x11-utils imagemagick fonts-wine
  cmake ninja-build googletest
  clang libclang-rt-14-dev zlib1g-dev
  dpkg-dev nasm python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  src=/etc/apt/sources.list.d/debian.sources
  if [ -f "$src" ] && ! grep -q '^Types:.*deb-src' "$src"; then
    as_root sed -i 's/^Types: deb$/Types: deb deb-src/' "$src"
  fi
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list && ! grep -q '^deb-src ' /etc/apt/sources.list; then
    as_root sh -c "sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >> /etc/apt/sources.list"
  fi
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# libjpeg is not packaged for mingw: cross-build libjpeg-turbo's Debian sources, static only,
# for both architectures (see tools/arch.sh).
for arch in i686 x86_64; do
  prefix="$deps/$arch/libjpeg"
  [ -f "$prefix/lib/libjpeg.a" ] && continue
  echo "setup: building libjpeg for mingw $arch"
  rm -rf "$deps/jpeg-src" "$deps/jpeg-build" && mkdir -p "$deps/jpeg-src"
  ( cd "$deps/jpeg-src" && apt-get source -qq libjpeg-turbo >/dev/null 2>&1 )
  srcdir=$(find "$deps/jpeg-src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
  cmake -Wno-dev -S "$srcdir" -B "$deps/jpeg-build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" \
    -DCMAKE_INSTALL_INCLUDEDIR="$prefix/include" >/dev/null
  cmake --build "$deps/jpeg-build" --target install >/dev/null
  rm -rf "$deps/jpeg-src" "$deps/jpeg-build"
done
echo "setup: done"
