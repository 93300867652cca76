#!/usr/bin/env bash
# Runs every libFuzzer target for a bounded time from its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset fuzz -DVELK_WERROR="${VELK_WERROR:-OFF}"
cmake --build --preset fuzz -j "$(nproc)"
seconds=${VELK_FUZZ_SECONDS:-60}
seeds=build/fuzz/seeds/chunk
work=build/fuzz/corpus-run/chunk
rm -rf "$seeds"
mkdir -p "$work" build/fuzz/artifacts
build/fuzz/fuzz/fuzz_seeds "$seeds"
echo "fuzzing the shadow chunk for ${seconds}s"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build/fuzz/fuzz/fuzz_chunk -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -max_len=65536 -artifact_prefix=build/fuzz/artifacts/ "$work" "$seeds"
