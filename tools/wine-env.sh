# Sourced by the demo and test commands: a private Wine prefix, a private Xvfb when no display
# is set, and a persistent wineserver. wine_env_stop ends everything wine_env_start started.
# WINEPREFIX may be set beforehand to use another private prefix. $WINE runs a program of the
# architecture that runs here (tools/arch.sh).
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

wine_env_start() {
  if [ -z "${DISPLAY:-}" ]; then
    if ! command -v Xvfb >/dev/null; then
      echo "wine-env: no DISPLAY is set and Xvfb is not installed (tools/setup.sh installs it)" >&2
      return 1
    fi
    local fdfile xlog
    fdfile=$(mktemp)
    xlog=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>"$xlog" &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
      [ -s "$fdfile" ] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if [ ! -s "$fdfile" ]; then
      if kill -0 "$xvfb_pid" 2>/dev/null; then
        echo "wine-env: Xvfb gave no display number within 10 s; its output:" >&2
      else
        echo "wine-env: Xvfb ended without starting a display; its output:" >&2
      fi
      tail -n 5 "$xlog" >&2
      rm -f "$fdfile" "$xlog"
      wine_env_stop
      return 1
    fi
    export DISPLAY=":$(head -n 1 "$fdfile")"
    rm -f "$fdfile" "$xlog"
    echo "wine-env: private Xvfb on $DISPLAY (pid $xvfb_pid)"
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
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  xvfb_pid=""
}
