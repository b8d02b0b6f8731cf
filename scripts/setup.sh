# Shared by run.sh and test.sh: installs whatever Debian packages are missing, then configures
# and builds the suite into build/.
set -euo pipefail

SEFIRUNE_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6sql6-sqlite libgl1-mesa-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
# unrtf and pdftotext read saved and printed reports back; the rest check the installed suite
# and build its package.
SEFIRUNE_TEST_PACKAGES=(unrtf poppler-utils desktop-file-utils appstream dpkg-dev groff-base)

sefirune_install_missing() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These Debian packages are missing and there is no sudo: ${missing[*]}" >&2
      return 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

sefirune_build() {
  local werror=OFF
  if [ "${CI:-}" = "true" ]; then werror=ON; fi
  cmake -S . -B build -G Ninja -DSEFIRUNE_WARNINGS_AS_ERRORS="$werror"
  cmake --build build --parallel "$(nproc)"
}
