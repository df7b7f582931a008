#!/bin/sh
# line_flush_test.sh ROAD_SOLVER: every answer line must be in "road.out" as soon as its
# operation is done. road_solver reads from a FIFO that at first holds only "2 5 ", so the first
# line has to reach the file while the program still waits for its second operation.
set -u
program=$(realpath "$1") || exit 1
dir=$(mktemp -d) || exit 1
trap 'rm -rf "$dir"' EXIT
cd "$dir" || exit 1
mkfifo road.in
# Read-write, so that opening it does not wait for the program to open it.
exec 3<>road.in
"$program" </dev/null >stdout 2>&1 3>&- &
pid=$!
printf '2 5 ' >&3

tries=0
until [ "$(cat road.out 2>/dev/null)" = 5 ]; do
  tries=$((tries + 1))
  if [ $tries -gt 200 ]; then
    echo "FAIL: after 20 s road.out holds '$(cat road.out 2>/dev/null)', expected the line 5"
    exec 3>&-
    wait $pid
    exit 1
  fi
  sleep 0.1
done

printf '0\n' >&3
exec 3>&-
wait $pid
status=$?
if [ $status -ne 0 ] || [ -s stdout ] || [ "$(cat road.out)" != "$(printf '5\n0')" ]; then
  echo "FAIL: exit status $status, printed '$(cat stdout)', road.out '$(cat road.out)'"
  exit 1
fi
echo "ok: the first line was in road.out before the second operation was read"
