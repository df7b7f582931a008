#!/usr/bin/env bash
# stack_leg_test.sh [--wine WINE] COMPILER FLAGS DEEP_RECURSION_CPP: the stack layer on one
# toolchain of the single files' tests. deep_recursion.cpp is compiled with that toolchain as a
# judge would, with the layer and without it; natively both run under a 2 MiB soft stack limit,
# under WINE with the PE's default stack. 200 MiB of recursion must work with the layer and must
# overflow the stack without it (see overflowed), which shows that the first run tested the
# layer and not a large stack.
set -u
wine=''
if [ "$1" = --wine ]; then
  wine=$2
  shift 2
fi
compiler=$1 flags=$2 source=$3
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
read -r -a flag_words <<<"$flags"
for layer in 1 0; do
  "$compiler" -std=c++17 -O2 "${flag_words[@]}" -DSTACK_LAYER=$layer -I "$(dirname "$source")" \
    "$source" -o "$dir/deep$layer.exe" || { echo "FAIL: $compiler $flags $source"; exit 1; }
done
# Runs $1 with 200, its standard error kept in $1.err; returns its exit status.
run() {
  if [ -n "$wine" ]; then
    WINEDEBUG=-all "$wine" "$1" 200 </dev/null >/dev/null 2>"$1.err"
  else
    prlimit --stack=2097152: "$1" 200 </dev/null >/dev/null 2>"$1.err"
  fi
}
# Whether a run that ended with status $1 and wrote $2 to standard error died of the overflow.
# Natively it is killed by SIGSEGV or SIGBUS. Under wine an unhandled exception ends the process
# with a status of its own: the exception code's low byte, 1 when wine's debugger cannot start on
# the exhausted stack, and 0 for a 64-bit program once wine32 is installed beside wine64 (seen
# with Debian's wine 8.0). So the crash is told by wine's report of it, "Unhandled stack
# overflow", whatever the status. Any other end, a plain exit or a program or loader not found
# (127), is not the crash the control stands for.
overflowed() {
  if [ -n "$wine" ]; then
    grep -q 'Unhandled stack overflow' "$2"
  else
    [ "$1" -gt 128 ] && case $(kill -l "$1") in SEGV | BUS) true ;; *) false ;; esac
  fi
}
run "$dir/deep1.exe" || { echo "FAIL: 200 MiB of recursion on the layer's stack"; exit 1; }
run "$dir/deep0.exe"
status=$?
if ! overflowed "$status" "$dir/deep0.exe.err"; then
  echo "FAIL: the control without the layer ended with status $status, not by the stack's"
  echo "overflow, so the run above proves nothing; its standard error:"
  head -n 5 "$dir/deep0.exe.err"
  exit 1
fi
echo "ok: 200 MiB on the layer's stack; the control without it dies of the overflow (status $status)"
