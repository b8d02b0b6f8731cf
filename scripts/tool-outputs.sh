#!/usr/bin/env bash
# Runs the command-line tool over a fixed set of inputs and keeps everything it gives back, so
# that two builds can be compared with `diff -r BEFORE AFTER`:
#
#   scripts/tool-outputs.sh OUTDIR [TOOL]     (TOOL defaults to build/bin/sefirune)
#
# Each run has a folder OUTDIR/NAME holding its command line (command), its standard output
# (stdout), standard error (stderr) and exit status (status), and any file it wrote. Each run
# starts in its own folder and names its files relatively, so that nothing in the outputs
# depends on where OUTDIR is. The saved readings it reopens are copied in beside it first.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "Usage: $0 OUTDIR [TOOL]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$(realpath -- "${2:-$root/build/bin/sefirune}")
out=$1
if [[ ! -x $tool ]]; then
  echo "$0: $tool is not built (cmake --build build --target sefirune)" >&2
  exit 2
fi
if [[ -e $out && -n $(ls -A -- "$out") ]]; then
  echo "$0: $out is not empty" >&2
  exit 2
fi
mkdir -p -- "$out"
out=$(realpath -- "$out")
saved=$root/tests/fuzz/corpus/saved_reading

# One locale, time zone and Qt setting for every run, whatever the caller's.
export LC_ALL=C.UTF-8 TZ=UTC
unset QT_LOGGING_RULES QT_MESSAGE_PATTERN

runs=0
# run NAME [--input FILE]... -- ARGUMENT...: the tool with the arguments, in OUTDIR/NAME, with
# the given files copied in first.
run() {
  local name=$1
  shift
  local dir=$out/$name
  mkdir -p -- "$dir"
  while [[ ${1-} == --input ]]; do
    cp -- "$2" "$dir/"
    shift 2
  done
  [[ ${1-} == -- ]] && shift
  printf 'sefirune' >"$dir/command"
  printf ' %q' "$@" >>"$dir/command"
  printf '\n' >>"$dir/command"
  local status=0
  (cd "$dir" && "$tool" "$@" </dev/null >stdout 2>stderr) || status=$?
  echo "$status" >"$dir/status"
  runs=$((runs + 1))
}

# ---- help and version ----
run help -- --help
run version -- --version
for command in numerology astrology tarot runes open report; do
  run "help-$command" -- "$command" --help
done

# ---- numerology ----
run numerology-anna-lee -- numerology --first ANNA --last LEE --date 1985-04-19
run numerology-anna-lee-json -- numerology --first ANNA --last LEE --date 1985-04-19 --json
run numerology-anna-lee-rtf -- numerology --first ANNA --last LEE --date 1985-04-19 --rtf anna.rtf
run numerology-zoe-marie-quinn-hour-13 -- \
  numerology --first ZOE --middle MARIE --last QUINN --date 1900-01-01 --hour 13
run numerology-zoe-marie-quinn-hour-13-json -- \
  numerology --first ZOE --middle MARIE --last QUINN --date 1900-01-01 --hour 13 --json
run numerology-zoe-marie-quinn-hour-13-rtf -- \
  numerology --first ZOE --middle MARIE --last QUINN --date 1900-01-01 --hour 13 --rtf zoe.rtf
run numerology-pia-noor-hour-23 -- numerology --first PIA --last NOOR --date 1990-03-05 --hour 23
# Typed as the name box takes it: small letters become capitals, blanks pass.
run numerology-small-letters-and-blanks -- \
  numerology --first "mary ann" --middle "de" --last "la cruz" --date 2000-02-29 --hour 7
run numerology-last-year -- numerology --first JOHN --last SMITH --date 2999-12-31 --json
run numerology-29-february-1900 -- numerology --first JOHN --last SMITH --date 1900-02-29
run numerology-rtf-to-standard-output -- \
  numerology --first JOHN --last SMITH --date 1980-01-01 --rtf /dev/stdout

# ---- astrology, tarot and runes: a date in every sign, and the days either side of two
# changes of sign ----
dates=(1985-01-10 1985-02-10 1990-03-05 1985-03-20 1985-03-21 1985-04-19 1985-05-25 1985-06-15
  1985-07-10 1985-08-10 1985-09-10 1985-10-10 1985-11-10 1985-12-10 1985-12-21 1985-12-22
  1900-01-01 2050-12-31)
for date in "${dates[@]}"; do
  for command in astrology tarot runes; do
    run "$command-$date" -- "$command" --name ANNA --date "$date"
    run "$command-$date-json" -- "$command" --name ANNA --date "$date" --json
  done
done
for command in astrology tarot; do
  suffix=$([[ $command == astrology ]] && echo kab || echo kat)
  run "$command-anna-rtf-save" -- \
    "$command" --name ANNA --date 1985-04-19 --rtf anna.rtf --save "anna.$suffix"
  run "$command-zoe-rtf-save-json" -- \
    "$command" --name "zoe q" --date 1900-01-01 --rtf zoe.rtf --save "zoe.$suffix" --json
  run "$command-pia-rtf" -- "$command" --name PIA --date 1990-03-05 --rtf pia.rtf
done
# A name of blanks only: what the tarot reading makes of it.
run tarot-blank-only-name -- tarot --name "   " --date 1985-04-19

