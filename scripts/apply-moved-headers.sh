#!/usr/bin/env bash
# Rewrites the quoted includes of the whole tree (tests, benchmarks, fuzzers,
# the soak and the tools with it) by the map scripts/moved-headers.txt: one
# line "old/path.h new/path.h" per header that moved to another folder. Only
# an include line whose quoted path is exactly an old path changes, so running
# it again, or after merging a branch that still names the old paths, is safe.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

map=scripts/moved-headers.txt
script=$(mktemp)
trap 'rm -f "$script"' EXIT
while read -r old new; do
  [[ -z $old || $old == \#* ]] && continue
  printf 's|^\\([[:space:]]*#[[:space:]]*include[[:space:]]*"\\)%s"|\\1%s"|\n' "${old//./\\.}" "$new" >>"$script"
done <"$map"

olds=$(grep -vE '^\s*(#|$)' "$map" | awk '{print $1}' | sed 's/\./\\./g' | paste -sd'|')
find . \( -path ./build -o -path ./.git \) -prune -o -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.cc' \) -print0 |
  { xargs -0 -r grep -lE "^\s*#\s*include\s*\"($olds)\"" || true; } |
  while read -r file; do sed -i -f "$script" "$file"; done
