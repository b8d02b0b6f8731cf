#!/usr/bin/env bash
# Fuzzes each harness of tests/fuzz for a chosen number of minutes with libFuzzer (clang, with
# AddressSanitizer and UndefinedBehaviorSanitizer), starting from the committed corpora.
#
#   scripts/fuzz.sh [MINUTES] [HARNESS...]     (default: 5 minutes each, every harness)
#
# Builds into build-fuzz/. New interesting inputs gather in build-fuzz/corpus/HARNESS (the
# committed seeds in tests/fuzz/corpus stay as they are); an input that breaks a property or
# crashes is kept in build-fuzz/findings/HARNESS/ and ends the run with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

minutes="${1:-5}"
shift || true
harnesses=("$@")
[ ${#harnesses[@]} -eq 0 ] && harnesses=(saved_reading cp1252_scramble rtf_writer)
[[ "$minutes" =~ ^[1-9][0-9]*$ ]] || { echo "MINUTES must be a whole number from 1" >&2; exit 2; }

sefirune_install_missing "${SEFIRUNE_PACKAGES[@]}" clang libclang-rt-14-dev

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSEFIRUNE_FUZZ=ON -DSEFIRUNE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${harnesses[@]/#/fuzz_}"

# The saved-reading reader stops after 20,490 bytes: inputs may run past that.
declare -A max_len=([saved_reading]=24576 [cp1252_scramble]=8192 [rtf_writer]=16384)
status=0
for harness in "${harnesses[@]}"; do
  corpus="build-fuzz/corpus/$harness"
  findings="build-fuzz/findings/$harness"
  mkdir -p "$corpus" "$findings"
  echo "== fuzz_$harness for $minutes minute(s)"
  log="build-fuzz/fuzz_$harness.log"
  if UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "build-fuzz/bin/fuzz_$harness" "$corpus" "tests/fuzz/corpus/$harness" \
      -max_total_time=$((minutes * 60)) -max_len="${max_len[$harness]:-4096}" \
      -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1; then
    echo "   no finding"
  else
    echo "   FINDING: see $log and $findings/"
    status=1
  fi
  grep -E '^(Done|stat::new_units_added|stat::peak_rss_mb)' "$log" | sed 's/^/   /' || true
done
exit "$status"
