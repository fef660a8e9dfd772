#!/usr/bin/env bash
# The test command: installs what is missing, builds the shipped 32-bit programs and the tests,
# runs the native sanitizer tests and fuzzers, then every Windows test under Wine. Where 32-bit
# Wine runs, the Windows tests run twice: on the i686 build under 32-bit Wine and on an x86_64
# build under 64-bit Wine, each in a Wine prefix of its own, so that a fault that shows under one
# kind of Wine alone cannot pass here. Where 32-bit code cannot run, they run on the x86_64 build
# alone. RUN_ARCH set beforehand (i686 or x86_64) runs them on that build alone.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

# Ctrl-C or a TERM ends the whole command with everything it started. Each step runs in the
# background and the command waits for it, so that a signal is seen at once rather than when
# the step ends; the step in hand and everything below it are then stopped (a Windows run
# stops its own display and Wine on the way out), and no later step begins.
step_pid=""
descendants() {
  local child
  for child in $(pgrep -P "$1" 2>/dev/null); do
    echo "$child"
    descendants "$child"
  done
}
stop_step() {
  [ -n "$step_pid" ] || return 0
  local pids
  pids=$(descendants "$step_pid")
  # shellcheck disable=SC2086 # a list of process ids
  kill -TERM "$step_pid" $pids 2>/dev/null || true
  wait "$step_pid" 2>/dev/null || true
  step_pid=""
}
interrupted() {
  trap - INT TERM
  echo "== interrupted: stopping" >&2
  stop_step
  exit "$1"
}
trap 'interrupted 130' INT
trap 'interrupted 143' TERM
# Runs a command as a step (see above) and returns its status.
step() {
  "$@" &
  step_pid=$!
  local status=0
  wait "$step_pid" || status=$?
  step_pid=""
  return "$status"
}

step tools/setup.sh
chosen_arch=${RUN_ARCH:-}
source tools/arch.sh
if [ -z "$chosen_arch" ] && [ "$RUN_ARCH" = i686 ]; then
  test_arches=(i686 x86_64)
else
  test_arches=("$RUN_ARCH")
fi

echo "== build: shipped programs (i686)"
step env ARCH=i686 tools/build.sh
step ctest --test-dir "$(build_dir_for i686)" -R shipped_imports --output-on-failure --no-tests=error
for arch in "${test_arches[@]}"; do
  if [ "$arch" != i686 ]; then
    echo "== build: $arch, for the Windows tests under 64-bit Wine"
    step env ARCH="$arch" tools/build.sh
  fi
done

echo "== native tests and fuzzers"
step tools/native-tests.sh

# Each kind of Wine needs a prefix of its own kind: with two builds, each takes its private
# default, and a WINEPREFIX set beforehand is not used.
if [ "${#test_arches[@]}" -gt 1 ] && [ -n "${WINEPREFIX:-}" ]; then
  echo "== WINEPREFIX=$WINEPREFIX is not used: each of the two builds takes a prefix of its own (RUN_ARCH runs one build in it)"
  unset WINEPREFIX
fi

# Runs every Windows test of one build under the Wine of its architecture, with a private Xvfb
# and prefix of its own, each line of the output marked with the build; a build whose ctest
# finds no test fails. Called as a condition, so that a failure of one build still lets the
# other run. ctest runs in the background, so that a TERM is handled at once: ctest goes, and
# the EXIT trap stops the display and Wine.
run_windows_tests() (
  export RUN_ARCH=$1
  source tools/wine-env.sh
  trap wine_env_stop EXIT
  trap 'exit 143' TERM
  wine_env_start || exit 1
  exec {marked}> >(sed -u "s/^/[$RUN_ARCH] /")
  marker_pid=$!
  ctest --test-dir "$(build_dir_for "$RUN_ARCH")" --output-on-failure --no-tests=error --timeout 900 \
    >&"$marked" 2>&1 &
  ctest_pid=$!
  trap 'kill -TERM "$ctest_pid" 2>/dev/null; exit 143' TERM
  status=0
  wait "$ctest_pid" || status=$?
  # ctest's last lines are marked before the run ends.
  exec {marked}>&-
  wait "$marker_pid" || true
  exit "$status"
)

results=()
failed=0
for arch in "${test_arches[@]}"; do
  echo "== Windows tests under Wine: the $arch build ($(basename "$(build_dir_for "$arch")")/)"
  if step run_windows_tests "$arch"; then
    results+=("$arch build: passed")
  else
    results+=("$arch build: FAILED")
    failed=1
  fi
done
echo "== Windows tests under Wine:"
printf '   %s\n' "${results[@]}"
exit "$failed"
