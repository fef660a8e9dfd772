# Sourced by the demo and test commands: a private Wine prefix, a private Xvfb when no display
# is set (with tools/state-wm.c as its window manager), and a persistent wineserver.
# wine_env_stop ends everything wine_env_start started; wine_env_start returns non-zero, with
# the cause on standard error, when something of it cannot start. WINEPREFIX may be set
# beforehand to use another private prefix. $WINE runs a program of the architecture that runs
# here (tools/arch.sh).
top=${top:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
source "$top/tools/arch.sh"
if [ "$RUN_ARCH" = i686 ]; then
  export WINEARCH=win32 WINE=wine WINESERVER=${WINESERVER:-/usr/bin/wineserver}
  export WINEPREFIX=${WINEPREFIX:-$top/.wine}
else
  export WINEARCH=win64 WINE=/usr/lib/wine/wine64 WINESERVER=/usr/lib/wine/wineserver64
  export WINEPREFIX=${WINEPREFIX:-$top/.wine64}
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree=;winemenubuilder.exe=d;winealsa.drv,winepulse.drv,wineoss.drv=d"
xvfb_pid=""
wm_pid=""

# Runs a program in the background whose first line of output says it is ready (Xvfb's display
# number, the window manager's "ready"); sets started_pid and started_line. Fails, with the
# program's error output, when it ends first or says nothing within 10 s.
start_and_wait() {
  local name=$1; shift
  local linefile errfile
  linefile=$(mktemp)
  errfile=$(mktemp)
  "$@" 3>"$linefile" 2>"$errfile" &
  started_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$linefile" ] && break
    kill -0 "$started_pid" 2>/dev/null || break
    sleep 0.1
  done
  started_line=$(head -n 1 "$linefile")
  if [ -z "$started_line" ]; then
    if kill -0 "$started_pid" 2>/dev/null; then
      echo "wine-env: $name gave no sign of being ready within 10 s; its output:" >&2
      kill "$started_pid" 2>/dev/null
      wait "$started_pid" 2>/dev/null
    else
      echo "wine-env: $name ended without starting; its output:" >&2
    fi
    tail -n 5 "$errfile" >&2
  fi
  rm -f "$linefile" "$errfile"
  [ -n "$started_line" ]
}

# The window manager, built from its source when that is newer than the program.
start_state_wm() {
  local program="$top/build-tools/state-wm"
  if [ ! -x "$program" ] || [ "$top/tools/state-wm.c" -nt "$program" ]; then
    mkdir -p "$top/build-tools"
    # Built beside and renamed, so that two environments starting at once never run half a file.
    if ! clang -O2 -Wall -o "$program.$$" "$top/tools/state-wm.c" -lX11; then
      echo "wine-env: the window manager tools/state-wm.c did not build (tools/setup.sh installs clang and libx11-dev)" >&2
      rm -f "$program.$$"
      return 1
    fi
    mv -f "$program.$$" "$program"
  fi
  start_and_wait "the window manager" sh -c 'exec "$0" >&3' "$program" || return 1
  wm_pid=$started_pid
}

wine_env_start() {
  if [ -z "${DISPLAY:-}" ]; then
    if ! command -v Xvfb >/dev/null; then
      echo "wine-env: no DISPLAY is set and Xvfb is not installed (tools/setup.sh installs it)" >&2
      return 1
    fi
    start_and_wait Xvfb Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp || return 1
    xvfb_pid=$started_pid
    export DISPLAY=":$started_line"
    if ! start_state_wm; then
      wine_env_stop
      return 1
    fi
    echo "wine-env: private Xvfb on $DISPLAY (pid $xvfb_pid), window manager pid $wm_pid"
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "wine-env: creating Wine prefix $WINEPREFIX ($WINEARCH)"
    mkdir -p "$WINEPREFIX"
    timeout 300 "$WINE" wineboot -i </dev/null >"$WINEPREFIX/boot.log" 2>&1 || true
    timeout 120 "$WINESERVER" -w || true
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      echo "wine-env: wineboot did not create the prefix $WINEPREFIX; its output is in $WINEPREFIX/boot.log" >&2
      wine_env_stop
      return 1
    fi
  fi
  "$WINESERVER" -p 2>/dev/null || true  # already running for this prefix
  timeout 60 "$WINE" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1 || true
}

wine_env_stop() {
  timeout 30 "$WINESERVER" -k >/dev/null 2>&1 || true
  local pid
  for pid in "$wm_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  done
  wm_pid=""
  xvfb_pid=""
}
