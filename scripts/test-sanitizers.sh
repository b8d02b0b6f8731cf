#!/usr/bin/env bash
# Builds the suite a second time with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ and runs every test there. Any sanitizer report ends the test that made it, so
# the run fails. .ci/run runs it after test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
sefirune_install_missing "${SEFIRUNE_PACKAGES[@]}" "${SEFIRUNE_TEST_PACKAGES[@]}"

# The sanitizers' settings apply to the build too: test discovery runs the test programs.
# Leak checking stays on for everything, Qt included; a leak inside Qt or a system library
# would go into lsan.supp by name rather than switching leak checks off (none is needed).
supp="$PWD/tests/sanitizers"
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$supp/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$supp/ubsan.supp"

# A Debug build at -O1: far quicker to build than the Release build, with asserts on. No
# recovery: the first report ends the program. The benchmarks are not tests: not built.
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -g1"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DSEFIRUNE_BUILD_BENCH=OFF
cmake --build build-asan --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR="$(mktemp -d)"
chmod 700 "$XDG_RUNTIME_DIR"
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)" --timeout 600
