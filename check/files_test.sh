#!/bin/sh
# files_test.sh CHECK CAP_KIB: the checker on files that are not a plain short answer, judging
# mushrooms_solver (input ten zeros, jury's answer YES), each run under an address-space cap of
# CAP_KIB (0 for none: the sanitizers reserve far more than any cap) and a 5 s timeout:
#   a FIFO, /dev/zero and a folder as INPUT, OUTPUT and ANSWER: exit 3 at once, naming the file;
#   outputs many times the cap: one token of 200 MiB, 64 MiB of tokens after the answer and
#     64 MiB of line feeds, each judged with its place, and 16 MiB of tokens judged against an
#     answer of the same 16 MiB;
#   an input past the cap, which is read whole: exit 3, out of memory.
set -u
check=$(cd "$(dirname "$1")" && pwd)/$(basename "$1") cap=$2
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
failures=0 runs=0

# judged STATUS LINE INPUT OUTPUT ANSWER: the checker exits with STATUS, printing LINE.
judged() {
  runs=$((runs + 1))
  want_status=$1 want_line=$2
  shift 2
  line=$(if [ "$cap" != 0 ]; then ulimit -v "$cap"; fi; timeout 5 "$check" mushrooms_solver "$@")
  status=$?
  if [ "$status" != "$want_status" ] || [ "$line" != "$want_line" ]; then
    echo "FAIL: check mushrooms_solver $*:"
    echo "  expected $want_status: $want_line"
    echo "  got      $status: $line"
    failures=$((failures + 1))
  fi
}

printf '0 0 0 0 0 0 0 0 0 0\n' > in
printf 'YES\n' > answer
mkfifo fifo
mkdir folder
for file in fifo /dev/zero folder; do
  judged 3 "fail: the input $file is not a regular file" "$file" answer answer
  judged 3 "fail: the output $file is not a regular file" in "$file" answer
  judged 3 "fail: the jury's answer $file is not a regular file" in answer "$file"
done

# Sparse: 200 MiB of NUL bytes, one token, that take no room on the disk.
truncate -s 200M token
yes '1 2 3 4 5 6 7' | head -c $((64 << 20)) > tokens
{ echo YES; cat tokens; } > extra
head -c $((64 << 20)) /dev/zero | tr '\0' '\n' > lines
head -c $((16 << 20)) tokens > some_tokens
shown=$(printf '%040d' 0 | tr 0 '?')
judged 2 "presentation error: line 1, token 1: \"$shown...\" is not a number, YES or NO" \
  in token answer
judged 2 'presentation error: line 2, token 1: extra token "1" after the answer' in extra answer
judged 2 "presentation error: line $(((64 << 20) + 1)), end of file: expected \"YES\" (line 1 of the jury's answer)" \
  in lines answer
# Two bytes a token: "1 2 3 4 5 6 7\n".
judged 0 "ok: $((8 << 20)) tokens, as the jury" in some_tokens some_tokens
[ "$cap" = 0 ] || judged 3 "fail: out of memory" token answer answer

echo "$runs runs, $failures failing"
[ "$failures" = 0 ]