# ---- open: saved readings kept with the sources, and those saved above ----
run open-john-smith-kab --input "$saved/john_smith.kab" -- open john_smith.kab
run open-john-smith-kab-json --input "$saved/john_smith.kab" -- open john_smith.kab --json
run open-john-smith-kab-rtf --input "$saved/john_smith.kab" -- open john_smith.kab --rtf john.rtf
run open-anna-kat --input "$saved/anna_lf_only.kat" -- open anna_lf_only.kat
run open-anna-kat-json --input "$saved/anna_lf_only.kat" -- open anna_lf_only.kat --json
run open-anna-kat-rtf --input "$saved/anna_lf_only.kat" -- open anna_lf_only.kat --rtf anna.rtf
run open-control-bytes-in-name --input "$saved/control_bytes_in_name.kab" -- \
  open control_bytes_in_name.kab
run open-mixed-line-ends --input "$saved/seven_lines_mixed_ends.kab" -- open seven_lines_mixed_ends.kab
run open-saved-astrology --input "$out/astrology-zoe-rtf-save-json/zoe.kab" -- open zoe.kab
run open-saved-tarot --input "$out/tarot-zoe-rtf-save-json/zoe.kat" -- open zoe.kat --json

# ---- how each reading was worked out: --explain as text and in the JSON ----
run explain-numerology-small-letters-and-blanks -- \
  numerology --first "mary ann" --last "la cruz" --date 2100-02-28 --hour 7 --explain
run explain-numerology-json -- numerology --first ZOE --last QUINN --date 1900-02-29 --json --explain
for command in astrology tarot runes; do
  run "explain-$command-1985-12-22" -- "$command" --name ANNA --date 1985-12-22 --explain
  run "explain-$command-1980-02-29-json" -- "$command" --name ANNA --date 1980-02-29 --json --explain
done
run explain-open-anna-kat --input "$saved/anna_lf_only.kat" -- open anna_lf_only.kat --explain

# ---- the combined report of one person (its PDF is left out: it carries the moment it was
# made) ----
anna=(--first anna --middle maria --last smith --date 1985-04-19 --hour 7)
run report-anna-maria-smith-hour-7 -- report "${anna[@]}"
run report-anna-maria-smith-hour-7-json-explain -- report "${anna[@]}" --json --explain
run report-anna-maria-smith-hour-7-rtf-explain -- report "${anna[@]}" --rtf anna.rtf --explain
run report-zoe-lee-2051 -- report --first zoe --last lee --date 2051-01-01
run report-zoe-lee-2051-json -- report --first zoe --last lee --date 2051-01-01 --json
run refuse-report-31-april -- report --first anna --last lee --date 1985-04-31
run usage-report-person-and-first -- report --person 1 --first anna

# ---- refusals: the suite's own (status 1) and wrong arguments (status 2) ----
run refuse-astrology-empty-name -- astrology --name "" --date 1985-04-19
run refuse-runes-empty-name -- runes --name "" --date 1985-04-19
run refuse-numerology-empty-first -- numerology --first "" --last LEE --date 1985-04-19
run refuse-numerology-empty-last -- numerology --first ANNA --last "" --date 1985-04-19
run refuse-astrology-digit-in-name -- astrology --name ANNA1 --date 1985-04-19
run refuse-tarot-digit-in-name -- tarot --name "ANNA-MARIA" --date 1985-04-19
run refuse-runes-digit-in-name -- runes --name "R2D2" --date 1985-04-19
run refuse-numerology-digit-in-name -- numerology --first ANNA --middle X1 --last LEE --date 1985-04-19
run refuse-astrology-31-april -- astrology --name ANNA --date 1985-04-31
run refuse-tarot-30-february -- tarot --name ANNA --date 2000-02-30
run refuse-runes-31-november -- runes --name ANNA --date 1985-11-31
run refuse-numerology-29-february-1901 -- numerology --first JOHN --last SMITH --date 1901-02-29
run refuse-numerology-31-november -- numerology --first JOHN --last SMITH --date 1980-11-31
run refuse-open-empty-kab --input "$saved/empty.kab" -- open empty.kab
run refuse-open-wrong-suffix --input "$saved/john_smith.kab" -- open john_smith.kab.txt
run refuse-open-missing-file -- open nothing-here.kab
run refuse-rtf-into-missing-folder -- astrology --name ANNA --date 1985-04-19 --rtf no/such/folder/a.rtf
run usage-astrology-year-2051 -- astrology --name ANNA --date 2051-01-01
run usage-tarot-year-2051 -- tarot --name ANNA --date 2051-01-01
run usage-runes-year-2051 -- runes --name ANNA --date 2051-01-01
run usage-numerology-year-3000 -- numerology --first ANNA --last LEE --date 3000-01-01
run usage-year-1899 -- astrology --name ANNA --date 1899-12-31
run usage-bad-date-form -- astrology --name ANNA --date 19/04/1985
run usage-month-13 -- tarot --name ANNA --date 1985-13-01
run usage-hour-24 -- numerology --first ANNA --last LEE --date 1985-04-19 --hour 24
run usage-hour-not-a-number -- numerology --first ANNA --last LEE --date 1985-04-19 --hour noon
run usage-no-date -- astrology --name ANNA
run usage-no-name -- tarot --date 1985-04-19
run usage-no-command
run usage-unknown-command -- horoscope --name ANNA
run usage-unknown-option -- runes --name ANNA --date 1985-04-19 --rtf x.rtf
run usage-name-twice -- astrology --name ANNA --name ZOE --date 1985-04-19
run usage-unexpected-argument -- tarot --name ANNA --date 1985-04-19 extra
run usage-open-without-file -- open
run usage-rtf-and-save-same-file -- astrology --name ANNA --date 1985-04-19 --rtf a.kab --save a.kab
run usage-name-of-61-letters -- astrology --name "$(printf 'A%.0s' {1..61})" --date 1985-04-19

files=$(find "$out" -type f | wc -l)
echo "$runs runs, $files files in $out"
