#!/usr/bin/env bash
# stack_leg_test.sh [--wine WINE] COMPILER FLAGS DEEP_RECURSION_CPP: the stack layer on one
# toolchain of the single files' tests. deep_recursion.cpp is compiled with that toolchain as a
# judge would, with the layer and without it; natively both run under a 2 MiB soft stack limit,
# under WINE with the PE's default stack. 200 MiB of recursion must work with the layer and must
# fail without it, which shows that the first run tested the layer and not a large stack.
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
run() {
  if [ -n "$wine" ]; then
    WINEDEBUG=-all "$wine" "$1" 200 </dev/null >/dev/null 2>&1
  else
    prlimit --stack=2097152: "$1" 200 </dev/null >/dev/null 2>&1
  fi
}
run "$dir/deep1.exe" || { echo "FAIL: 200 MiB of recursion on the layer's stack"; exit 1; }
if run "$dir/deep0.exe"; then
  echo "FAIL: the control without the layer did not fail, so the run above proves nothing"
  exit 1
fi
echo "ok: 200 MiB on the layer's stack; the control without it fails"
