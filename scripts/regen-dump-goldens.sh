#!/usr/bin/env bash
# Rewrites the exact-match dump's stderr goldens from the current labs: the dump
# lists every exact-match entry and doInit's table lines, so it changes whenever
# a lab's shadows grow. Review the diff before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
show=${VELK_SHOW:-build/default/host/velk-show}
for lab in jericho-lab jericho2-lab; do
  VELK_TRACE=VelkTunnelCli/7-8 "$show" --state "examples/$lab.json" debugPrintSemTables \
    >/dev/null 2>"tests/golden/$lab/debugPrintSemTables.err"
done
