#!/bin/sh
# twins_test.sh DIR: the twin blocks of a task's sources (DIR/*.cpp and DIR/*.h) must be
# identical. Each program keeps its own code, so a block that two programs share is written in
# both, between a begin and an end marker:
#   // ---- twin: NAME, also in OTHER.cpp; kept identical by the twins test ----
#   ...
#   // ---- end of twin: NAME ----
# The two blocks of one NAME must lie in two files, each naming the other as OTHER, and must be
# the same bytes line for line, the marker lines left out. It fails, naming the file and line,
# on the first differing line of a pair, a block without a partner or without its end marker, a
# marker inside an open block, and a comment that names a twin without either marker's form; and
# when DIR holds no twin block at all. Exit 0 when every pair is identical, 1 otherwise.
set -u
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
  echo "usage: twins_test.sh DIR" >&2
  exit 2
fi
dir=${1%/}
set --
for file in "$dir"/*.cpp "$dir"/*.h; do
  [ -f "$file" ] && set -- "$@" "$file"
done
if [ $# -eq 0 ]; then
  echo "FAIL: $dir holds no source"
  exit 1
fi

LC_ALL=C exec awk -v dir="$dir" '
function fail(message) {
  print "FAIL: " message
  failures++
}
function base(path) {
  sub(/.*\//, "", path)
  return path
}
function close_open(at) {
  if (open != "") fail(FILENAME_OF[open] ":" BEGIN_LINE[open] ": twin " NAME_OF[open] " has no end marker before " at)
  open = ""
}
FNR == 1 {
  if (NR > 1) close_open("the end of the file")
}
{
  line = $0
  if (match(line, /^\/\/ ---- twin: [^ ,]+, also in [^ ;]+; kept identical by the twins test ----$/)) {
    close_open("the begin marker at line " FNR)
    rest = substr(line, length("// ---- twin: ") + 1)
    name = substr(rest, 1, index(rest, ",") - 1)
    rest = substr(rest, index(rest, ", also in ") + length(", also in "))
    other = substr(rest, 1, index(rest, ";") - 1)
    open = ++blocks
    NAME_OF[open] = name
    FILENAME_OF[open] = FILENAME
    BEGIN_LINE[open] = FNR
    OTHER_OF[open] = other
    LENGTH_OF[open] = 0
    COUNT[name]++
    BLOCK_OF[name, COUNT[name]] = open
    next
  }
  if (match(line, /^\/\/ ---- end of twin: [^ ]+ ----$/)) {
    name = substr(line, length("// ---- end of twin: ") + 1)
    name = substr(name, 1, length(name) - length(" ----"))
    if (open == "") {
      fail(FILENAME ":" FNR ": end of twin " name " outside any twin block")
    } else if (NAME_OF[open] != name) {
      fail(FILENAME ":" FNR ": end of twin " name " inside twin " NAME_OF[open] ", begun at line " BEGIN_LINE[open])
      open = ""
    } else {
      open = ""
    }
    next
  }
  lowered = tolower(line)
  if (match(lowered, /^[ \t]*\/\/(.*[^a-z])?twin([^a-z]|$)/)) {
    fail(FILENAME ":" FNR ": a comment names a twin without the form of a marker: " line)
  }
  if (open != "") {
    LENGTH_OF[open]++
    TEXT[open, LENGTH_OF[open]] = line
  }
}
END {
  close_open("the end of the file")
  if (blocks == 0) fail("no twin block in the sources of " dir)
  for (name in COUNT) {
    if (COUNT[name] == 1) {
      a = BLOCK_OF[name, 1]
      fail(FILENAME_OF[a] ":" BEGIN_LINE[a] ": twin " name " has no partner (" OTHER_OF[a] " holds no block " name ")")
      continue
    }
    if (COUNT[name] > 2) {
      places = ""
      for (i = 1; i <= COUNT[name]; i++) {
        b = BLOCK_OF[name, i]
        places = places " " FILENAME_OF[b] ":" BEGIN_LINE[b]
      }
      fail("twin " name " is marked " COUNT[name] " times, not twice:" places)
      continue
    }
    a = BLOCK_OF[name, 1]
    b = BLOCK_OF[name, 2]
    where_a = FILENAME_OF[a] ":" BEGIN_LINE[a]
    where_b = FILENAME_OF[b] ":" BEGIN_LINE[b]
    if (FILENAME_OF[a] == FILENAME_OF[b]) {
      fail(where_a ": twin " name " is marked twice in one file, again at line " BEGIN_LINE[b])
      continue
    }
    before = failures
    if (OTHER_OF[a] != base(FILENAME_OF[b])) fail(where_a ": twin " name " names " OTHER_OF[a] ", but its partner is " where_b)
    if (OTHER_OF[b] != base(FILENAME_OF[a])) fail(where_b ": twin " name " names " OTHER_OF[b] ", but its partner is " where_a)
    longer = LENGTH_OF[a] > LENGTH_OF[b] ? LENGTH_OF[a] : LENGTH_OF[b]
    for (i = 1; i <= longer; i++) {
      if (i > LENGTH_OF[a] || i > LENGTH_OF[b] || TEXT[a, i] != TEXT[b, i]) {
        fail("twin " name " differs at its line " i ", " FILENAME_OF[a] ":" (BEGIN_LINE[a] + i) " and " FILENAME_OF[b] ":" (BEGIN_LINE[b] + i) ":")
        print "  " base(FILENAME_OF[a]) ": " (i > LENGTH_OF[a] ? "(the block has ended)" : "\"" TEXT[a, i] "\"")
        print "  " base(FILENAME_OF[b]) ": " (i > LENGTH_OF[b] ? "(the block has ended)" : "\"" TEXT[b, i] "\"")
        break
      }
    }
    if (i > longer && failures == before) {
      print "ok: twin " name ", " LENGTH_OF[a] " lines, identical in " where_a " and " where_b
    }
  }
  exit failures > 0
}' "$@"
