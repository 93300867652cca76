#!/usr/bin/env bash
# Runs every libFuzzer target for a bounded time from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -f fuzz/CMakeLists.txt ]]; then echo "no fuzz targets"; exit 0; fi
cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
seconds=${VELK_FUZZ_SECONDS:-60}
for target in build/fuzz/fuzz/fuzz_*; do
  [[ -x $target ]] || continue
  name=$(basename "$target")
  seeds=build/fuzz/fuzz/seeds_${name#fuzz_}
  work=build/fuzz/corpus-run/${name}
  mkdir -p "$work"
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 "$work" "$seeds"
done
