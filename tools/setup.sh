#!/usr/bin/env bash
# Installs everything the build, the demo and the tests need on a fresh Debian 12 machine:
# the i386 architecture, the Debian packages, and libjpeg cross-built for mingw under .deps/
# (or $DEPS_ROOT). Safe to run again: each step is skipped when its result is already there.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
deps=${DEPS_ROOT:-$top/.deps}

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
fail() { echo "setup: $*" >&2; exit 1; }

packages=(
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-tools
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  libz-mingw-w64-dev
  wine wine32:i386 wine64
  xvfb libx11-dev xdotool x11-utils imagemagick fonts-wine
  cmake ninja-build googletest
  clang libclang-rt-14-dev zlib1g-dev libjpeg62-turbo-dev
  dpkg-dev nasm python3
)

# The i386 architecture (for wine32) and deb-src entries beside the deb ones (for libjpeg's
# sources), then fresh package lists: done at most once a run, and only when something must be
# installed or fetched.
apt_ready=""
prepare_apt() {
  [ -n "$apt_ready" ] && return
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
  fi
  local src=/etc/apt/sources.list.d/debian.sources
  if [ -f "$src" ] && ! grep -q '^Types:.*deb-src' "$src"; then
    as_root sed -i 's/^Types: deb$/Types: deb deb-src/' "$src"
  fi
  if [ -f /etc/apt/sources.list ] && grep -q '^deb ' /etc/apt/sources.list && ! grep -q '^deb-src ' /etc/apt/sources.list; then
    as_root sh -c "sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >> /etc/apt/sources.list"
  fi
  as_root apt-get update -qq || fail "apt-get update failed: the package lists could not be read (see above)"
  apt_ready=1
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${#missing[@]} Debian packages (on a fresh machine a few minutes): ${missing[*]}"
  prepare_apt
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    >/dev/null || fail "apt-get install failed for: ${missing[*]} (see above)"
fi

# libjpeg is not packaged for mingw: cross-build libjpeg-turbo's Debian sources, static only,
# for both architectures (see tools/arch.sh).
unbuilt=()
for arch in i686 x86_64; do
  [ -f "$deps/$arch/libjpeg/lib/libjpeg.a" ] || unbuilt+=("$arch")
done
if [ ${#unbuilt[@]} -gt 0 ]; then
  prepare_apt
  echo "setup: fetching the sources of libjpeg-turbo"
  rm -rf "$deps/jpeg-src" && mkdir -p "$deps/jpeg-src"
  ( cd "$deps/jpeg-src" && apt-get source -qq libjpeg-turbo >/dev/null ) ||
    fail "apt-get source libjpeg-turbo failed (see above): apt needs deb-src entries and the package lists"
  srcdir=$(find "$deps/jpeg-src" -maxdepth 1 -type d -name 'libjpeg-turbo-*' | head -n 1)
  [ -n "$srcdir" ] || fail "apt-get source libjpeg-turbo left no libjpeg-turbo-* folder in $deps/jpeg-src"
  for arch in "${unbuilt[@]}"; do
    echo "setup: building libjpeg for mingw $arch"
    prefix="$deps/$arch/libjpeg"
    log="$deps/jpeg-$arch.log"
    rm -rf "$deps/jpeg-build"
    if ! { cmake -Wno-dev -S "$srcdir" -B "$deps/jpeg-build" -G Ninja \
             -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-$arch.cmake" \
             -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=OFF -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF \
             -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR="$prefix/lib" \
             -DCMAKE_INSTALL_INCLUDEDIR="$prefix/include" &&
           cmake --build "$deps/jpeg-build" --target install; } >"$log" 2>&1; then
      tail -n 20 "$log" >&2
      fail "building libjpeg for mingw $arch failed: the whole output is in $log"
    fi
    rm -f "$log"
  done
  rm -rf "$deps/jpeg-src" "$deps/jpeg-build"
fi
echo "setup: done"
