#!/bin/sh
# generated.sh VALIDATE GENERATOR PROFILE FIRST LAST accept|reject PROGRAM...
# Every input GENERATOR PROFILE SEED prints, for SEED from FIRST to LAST, must be inside
# (accept) or outside (reject) the data model of every PROGRAM.
set -eu
validate=$1 generator=$2 profile=$3 first=$4 last=$5 mode=$6
shift 6
input=$(mktemp)
trap 'rm -f "$input"' EXIT
seed=$first
while [ "$seed" -le "$last" ]; do
  "$generator" "$profile" "$seed" > "$input"
  for program in "$@"; do
    if ! "$validate" "--$mode" "$program" "$input"; then
      echo "$profile seed $seed, $program: expected to $mode"
      exit 1
    fi
  done
  seed=$((seed + 1))
done
