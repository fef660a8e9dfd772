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
tools/setup.sh
chosen_arch=${RUN_ARCH:-}
source tools/arch.sh
if [ -z "$chosen_arch" ] && [ "$RUN_ARCH" = i686 ]; then
  test_arches=(i686 x86_64)
else
  test_arches=("$RUN_ARCH")
fi

echo "== build: shipped programs (i686)"
ARCH=i686 tools/build.sh
ctest --test-dir "$(build_dir_for i686)" -R shipped_imports --output-on-failure
for arch in "${test_arches[@]}"; do
  if [ "$arch" != i686 ]; then
    echo "== build: $arch, for the Windows tests under 64-bit Wine"
    ARCH=$arch tools/build.sh
  fi
done

echo "== native tests and fuzzers"
tools/native-tests.sh

# Runs every Windows test of one build under the Wine of its architecture, with a private Xvfb
# and prefix of its own, each line of the output marked with the build. Called as a condition,
# so that a failure of one build still lets the other run: each step checks its own status.
run_windows_tests() (
  export RUN_ARCH=$1
  # Each kind of Wine needs a prefix of its own kind: with two, each takes its private default.
  if [ "${#test_arches[@]}" -gt 1 ]; then unset WINEPREFIX; fi
  source tools/wine-env.sh
  trap wine_env_stop EXIT
  trap 'exit 143' TERM INT
  wine_env_start || exit 1
  ctest --test-dir "$(build_dir_for "$RUN_ARCH")" --output-on-failure --timeout 900 2>&1 |
    sed -u "s/^/[$RUN_ARCH] /"
)

results=()
failed=0
for arch in "${test_arches[@]}"; do
  echo "== Windows tests under Wine: the $arch build ($(basename "$(build_dir_for "$arch")")/)"
  if run_windows_tests "$arch"; then
    results+=("$arch build: passed")
  else
    results+=("$arch build: FAILED")
    failed=1
  fi
done
echo "== Windows tests under Wine:"
printf '   %s\n' "${results[@]}"
exit "$failed"
