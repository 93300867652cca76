#!/usr/bin/env bash
# Keeps the plug-in's rooms apart: nothing under VelkTunnel/ includes a host/ or
# tests/ header or one of the agent-side writers (the plug-in only reads), and
# VelkTunnel/Cli, the core, includes no view folder.
set -euo pipefail
cd "$(dirname "$0")/.."
views=()
for d in VelkTunnel/*/; do
   d=${d%/}
   [[ $d != VelkTunnel/Cli ]] && views+=("$d")
done
failed=0
while IFS= read -r file; do
   dir=$(dirname "$file")
   while IFS= read -r inc; do
      # A relative include is judged by where it lands in the tree.
      path=$inc
      [[ $path == .* ]] && path=$(realpath -m --relative-to=. "$dir/$path")
      base=$(basename "$path")
      why=""
      if [[ $path == host/* || $path == tests/* ]]; then
         why="a ${path%%/*}/ header"
      elif [[ $base == *Writer.h || $base == ShmPublisher.h ]]; then
         why="an agent-side writer"
      elif [[ $file == VelkTunnel/Cli/* ]]; then
         for v in "${views[@]}"; do
            [[ $path == "$v"/* || $path == "${v#VelkTunnel/}"/* ]] && why="the view folder $v"
         done
      fi
      if [[ -n $why ]]; then
         echo "$file includes \"$inc\": $why" >&2
         failed=1
      fi
   done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]\([^">]*\)[">].*/\1/p' "$file")
done < <(git ls-files 'VelkTunnel/*.cpp' 'VelkTunnel/*.h')
if ((failed)); then
   echo "include check failed: VelkTunnel/ includes no host/, tests/ or writer header," \
        "VelkTunnel/Cli no view folder" >&2
   exit 1
fi
echo "include check: ok"
