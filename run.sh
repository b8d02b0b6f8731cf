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
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to show the suite on: run 'xvfb-run ./run.sh', or use the command-line tool build/bin/sefirune (try build/bin/sefirune --help)." >&2
  exit 1
fi
exec build/bin/zorvane-sefirune "$@"
