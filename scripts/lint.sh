#!/usr/bin/env bash
# The source gates of `make test`: formatting of every tracked source, the include
# check, and clang-tidy over the plug-in (VelkTunnel/.clang-tidy) with the default
# preset's compile_commands.json (configure it first). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${VELK_LINT_BUILD:-build/default}
jobs=${JOBS:-$(nproc)}

failed=()

echo "clang-format: tracked sources"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror || failed+=(clang-format)

bash scripts/check-includes.sh || failed+=(includes)

if [[ ! -f $build/compile_commands.json ]]; then
   echo "clang-tidy: $build/compile_commands.json missing; run cmake --preset default" >&2
   exit 1
fi
echo "clang-tidy: VelkTunnel/ (-j $jobs)"
# Headers are checked where the plug-in's own are (not platform/Hardware/VelkTunnel):
# the filter needs the absolute path. The per-file count of warnings in system and
# platform headers, which are not shown, is noise.
git ls-files -z 'VelkTunnel/*.cpp' |
   xargs -0 -P "$jobs" -n 4 bash -c '
      out=$(clang-tidy -p "$0" --quiet --header-filter="^$1/VelkTunnel/" "${@:2}" 2>&1) && rc=0 || rc=$?
      grep -v -E "^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$" <<<"$out" || true
      exit $((rc ? 1 : 0))' "$build" "$root" ||
   failed+=(clang-tidy)

if ((${#failed[@]})); then
   echo "lint failed: ${failed[*]} (findings above)" >&2
   exit 1
fi
echo "lint: ok"
