#!/usr/bin/env bash
# package_sources_test.sh COMPILER FLAGS FILES PROGRAM CHECK VALIDATE GEN JUDGE TABLE
#                         [--profile PROFILE]... [--input FILE]...
# holds PROGRAM's package sources (FILES/check.cpp, validator.cpp, gen.cpp) to the tools they are
# made from. Each file is compiled alone in an empty folder with `COMPILER -std=c++17 -O2 FLAGS`,
# the checker twice, the second time with -DCMS. Then:
#   the checker, in both conventions, gives CHECK's verdict and line on: the rows of TABLE
#     (check/cases.tsv) for PROGRAM whose ANSWER is written out or made by `JUDGE answer` ("-"),
#     each input FILE judged with its NAME.out beside it as output and answer and with an empty
#     output, a missing input, output and answer, a FIFO, /dev/zero and a folder in each of the
#     three places, and no arguments;
#   the validator accepts and rejects as `VALIDATE PROGRAM` does, with its line (the file named
#     stdin), on each input FILE and on what GEN prints for seeds 1 and 2 of each PROFILE;
#   the package's generator prints GEN's bytes for each PROFILE and seed.
set -u
compiler=$1 flags=$2 files=$3 program=$4 check=$5 validate=$6 gen=$7 judge=$8 table=$9
shift 9
profiles=() inputs=()
while [ $# -gt 0 ]; do
  case $1 in
    --profile) profiles+=("$2") ;;
    --input) inputs+=("$2") ;;
    *) echo "usage: unknown argument $1"; exit 2 ;;
  esac
  shift 2
done
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
checks=0 failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

read -r -a flag_words <<<"$flags"
mkdir "$dir/alone"
for name in check validator gen; do
  cp "$files/$name.cpp" "$dir/alone/" || exit 1
done
# build NAME SOURCE [-DCMS]: SOURCE compiled alone, as a judge compiles it, to NAME.
build() {
  checks=$((checks + 1))
  (cd "$dir/alone" && "$compiler" -std=c++17 -O2 "${flag_words[@]}" ${3:+"$3"} "$2" -o "../$1") ||
    fail "$compiler -std=c++17 -O2 $flags ${3:+$3 }$2"
}
build check check.cpp
build cms check.cpp -DCMS
build validator validator.cpp
build gen gen.cpp
[ "$failures" = 0 ] || { echo "$failures of $checks compiles failing"; exit 1; }

# agree INPUT OUTPUT ANSWER: the package checker against CHECK on the three files (any may be
# missing), in testlib's convention (the line on standard error) and in CMS's (the score, the
# line or translate:success on standard error, exit 0; exit non-zero where CHECK exits 3).
agree() {
  checks=$((checks + 1))
  local want want_status got got_status printed score line cms_status
  want=$("$check" "$program" "$@")
  want_status=$?
  got=$("$dir/check" "$@" 2>&1 >"$dir/printed")
  got_status=$?
  printed=$(cat "$dir/printed")
  if [ "$got_status" != "$want_status" ] || [ "$got" != "$want" ] || [ -n "$printed" ]; then
    fail "check $*: expected $want_status: $want"
    echo "  got $got_status: $got${printed:+, and on standard output: $printed}"
  fi
  score=$("$dir/cms" "$1" "$3" "$2" 2>"$dir/cms.stderr")
  cms_status=$?
  line=$(head -n 1 "$dir/cms.stderr")
  local want_score=0.0 want_line=$want
  [ "$want_status" = 0 ] && want_score=1.0 want_line=translate:success
  if [ "$want_status" = 3 ]; then
    [ "$cms_status" != 0 ] && [ -z "$score" ] && [ "$line" = "$want" ] ||
      fail "check -DCMS $1 $3 $2: expected a failure with: $want; got $cms_status, '$score': $line"
  elif [ "$cms_status" != 0 ] || [ "$score" != "$want_score" ] || [ "$line" != "$want_line" ]; then
    fail "check -DCMS $1 $3 $2: expected 0, $want_score: $want_line; got $cms_status, '$score': $line"
  fi
}

write() {
  if [ "$2" = "(empty)" ]; then : > "$1"; else printf '%b' "$2" > "$1"; fi
}

tab=$(printf '\t')
while IFS=$tab read -r row_program _ _ input output answer; do
  [ "$row_program" = "$program" ] || continue
  case $answer in "jury: "*) continue ;; esac
  write "$dir/INPUT" "$input"
  write "$dir/output" "$output"
  if [ "$answer" = - ]; then
    "$judge" answer "$program" "$dir/INPUT" > "$dir/answer" 2>/dev/null || continue
  else
    write "$dir/answer" "$answer"
  fi
  agree "$dir/INPUT" "$dir/output" "$dir/answer"
done < "$table"
: > "$dir/empty"
for input in "${inputs[@]}"; do
  expected=${input%.in}.out
  [ -f "$expected" ] || continue
  agree "$input" "$expected" "$expected"
  agree "$input" "$dir/empty" "$expected"
  last=$input
done
if [ -n "${last:-}" ]; then
  agree "$dir/no-input" "$dir/empty" "${last%.in}.out"
  agree "$last" "$dir/no-output" "${last%.in}.out"
  agree "$last" "$dir/empty" "$dir/no-answer"
  mkfifo "$dir/fifo" && mkdir "$dir/folder" || exit 1
  for other in "$dir/fifo" /dev/zero "$dir/folder"; do
    agree "$other" "$dir/empty" "${last%.in}.out"
    agree "$last" "$other" "${last%.in}.out"
    agree "$last" "$dir/empty" "$other"
  done
fi
checks=$((checks + 1))
"$dir/check" 2>"$dir/usage.stderr"
[ $? = 3 ] && [ "$(cat "$dir/usage.stderr")" = "fail: usage: check INPUT OUTPUT ANSWER" ] ||
  fail "check without arguments: expected 3 and its usage, got: $(cat "$dir/usage.stderr")"
"$dir/cms" >"$dir/usage.stdout" 2>"$dir/usage.stderr"
[ $? != 0 ] && [ ! -s "$dir/usage.stdout" ] && [ -s "$dir/usage.stderr" ] ||
  fail "check -DCMS without arguments: expected a failure and its usage on standard error"

# validated FILE: the package validator against VALIDATE on FILE.
validated() {
  checks=$((checks + 1))
  local want want_status got got_status
  want=$("$validate" "$program" "$1")
  want_status=$?
  got=$("$dir/validator" < "$1" 2>&1 >"$dir/printed")
  got_status=$?
  if [ "$want_status" = 0 ]; then
    want=
  else
    want=stdin${want#"$1"}
  fi
  if [ "$got_status" != "$want_status" ] || [ "$got" != "$want" ] || [ -s "$dir/printed" ]; then
    fail "validator < $1: expected $want_status: $want"
    echo "  got $got_status: $got"
  fi
}

for input in "${inputs[@]}"; do validated "$input"; done
for profile in "${profiles[@]}"; do
  for seed in 1 2; do
    checks=$((checks + 1))
    "$gen" "$profile" $seed > "$dir/generated" && "$dir/gen" "$profile" $seed > "$dir/package" &&
      cmp -s "$dir/generated" "$dir/package" ||
      fail "gen $profile $seed: not the bytes of $gen"
    validated "$dir/generated"
  done
done
echo "$program: $checks checks, $failures failing"
[ "$failures" = 0 ] && [ "$checks" -gt 4 ]
