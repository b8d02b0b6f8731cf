#!/usr/bin/env bash
# Installs the build into an empty DESTDIR and checks what arrived: every expected file and
# nothing else, each icon at its size, the manual page clean, and the installed tool giving a
# reading.
#   check_install.sh BUILD_DIR DESTDIR EXPECTED_FILES VERSION
set -euo pipefail
build=$1 dest=$2 expected=$3 version=$4
prefix=/usr
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$dest"
DESTDIR="$dest" "${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >/dev/null
root="$dest$prefix"

# The files, exactly.
diff -u <(grep -v '^#' "$expected" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) \
  || fail "the installed files differ from the list (- expected, + installed)"
for program in zorvane-sefirune sefirune; do
  [ -x "$root/bin/$program" ] || fail "bin/$program is not executable"
done

# Each PNG icon is as large as its folder says (width and height sit at bytes 16 to 23).
for icon in "$root"/share/icons/hicolor/*x*/apps/zorvane-sefirune.png; do
  size=$(basename "$(dirname "$(dirname "$icon")")")
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "${width}x${height}" = "$size" ] || fail "$icon is ${width}x${height}"
done

# The manual page formats without a warning and names every command.
manual="$root/share/man/man1/sefirune.1"
warnings=$(groff -man -ww -z "$manual" 2>&1)
[ -z "$warnings" ] || fail "sefirune.1: $warnings"
for command in numerology astrology tarot runes open report "people add" "people list" \
  "people show" "people remove" "people export" "people import" journal; do
  grep -q "^\.B $command\$" "$manual" || fail "sefirune.1 does not describe '$command'"
done
grep -q "^\.TH SEFIRUNE 1 .*\"Zorvane Sefirune $version\"" "$manual" \
  || fail "sefirune.1 does not carry version $version"

# The installed tool runs from its new place: its version, and a reading on each side of the
# day the sun enters Aries.
tool="$root/bin/sefirune"
[ "$("$tool" --version)" = "sefirune $version" ] || fail "sefirune --version: $("$tool" --version)"
for case in "1990-03-20 Othala" "1990-03-21 Thurisaz"; do
  set -- $case
  first=$("$tool" runes --name ADA --date "$1" | head -n 1)
  [ "$first" = "Corresponding Rune Stone: $2" ] || fail "runes on $1: '$first'"
done
# The installed suite starts, offscreen, and its update reminder keeps its setting under the
# suite's own name, whatever the prefix and program path.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=offscreen \
  "$root/bin/zorvane-sefirune" >/dev/null 2>&1 &
suite=$!
setting="$home/config/zorvane-sefirune/zorvane-sefirune.ini"
for _ in $(seq 100); do
  [ -s "$setting" ] && break
  kill -0 "$suite" 2>/dev/null || break
  sleep 0.05
done
kill "$suite" 2>/dev/null || true
wait "$suite" 2>/dev/null || true
[ -s "$setting" ] || fail "the installed suite left no reminder setting at $setting: $(cd "$home/config" && find . -type f)"

# The installed tool finds its PDF writer from its new place, and needs no display for it.
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
  XDG_RUNTIME_DIR="$home/runtime" "$tool" report --first ADA --last LOVE --date 1990-03-25 \
    --pdf "$home/ada.pdf") || fail "sefirune report --pdf failed"
[ "$(head -c 5 "$home/ada.pdf")" = "%PDF-" ] || fail "sefirune report --pdf wrote no PDF"

echo "installed into $dest: $(cd "$root" && find . -type f | wc -l) files"
