#!/usr/bin/env bash
# The test command: installs what is missing, builds the shipped 32-bit programs and the tests,
# runs the native sanitizer tests and fuzzers, then every Windows test under Wine.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"
tools/setup.sh
source tools/arch.sh

echo "== build: shipped programs (i686)"
ARCH=i686 tools/build.sh
ctest --test-dir "$(build_dir_for i686)" -R shipped_imports --output-on-failure
run_build=$(build_dir_for "$RUN_ARCH")
if [ "$RUN_ARCH" != i686 ]; then
  echo "== build: $RUN_ARCH, the architecture whose programs run here"
  ARCH=$RUN_ARCH tools/build.sh
fi

echo "== native tests and fuzzers"
tools/native-tests.sh

echo "== Windows tests under Wine"
source tools/wine-env.sh
trap wine_env_stop EXIT
trap 'exit 143' TERM INT
wine_env_start
ctest --test-dir "$run_build" --output-on-failure --timeout 900
