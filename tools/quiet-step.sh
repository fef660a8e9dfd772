# Sourced: quiet_step WHO WHAT COMMAND... runs a set-up or build step without its output, and
# shows the end of that output when the step fails, then stops the script: "WHO: WHAT failed".
quiet_step() {
  local who=$1 what=$2 output
  shift 2
  if ! output=$("$@" 2>&1); then
    printf '%s\n' "$output" | tail -n 40 >&2
    echo "$who: $what failed (see above)" >&2
    exit 1
  fi
}
