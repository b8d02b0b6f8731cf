#!/usr/bin/env bash
# Compares two folders of window pictures made by sefirune-grabs (tools/grabs), picture by
# picture: the same names, and the same pixels. Prints a line for each picture that differs or
# is on one side only, then "N of M matched"; exits 1 on any difference, 2 on a wrong call.
#
#   scripts/compare-grabs.sh BEFORE AFTER
#
# Byte-identical files match at once. Others are compared by their pixels, so that a change of
# PNG encoder alone is no difference: with build/bin/sefirune-grabs --same when it is built
# (or the program named by $SEFIRUNE_GRABS), else with ImageMagick's compare.
set -uo pipefail

if [[ $# -ne 2 || ! -d $1 || ! -d $2 ]]; then
  echo "Usage: $0 BEFORE AFTER  (two folders of pictures)" >&2
  exit 2
fi
before=$1
after=$2

root=$(cd "$(dirname "$0")/.." && pwd)
grabs=${SEFIRUNE_GRABS:-$root/build/bin/sefirune-grabs}
if [[ ! -x $grabs ]]; then
  grabs=
  if ! command -v compare >/dev/null; then
    echo "$0: neither $root/build/bin/sefirune-grabs nor ImageMagick's compare is there" >&2
    exit 2
  fi
fi

# Prints why two pictures differ; nothing and status 0 when their pixels are the same.
differ() {
  if [[ -n $grabs ]]; then
    local why
    why=$("$grabs" --same "$1" "$2") && return 0
    echo "${why:-cannot compare}"
    return 1
  fi
  local pixels
  # compare prints the count of differing pixels on stderr, and fails on different sizes.
  if pixels=$(compare -metric AE "$1" "$2" null: 2>&1) && [[ $pixels == 0 ]]; then
    return 0
  fi
  if [[ $pixels =~ ^[0-9.e+]+$ ]]; then echo "$pixels pixels differ"; else echo "$pixels"; fi
  return 1
}

names=$( (cd "$before" && ls -1 -- *.png 2>/dev/null; cd "$after" && ls -1 -- *.png 2>/dev/null) |
  LC_ALL=C sort -u)
total=0
matched=0
while IFS= read -r name; do
  [[ -z $name ]] && continue
  total=$((total + 1))
  if [[ ! -f $before/$name ]]; then
    echo "$name: new (not in $before)"
  elif [[ ! -f $after/$name ]]; then
    echo "$name: missing (not in $after)"
  elif cmp -s -- "$before/$name" "$after/$name"; then
    matched=$((matched + 1))
  elif why=$(differ "$before/$name" "$after/$name"); then
    matched=$((matched + 1))
  else
    echo "$name: $why"
  fi
done <<<"$names"

echo "$matched of $total matched"
[[ $total -gt 0 && $matched -eq $total ]]
