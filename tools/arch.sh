# Sourced: RUN_ARCH is the Windows architecture that runs here under Wine unless it is set
# beforehand: i686 where 32-bit Wine runs, else x86_64. The programs ship as 32-bit (i686)
# builds; a 64-bit (x86_64) build of the same sources runs under 64-bit Wine, for the demo and
# the benchmarks where 32-bit code cannot run, and for the tests on every machine (tools/test.sh).
if [ -z "${RUN_ARCH:-}" ]; then
  if [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1; then
    RUN_ARCH=i686
  else
    RUN_ARCH=x86_64
  fi
fi
export RUN_ARCH
# The build folder of an architecture: build/ holds the shipped 32-bit programs.
build_dir_for() { if [ "$1" = i686 ]; then echo "$top/build"; else echo "$top/build-x64"; fi; }
