#!/usr/bin/env bash
# The set-up scripts stop with a message that names the cause when a step fails: tools/setup.sh
# on a machine that has the packages but no libjpeg for mingw yet, tools/wine-env.sh when the
# private display does not start. Each case puts stand-ins for the failing programs first on
# PATH and points the scripts at folders of its own; the machine's packages must be installed
# (tools/setup.sh ran). Without root the tools/setup.sh cases cannot run: the others still do,
# and the test then ends with status 77, which ctest reports as skipped. Usage:
# test_setup_scripts.sh TOP
set -u
top=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
skipped=""

# A stand-in program: stand_in NAME SHELL-LINES, in a folder of its own; prints that folder.
stand_in() {
  local dir
  dir=$(mktemp -d "$work/bin.XXXX")
  printf '#!/bin/sh\n%s\n' "$2" >"$dir/$1"
  chmod +x "$dir/$1"
  echo "$dir"
}

# check NAME WANTED-STATUS MESSAGE COMMAND...: the command ends with status 0 (WANTED-STATUS
# "done") or another (WANTED-STATUS "stops") and prints MESSAGE.
check() {
  local name=$1 wanted=$2 message=$3 out status
  shift 3
  out=$("$@" 2>&1)
  status=$?
  if { [ "$wanted" = done ] && [ "$status" -ne 0 ]; } || { [ "$wanted" = stops ] && [ "$status" -eq 0 ]; } ||
      ! grep -qF -- "$message" <<<"$out"; then
    echo "FAIL $name: status $status, wanted it to $wanted with: $message"
    sed 's/^/    /' <<<"$out" | tail -n 8
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

# tools/setup.sh runs apt as root directly (through sudo otherwise, which would not find the
# stand-ins).
if [ "$(id -u)" = 0 ]; then
  built="$work/built"
  mkdir -p "$built/i686/libjpeg/lib" "$built/x86_64/libjpeg/lib"
  touch "$built/i686/libjpeg/lib/libjpeg.a" "$built/x86_64/libjpeg/lib/libjpeg.a"
  never=$(stand_in apt-get 'echo "apt-get must not run here" >&2; exit 100')
  check "setup with everything there leaves apt alone" done "setup: done" \
    env PATH="$never:$PATH" DEPS_ROOT="$built" "$top/tools/setup.sh"

  offline=$(stand_in apt-get 'case "$*" in *update*) echo "E: Could not resolve host" >&2; exit 100;; esac')
  check "setup stops when the package lists cannot be read" stops "apt-get update failed" \
    env PATH="$offline:$PATH" DEPS_ROOT="$work/deps1" "$top/tools/setup.sh"

  nosrc=$(stand_in apt-get 'case "$*" in *source*) echo "E: You must put some deb-src URIs in your sources.list" >&2; exit 100;; esac')
  check "setup stops when libjpeg's sources cannot be fetched" stops "apt-get source libjpeg-turbo failed" \
    env PATH="$nosrc:$PATH" DEPS_ROOT="$work/deps2" "$top/tools/setup.sh"

  empty=$(stand_in apt-get 'exit 0')
  check "setup stops when the sources leave no folder" stops "left no libjpeg-turbo-* folder" \
    env PATH="$empty:$PATH" DEPS_ROOT="$work/deps3" "$top/tools/setup.sh"
else
  skipped="the tools/setup.sh cases need root"
fi

# wine-env.sh from a copy of tools/, so that the window manager is built in a folder of the
# test's own.
copy="$work/top"
mkdir -p "$copy/tools"
cp "$top/tools/wine-env.sh" "$top/tools/arch.sh" "$top/tools/state-wm.c" "$copy/tools/"
start_env='unset DISPLAY; source "$0/tools/wine-env.sh" && wine_env_start; status=$?; wine_env_stop; exit $status'

noxvfb=$(stand_in Xvfb 'echo "(EE) Fatal server error: no screens found" >&2; exit 1')
check "the environment stops when Xvfb ends" stops "Xvfb ended without starting" \
  env PATH="$noxvfb:$PATH" WINEPREFIX="$work/prefix" bash -c "$start_env" "$copy"
check "and gives Xvfb's own words" stops "no screens found" \
  env PATH="$noxvfb:$PATH" WINEPREFIX="$work/prefix" bash -c "$start_env" "$copy"

nocc=$(stand_in clang 'echo "fatal error: X11/Xlib.h: No such file or directory" >&2; exit 1')
check "the environment stops when the window manager does not build" stops "tools/state-wm.c did not build" \
  env PATH="$nocc:$PATH" WINEPREFIX="$work/prefix" bash -c "$start_env" "$copy"
[ -e "$work/prefix" ] && { echo "FAIL a stopped environment made a Wine prefix"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || exit 1
if [ -n "$skipped" ]; then
  echo "skipped: $skipped"
  exit 77
fi
