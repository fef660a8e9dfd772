#!/usr/bin/env bash
# Fails when a shipped program imports a DLL that is not part of Windows itself.
# Usage: check_imports.sh <objdump> <program.exe>...
set -u
objdump=$1; shift
allowed='^(kernel32|user32|gdi32|winmm|shell32|comctl32|comdlg32|advapi32|ole32|oleaut32|version|gdiplus|msvcrt|shlwapi|uxtheme|msimg32)\.dll$'
status=0
for exe in "$@"; do
  [ -f "$exe" ] || { echo "missing: $exe"; status=1; continue; }
  dlls=$("$objdump" -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z')
  [ -n "$dlls" ] || { echo "$exe: no imports found"; status=1; }
  for dll in $dlls; do
    if ! echo "$dll" | grep -qE "$allowed"; then echo "$exe imports $dll"; status=1; fi
  done
  echo "$(basename "$exe"): $(echo $dlls)"
done
exit $status
