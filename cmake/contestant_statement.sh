#!/bin/sh
# contestant_statement.sh: cuts the statement a contestant reads for one program out of its task's
# statement (TASK/statement.md), as markdown.
#
#   contestant_statement.sh PROGRAM STATEMENT TIME_MS MEMORY_MIB OUTPUT [CASE_DIR...]
#
# STATEMENT's folder is the task's (its name is the task), TIME_MS and MEMORY_MIB the program's
# limits, and the CASE_DIRs the case folders of the program's groups (absolute paths). OUTPUT gets:
#   - the title line, then "## The task", "## Input" and "## Output" as they stand, without the
#     setter's parts (below);
#   - "## Limits": the time and the memory limit, then PROGRAM's cell of the limits table (a cell
#     "as `OTHER`" is OTHER's), then the section's contestant blocks; nothing else of the section;
#   - "## Accepted answers": the section's contestant blocks alone (there must be one);
#   - "## Samples": the samples whose case folder PROGRAM runs, named "Sample 1", "Sample 2"...
#     in their order, each with the text that follows it; there must be one;
#   - nothing of "## Our programs" and "## Limits to set".
# The statement marks its parts with HTML comments, which its page does not show:
#   - <!-- setter --> ... <!-- /setter -->: the setter's text, left out of every cut;
#   - <!-- only: NAME... --> ... <!-- /only -->: text for the programs named alone;
#   - a line "<!-- contestant" or "<!-- contestant: NAME...", lines of text, and a line "-->":
#     text the page does not show, which the cut takes (for the programs named, or for all).
# The first two may stand inside a line or around whole lines, and do not nest. Outside ~~~ and
# ``` blocks, any other comment is a fault. Exit 1 with "STATEMENT:LINE: what is off" on a fault,
# and then no OUTPUT is written.
# Tested: statements:contestant (cmake/contestant_statement_test.sh) on every program.
set -u

