#!/usr/bin/env bash
# Native (Linux, clang) build of the code that needs no window, into build-native/ (or
# $NATIVE_BUILD_DIR): runs the format tests under AddressSanitizer and UndefinedBehaviorSanitizer,
# then each fuzz target (fuzz/<target>_fuzzer.cpp) for $FUZZ_SECONDS (default 60) over its seed
# corpus and the kept crash regressions in fuzz/regressions/<target>/. Fails on any failure; a
# crash's input is left in build-native/fuzz/artifacts/ (copy it into fuzz/regressions/<target>/
# to keep it).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${NATIVE_BUILD_DIR:-$top/build-native}
seconds=${FUZZ_SECONDS:-60}

cmake -S "$top/native" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure

rm -rf "$build/fuzz"
mkdir -p "$build/fuzz/artifacts"
"$build/seed_corpus" "$build/fuzz/seeds"
for source in "$top"/fuzz/*_fuzzer.cpp; do
  target=$(basename "$source" _fuzzer.cpp)
  work="$build/fuzz/work/$target"
  mkdir -p "$work"
  inputs=("$work" "$build/fuzz/seeds/$target")
  [ -d "$top/fuzz/regressions/$target" ] && inputs+=("$top/fuzz/regressions/$target")
  # The search rules take a button's action, which only the menu stream bounds: room for the
  # deep paths of its seed corpus and longer.
  max_len=65536
  [ "$target" = search_rules ] && max_len=262144
  echo "native-tests: fuzzing $target for ${seconds}s"
  if ! "$build/${target}_fuzzer" -max_total_time="$seconds" -max_len="$max_len" -malloc_limit_mb=512 \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$build/fuzz/artifacts/$target-" "${inputs[@]}" \
      >"$build/fuzz/$target.log" 2>&1; then
    tail -n 60 "$build/fuzz/$target.log"
    echo "native-tests: $target fuzzer failed; its input is in $build/fuzz/artifacts/"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$build/fuzz/$target.log" | sed "s/^/native-tests: $target: /"
done
echo "native-tests: all passed"
