#!/bin/sh
# hostile_test.sh WANT MARKER COMMAND...: runs COMMAND (a judge) with a temporary folder of its
# own (TMPDIR) and wants
#   - a line of its output (standard output and error) to match the extended regular expression
#     WANT; or, for WANT "stopped", COMMAND sent SIGTERM a second after it starts, and ended by
#     that signal; for WANT "killed", COMMAND killed by SIGKILL a second after it starts;
#   - no process left whose command line starts with MARKER and a space ("-": none is looked
#     for): a run's processes end with its verdict;
#   - the temporary folder empty: the judge leaves no folder behind (unless it was killed).
# Leftover processes are killed at the end, whatever the verdict.
set -u
want=$1 marker=$2
shift 2
dir=$(mktemp -d)
cleanup() {
  [ "$marker" = - ] || pkill -9 -f "^$marker " 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
mkdir "$dir/tmp"
fail() { echo "FAIL: $*"; exit 1; }

if [ "$want" = stopped ] || [ "$want" = killed ]; then
  signal=TERM status_wanted=143
  [ "$want" = killed ] && signal=KILL status_wanted=137
  TMPDIR=$dir/tmp "$@" > "$dir/said" 2>&1 &
  judge=$!
  sleep 1
  kill -$signal "$judge"
  wait "$judge"
  status=$?
  cat "$dir/said"
  [ "$status" = "$status_wanted" ] || fail "the judge ended with status $status, not by SIG$signal ($status_wanted)"
  # A killed judge cannot remove its folders: only its run's processes must be gone, at once.
  [ "$want" = killed ] && sleep 0.2 && rm -rf "$dir/tmp"/*
else
  TMPDIR=$dir/tmp "$@" > "$dir/said" 2>&1
  cat "$dir/said"
  grep -Eq -- "$want" "$dir/said" || fail "no line matches: $want"
fi
if [ "$marker" != - ]; then
  left=$(pgrep -f "^$marker ")
  [ -z "$left" ] || fail "processes of the run still alive: $(echo $left)"
fi
leftover=$(ls -A "$dir/tmp")
[ -z "$leftover" ] || fail "the judge left in its temporary folder: $(echo $leftover)"
echo "ok"