if [ $# -lt 5 ]; then
  echo "usage: contestant_statement.sh PROGRAM STATEMENT TIME_MS MEMORY_MIB OUTPUT [CASE_DIR...]" >&2
  exit 2
fi
program=$1 statement=$2 time_ms=$3 memory_mib=$4 output=$5
shift 5
task_dir=$(cd "$(dirname "$statement")" && pwd) || exit 2
dirs=
for dir in "$@"; do dirs="$dirs|${dir%/}"; done

awk -v program="$program" -v task_dir="$task_dir" -v dirs="$dirs" -v time_ms="$time_ms" \
    -v memory_mib="$memory_mib" -v statement="$statement" '
function fault(what) {
  printf "%s:%d: %s\n", statement, NR, what > "/dev/stderr"
  failed = 1
  exit 1
}
# Whether the list of names (after "only:" or "contestant:") names the program; an empty one
# names every program.
function names_program(list,   n, i, name) {
  n = split(list, name, " ")
  if (n == 0) return 1
  for (i = 1; i <= n; i++) if (name[i] == program) return 1
  return 0
}
# The line without the parts the markers leave out, the markers themselves included.
function filter(line,   out, at, rest, close_at, marker) {
  out = ""
  while ((at = index(line, "<!--")) > 0) {
    if (!dropping) out = out substr(line, 1, at - 1)
    rest = substr(line, at + 4)
    close_at = index(rest, "-->")
    if (close_at == 0) fault("a comment that is not a marker, or not closed on its line")
    marker = substr(rest, 1, close_at - 1)
    gsub(/^[ ]+|[ ]+$/, "", marker)
    if (marker == "setter" || marker ~ /^only:/) {
      if (open_marker != "") fault("a marker inside <!-- " open_marker " -->")
      open_marker = marker
      dropping = marker == "setter" ? 1 : !names_program(substr(marker, 6))
    } else if (marker == "/setter" || marker == "/only") {
      if (open_marker == "" || (marker == "/setter") != (open_marker == "setter"))
        fault("<!-- " marker " --> closes no marker of its kind")
      open_marker = ""
      dropping = 0
    } else fault("an unknown marker <!-- " marker " -->")
    line = substr(rest, close_at + 3)
  }
  if (!dropping) out = out line
  return out
}
function add(text) { body[section] = body[section] text "\n" }
# A line of the text of the statement, into its section (the limits table and the text around it,
# and the accepted answers as the page shows them, are not for a contestant).
function take(line) {
  if (section == "title") { if (NR == 1) title = line; return }
  if (in_samples) { sample_text = sample_text line "\n"; return }
  if (section == "Limits" || section == "Accepted answers") return
  add(line)
}
function end_sample() {
  if (sample_kept) samples = samples sample_text
  sample_text = ""
  sample_kept = 0
}
BEGIN {
  n = split(dirs, list, "|")
  for (i = 2; i <= n; i++) runs[list[i]] = 1
  section = "title"; fence = ""; contestant = 0; open_marker = ""; dropping = 0
  in_samples = 0; kept = 0; sample_kept = 0; sample_text = ""; samples = ""
}
# Inside a sample block or another fenced block, lines are taken as they are.
fence != "" {
  if ($0 ~ ("^" fence "[ ]*$")) fence = ""
  take($0)
  next
}
fence == "" && contestant {
  if ($0 == "-->") { contestant = 0; next }
  if (contestant_takes) {
    if (section == "Limits" || section == "Accepted answers") extra[section] = extra[section] $0 "\n"
    else if (in_samples) sample_text = sample_text $0 "\n"
    else add($0)
  }
  next
}
fence == "" && /^<!-- contestant(:.*)?$/ {
  if (open_marker != "") fault("a contestant block inside <!-- " open_marker " -->")
  contestant = 1
  names = $0; sub(/^<!-- contestant:?/, "", names)
  contestant_takes = names_program(names)
  next
}
fence == "" && /^## / {
  if (open_marker != "") fault("a heading inside <!-- " open_marker " -->")
  end_sample()
  section = substr($0, 4)
  in_samples = section == "Samples"
  heading[++sections] = section
  next
}
fence == "" && in_samples && /^### / {
  end_sample()
  if (!match($0, /^### Sample [0-9]+: `[^`]+`$/)) fault("a sample heading is not \"### Sample N: `PATH`\"")
  path = $0; sub(/^[^`]*`/, "", path); sub(/`$/, "", path)
  folder = task_dir "/" path; sub(/\/[^\/]*$/, "", folder)
  if (folder in runs) {
    sample_kept = 1
    sample_text = "### Sample " (++kept) "\n"
  }
  next
}
fence == "" {
  if ($0 ~ /^(~~~|```)/) fence = substr($0, 1, 3)
  if (section == "Limits" && $0 ~ /^\| `[^`]+` \|/) {
    name = $0; sub(/^\| `/, "", name); sub(/`.*/, "", name)
    cell = $0; sub(/^\| `[^`]+` \|[ ]*/, "", cell); sub(/[ ]*\|[ ]*$/, "", cell)
    row[name] = cell
  }
  line = filter($0)
  # A line the markers emptied is left out, so that the paragraph around it holds together.
  if (line != "" || $0 == "") take(line)
}
END {
  if (failed) exit 1
  if (fence != "") fault("a block is not closed")
  if (contestant) fault("a contestant block is not closed")
  if (open_marker != "") fault("<!-- " open_marker " --> is not closed")
  end_sample()
  if (!(program in row)) fault("the limits table has no row for `" program "`")
  cell = row[program]
  if (match(cell, /^as `[^`]+`$/)) {
    other = substr(cell, 5, length(cell) - 5)
    if (!(other in row)) fault("the row of `" program "` refers to `" other "`, which has none")
    cell = row[other]
  }
  if (cell !~ /\.$/) cell = cell "."
  if (extra["Accepted answers"] == "") fault("\"## Accepted answers\" holds no contestant block")
  if (kept == 0) fault("no sample of a case folder that " program " runs")
  seconds = time_ms % 1000 == 0 ? sprintf("%d", time_ms / 1000) : sprintf("%g", time_ms / 1000)
  limits = "Time limit: " seconds (seconds == "1" ? " second" : " seconds") \
           " of CPU time per test.\\\nMemory limit: " memory_mib " MiB.\n\n" \
           "Every input meets these constraints: " cell "\n"
  body["Limits"] = limits "\n" extra["Limits"]
  body["Accepted answers"] = extra["Accepted answers"]
  body["Samples"] = body["Samples"] samples
  text = title "\n"
  for (i = 1; i <= sections; i++) {
    s = heading[i]
    if (s == "Our programs" || s == "Limits to set") continue
    # Where a marker left a line that starts with a stop or a comma, it goes on the line before.
    if (s != "Samples") {
      gsub(/\n\./, ".", body[s]); gsub(/\n,/, ",", body[s]); gsub(/\n;/, ";", body[s])
    }
    text = text "\n## " s "\n\n" body[s]
  }
  # One blank line between blocks, none at the ends of a section.
  gsub(/\n\n\n+/, "\n\n", text)
  sub(/\n+$/, "\n", text)
  printf "%s", text
}' "$statement" > "$output.part" || { rm -f "$output.part"; exit 1; }
mv "$output.part" "$output"
