#!/bin/sh
# usage_test.sh JUDGE SCALING_MANIFEST: the judge tool's command line. Each row runs one command
# line and wants its exit status and a line of its output (standard output and error together):
# a bad count, duration or environment value is a usage error (exit 2) that names it; --help is
# exit 0 with the usage; an unknown program lists the programs by task.
set -u
judge=$1 manifest=$2
failures=0 rows=0

# expect STATUS TEXT COMMAND...: COMMAND exits STATUS and prints a line holding TEXT.
expect() {
  want_status=$1 want_text=$2
  shift 2
  rows=$((rows + 1))
  said=$("$@" 2>&1)
  status=$?
  if [ "$status" != "$want_status" ] || ! printf '%s\n' "$said" | grep -qF -- "$want_text"; then
    echo "FAIL: $*"
    echo "  expected exit $want_status and a line with: $want_text"
    echo "  got exit $status:"
    printf '%s\n' "$said" | sed 's/^/    /' | head -20
    failures=$((failures + 1))
  fi
}

expect 2 'STRESS_SEEDS in the environment takes a whole number of 0 or more, not "abc"' \
  env STRESS_SEEDS=abc "$judge" stress nand 1 5 gen multi program
expect 2 'STRESS_SEEDS in the environment takes a whole number of 0 or more, not "-3"' \
  env STRESS_SEEDS=-3 "$judge" stress nand 1 5 gen multi program
expect 2 'STRESS_SEEDS is 0: no seeds to run' env STRESS_SEEDS=0 "$judge" stress nand 1 5 gen multi program
expect 2 'no seeds to run (5..1)' "$judge" stress nand 5 1 gen multi program
expect 2 'LAST takes a whole number of 0 or more, not "5x"' "$judge" stress nand 1 5x gen multi program
expect 2 'SCALING_QUICK is 1 or 0, not 2' env SCALING_QUICK=2 "$judge" scaling "$manifest" /dev/null
expect 2 '--timeout takes seconds above 0, not "0"' "$judge" try --timeout 0 nand_b ./solution
expect 2 '--wall-timeout takes seconds above 0, not "soon"' "$judge" try --wall-timeout soon nand_b ./solution
expect 2 '--seeds takes a whole number from 0 to 1000000, not "-1"' "$judge" try --seeds -1 nand_b ./solution
# Sizes and counts within bounds, so that none wraps when it is made bytes; seconds in plain
# decimal; a COMMAND that is no executable file.
expect 2 '--seeds takes a whole number from 0 to 1000000, not "999999999999999999"' \
  "$judge" try --seeds 999999999999999999 nand_b ./solution
expect 2 '--max-rss takes a whole number from 1 to 1048576, not "0"' "$judge" try --max-rss 0 nand_b ./solution
expect 2 '--max-rss takes a whole number from 1 to 1048576, not "18014398509481985"' \
  "$judge" run --max-rss 18014398509481985 program nand input
expect 2 '--output-limit takes a whole number from 1 to 1048576, not "0"' "$judge" try --output-limit 0 nand_b ./solution
expect 2 '--as-limit takes a whole number from 1 to 1048576, not "17592186044417"' \
  "$judge" run --as-limit 17592186044417 program nand input
expect 2 '--stack-limit takes a whole number from 1 to 1073741824, not "18014398509481985"' \
  "$judge" run --stack-limit 8192:18014398509481985 program nand input
expect 2 '--nofile-limit takes a whole number from 1 to 1048576, not "0"' "$judge" run --nofile-limit 0 program nand input
expect 2 '--timeout takes seconds above 0, not "0x1"' "$judge" try --timeout 0x1 nand_b ./solution
expect 2 '--wall-timeout takes seconds above 0, not "+2"' "$judge" try --wall-timeout +2 nand_b ./solution
expect 2 '--timeout takes seconds above 0, not "1e1"' "$judge" run --timeout 1e1 program nand input
expect 2 'cannot execute /: not an executable file' "$judge" try nand_b /
expect 2 'COMMAND is empty' "$judge" try nand_b ''
# The judge's own failures are exit 2 with their reason, never an abort.
expect 2 'judge: filesystem error: temp_directory_path' env TMPDIR=/no/such/folder "$judge" run --no-input /bin/true nand
expect 2 '--timeout takes seconds above 0, not "1s"' "$judge" run --timeout 1s program nand input
expect 2 '--generate'"'"'s SEED takes a whole number of 0 or more, not "one"' \
  "$judge" run --generate gen multi one program nand
expect 2 'unknown flag --time' "$judge" try --time 3 nand_b ./solution
expect 2 'no program named mushrooms' "$judge" try mushrooms ./solution
expect 2 '  mushrooms: mushrooms_solver' "$judge" try mushrooms ./solution
expect 2 '  nand: nand_a nand_b nand_c nand_d' "$judge" try mushrooms ./solution
expect 2 'The programs of one task differ in their data models' "$judge" try mushrooms ./solution
expect 2 'no command no-such-solver on PATH' "$judge" try nand_b no-such-solver
expect 0 'usage: judge try [--stdio]' "$judge" try --help
expect 0 'usage: judge try [--stdio]' "$judge" try --seeds 3 --help
expect 0 'usage: judge run ' "$judge" --help
expect 0 'usage: judge scaling MANIFEST OUTPUT' "$judge" --help
expect 2 'no subcommand tri' "$judge" tri nand_b ./solution

echo "$rows rows, $failures failing"
[ "$failures" = 0 ]
