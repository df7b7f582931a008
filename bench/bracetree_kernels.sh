#!/usr/bin/env bash
# bench/bracetree_kernels.sh [--rounds R] [--n N] [--wine WINE] SINGLE_FILE
# times bracetree_b's single file (the build's submit/bracetree_b.cpp), each fill kernel forced,
# against the file before the blocked fill, made from git: bracetree_b.cpp and
# platform/main_stack.h at the parent of the commit that added catalan_fill.h. Every build is
# compiled as a judge does, `g++ -std=c++17 -O2`:
#   before          the file before, with its AVX2 clone (the loader picks it on this machine)
#   before-sse2     the same without the clone, as GCC vectorises it for plain x86-64
#   chosen          the single file as handed over: the kernel chosen at run time
#   plain .. avx512 the single file with BRACETREE_B_KERNEL naming each kernel
# and with --wine, `i686-w64-mingw32-g++ -std=c++17 -O2 -static` run under WINE:
#   i686-before, i686-chosen, i686-plain
# A round runs every build once on the same input (n = N, default 100005), in an order turned by
# one each round, so that a drift of the machine's speed falls on all alike; a build's ratio is
# the median over the rounds of its time over its reference's time in the same round (the
# reference named in the table). Prints a table of whole-process wall times in seconds.
set -euo pipefail
rounds=7 n=100005 wine=''
while :; do
  case ${1:-} in
    --rounds) rounds=$2; shift 2 ;;
    --n) n=$2; shift 2 ;;
    --wine) wine=$2; shift 2 ;;
    *) break ;;
  esac
done
file=$(realpath "$1")
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The file before, with main_stack.h written in where bracetree_b.cpp includes it.
added=$(git -C "$repo" log --diff-filter=A --format=%H -- bracetree/catalan_fill.h | tail -n 1)
git -C "$repo" show "$added^:platform/main_stack.h" | grep -v '^#pragma once$' >"$dir/main_stack.h"
git -C "$repo" show "$added^:bracetree/bracetree_b.cpp" |
  sed -e "/^#include \"main_stack.h\"$/{r $dir/main_stack.h" -e 'd}' >"$dir/before.cpp"
grep -q 'target_clones("avx2", "default")' "$dir/before.cpp"
sed 's/__attribute__((target_clones("avx2", "default")))//' "$dir/before.cpp" >"$dir/before-sse2.cpp"
cp "$file" "$dir/now.cpp"

builds=() references=()
# build NAME REFERENCE COMPILER SOURCE FLAG...
build() {
  local name=$1 reference=$2 compiler=$3 source=$4
  shift 4
  "$compiler" -std=c++17 -O2 "$@" "$dir/$source" -o "$dir/$name.exe"
  builds+=("$name") references+=("$reference")
}
build before before g++ before.cpp
build before-sse2 before-sse2 g++ before-sse2.cpp
build chosen before g++ now.cpp
for kernel in Avx512 Avx2 Sse2 Plain; do
  reference=before
  [ $kernel = Avx512 ] || [ $kernel = Avx2 ] || reference=before-sse2
  build "${kernel,,}" $reference g++ now.cpp "-DBRACETREE_B_KERNEL=FillKernel::k$kernel"
done
if [ -n "$wine" ]; then
  build i686-before i686-before i686-w64-mingw32-g++ before.cpp -static
  build i686-chosen i686-before i686-w64-mingw32-g++ now.cpp -static
  build i686-plain i686-before i686-w64-mingw32-g++ now.cpp -static \
    -DBRACETREE_B_KERNEL=FillKernel::kPlain
fi

# Each build in a folder of its own, with the input and, once every build has run, the answer
# of the file before to agree with.
for name in "${builds[@]}"; do
  mkdir "$dir/run-$name"
  echo "$n" >"$dir/run-$name/bracetree.in"
done
# seconds NAME: runs build NAME once and prints its wall time.
seconds() {
  local name=$1 start end
  cd "$dir/run-$name"
  rm -f bracetree.out
  start=$(date +%s%N)
  if [[ $name == i686-* ]]; then
    WINEDEBUG=-all "$wine" "$dir/$name.exe" </dev/null >/dev/null 2>&1
  else
    "$dir/$name.exe" </dev/null >/dev/null 2>&1
  fi
  end=$(date +%s%N)
  echo $(((end - start) / 1000000)) | awk '{ printf "%.3f", $1 / 1000 }'
}
: >"$dir/times.tsv"
count=${#builds[@]}
for ((round = 0; round < rounds; ++round)); do
  for ((k = 0; k < count; ++k)); do
    name=${builds[(k + round) % count]}
    printf '%s\t%s\t%s\n' "$round" "$name" "$(seconds "$name")" >>"$dir/times.tsv"
  done
done
# The Windows builds write CRLF line ends.
answer() { tr -d '\r' <"$dir/run-$1/bracetree.out"; }
expected=$(answer before)
for name in "${builds[@]}"; do
  [ "$(answer "$name")" = "$expected" ] || {
    echo "FAIL: $name wrote $(answer "$name"), the file before $expected"
    exit 1
  }
done

echo "n = $n, $rounds rounds, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
echo
echo "| build | min s | median s | median of new / reference | reference |"
echo "|---|---:|---:|---:|---|"
for ((k = 0; k < count; ++k)); do
  awk -F'\t' -v name="${builds[k]}" -v reference="${references[k]}" '
    function median(a, m,   i, j, t) {
      for (i = 1; i <= m; ++i) for (j = i + 1; j <= m; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
      return m % 2 ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
    }
    $2 == name { own[$1] = $3 } $2 == reference { ref[$1] = $3 }
    END {
      m = 0; for (r in own) { times[++m] = own[r]; ratios[m] = own[r] / ref[r] }
      low = times[1]; for (i = 2; i <= m; ++i) if (times[i] < low) low = times[i]
      printf "| %s | %.3f | %.3f | %.2f | %s |\n", name, low, median(times, m), median(ratios, m), reference
    }' "$dir/times.tsv"
done
