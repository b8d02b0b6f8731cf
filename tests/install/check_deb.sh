#!/usr/bin/env bash
# Builds the Debian package and checks it: the installed files under /usr, the version, and
# library dependencies found by dpkg-shlibdeps.
#   check_deb.sh BUILD_DIR OUT_DIR EXPECTED_FILES VERSION
set -euo pipefail
build=$1 out=$2 expected=$3 version=$4
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$out"
"${CPACK:-cpack}" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
package=$(find "$out" -maxdepth 1 -name '*.deb')
[ -n "$package" ] && [ "$(echo "$package" | wc -l)" -eq 1 ] || fail "no single .deb in $out"

diff -u <(grep -v '^#' "$expected" | sed 's|^|./usr/|' | sort) \
        <(dpkg-deb -c "$package" | awk '$1 !~ /^d/ {print $6}' | sort) \
  || fail "the package's files differ from the list (- expected, + packaged)"

[ "$(dpkg-deb -f "$package" Package)" = zorvane-sefirune ] || fail "package name"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$package" Version)"
depends=$(dpkg-deb -f "$package" Depends)
names=$(echo "$depends" | tr ',' '\n' | sed 's/(.*//; s/ //g')
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libqt6sql6 libstdc++6 \
  qt6-qpa-plugins libqt6sql6-sqlite; do
  grep -qx "$library" <<<"$names" || fail "Depends lacks $library: $depends"
done
echo "$(basename "$package"): $depends"
