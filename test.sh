#!/usr/bin/env bash
# Installs what is missing, builds the suite and runs every test through ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
sefirune_install_missing "${SEFIRUNE_PACKAGES[@]}" "${SEFIRUNE_TEST_PACKAGES[@]}"
sefirune_build

# Window tests draw offscreen; Qt wants a private runtime folder.
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

ctest --test-dir build --output-on-failure --parallel "$(nproc)" --timeout 300
