#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
sefirune_install_missing "${SEFIRUNE_PACKAGES[@]}"
sefirune_build

if [ ! -x build/bin/zorvane-sefirune ]; then
  build/bin/sefirune --help
  exit 0
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  echo "zorvane-sefirune needs a display and none is set: run 'xvfb-run ./run.sh', or use the command-line tool build/bin/sefirune (try build/bin/sefirune --help)." >&2
  exit 1
fi
exec build/bin/zorvane-sefirune "$@"
