#!/usr/bin/env bash
# submit_test.sh [--flags=FLAGS] [--wine WINE | --build-only] COMPILER FILE JUDGE ARG... [--and ARG...]...
# compiles the one-file form of a program the way a judge does, alone in an empty directory with
# `COMPILER -std=c++17 -O2 FLAGS FILE`, then runs `JUDGE run ARG...` for each group of ARGs
# (separated by --and), with the word PROGRAM among them standing for the binary, and fails at
# the first run that fails. The binary is built once for all the runs. With --wine it is a
# Windows one: the judge starts it under WINE, and its TASK.out is compared with each CRLF line
# end read as LF (text mode there writes CRLF; a lone CR still differs). --build-only stops after
# the compile.
set -u
flags='' wine='' build_only=0
while :; do
  case $1 in
    --flags=*) flags=${1#--flags=}; shift ;;
    --wine) wine=$2; shift 2 ;;
    --build-only) build_only=1; shift ;;
    *) break ;;
  esac
done
compiler=$1 file=$2 judge=$3
shift 3
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
name=$(basename "$file")
cp "$file" "$dir/$name" || exit 1
binary=program
[ -n "$wine" ] && binary=program.exe
read -r -a flag_words <<<"$flags"  # the toolchain's options, no file names
(cd "$dir" && "$compiler" -std=c++17 -O2 "${flag_words[@]}" "$name" -o $binary) || {
  echo "FAIL: $compiler -std=c++17 -O2 $flags $name"
  exit 1
}
[ $build_only = 1 ] && exit 0

loader=''
if [ -n "$wine" ]; then
  loader=$dir/under-wine
  # A run that ends badly is run once more in a fresh start of wine, and noted in the prefix's
  # retries.log: under load, wine has been seen to end a run with status 1 and no word, though
  # our programs exit 0. A fault of the program's own fails the second run too.
  cat >"$loader" <<EOF
#!/bin/sh
WINEDEBUG=-all "$wine" "\$1"
status=\$?
if [ \$status != 0 ]; then
  echo "\$(date +%T) \$PWD: $name under wine ended with \$status; run again" >>"\${WINEPREFIX:-.}/retries.log"
  rm -f ./*.out
  WINEDEBUG=-all "$wine" "\$1"
  status=\$?
fi
for out in *.out; do
  [ -f "\$out" ] || continue
  sed 's/\r\$//' "\$out" >"\$out.lf" && mv "\$out.lf" "\$out"
done
exit \$status
EOF
  chmod +x "$loader" || exit 1
fi

# The judge's options come before the program, so the loader goes just before it.
run=()
for arg in "$@" --and; do
  if [ "$arg" = --and ]; then
    if [ ${#run[@]} -gt 0 ]; then
      "$judge" run "${run[@]}" || exit 1
    fi
    run=()
  elif [ "$arg" = PROGRAM ]; then
    [ -n "$loader" ] && run+=(--loader "$loader")
    run+=("$dir/$binary")
  else
    run+=("$arg")
  fi
done
