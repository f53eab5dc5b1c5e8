#!/usr/bin/env bash
# The include layers' check on a small tree of its own: includes down the
# rank order, sideways inside a rank and of any folder's tables.h pass; an
# include planted up the order fails with its file and line until it is on
# the pending list; a pending line whose include is gone fails until removed.
set -uo pipefail
check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-layers.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cd "$tree" || exit 1
mkdir -p core combat movement shell saves scripts
printf '#pragma once\n' >core/hex_map.h
printf '#pragma once\n' >saves/tables.h
printf '#pragma once\n' >shell/menus.h
printf '#pragma once\n' >movement/entry_cost.h
printf '#pragma once\n' >combat/spotting.h
printf '#include "core/hex_map.h"\n#include "saves/tables.h"\n' >core/hex_map.cpp
printf '#include "movement/entry_cost.h"\n#include "core/hex_map.h"\n' >combat/spotting.cpp
printf '#include "combat/spotting.h"\n' >movement/entry_cost.cpp
printf '#include "shell/menus.h"\n#include "core/hex_map.h"\n' >shell/menus.cpp
: >scripts/layers-pending.txt

failures=0
# expect WHAT STATUS TEXT ARGS...: the check with ARGS exits with STATUS and,
# when TEXT is not empty, says TEXT.
expect() {
  local what=$1 status=$2 text=$3
  shift 3
  local out got
  out=$(bash "$check" "$@" "$tree" 2>&1)
  got=$?
  if [[ $got != "$status" ]] || [[ -n $text && $out != *"$text"* ]]; then
    echo "FAIL: $what: exit $got (want $status), said:" >&2
    echo "$out" >&2
    [[ -n $text ]] && echo "  (want it to say: $text)" >&2
    failures=1
  fi
}

expect "down, sideways and table includes" 0 ""
printf '// planted\n#include "shell/menus.h"\n' >core/planted.cpp
expect "a planted include up the order" 1 \
  'core/planted.cpp:2: #include "shell/menus.h": core/ ranks below shell/'
expect "writing the pending list" 0 "" --write-pending
[[ $(cat scripts/layers-pending.txt) == "core/planted.cpp:shell/menus.h" ]] ||
  { echo "FAIL: the pending list holds: $(cat scripts/layers-pending.txt)" >&2; failures=1; }
expect "the planted include on the pending list" 0 ""
rm core/planted.cpp
expect "a pending line whose include is gone" 1 \
  "core/planted.cpp:shell/menus.h: done: remove it from scripts/layers-pending.txt"
expect "rewriting the pending list" 0 "" --write-pending
[[ ! -s scripts/layers-pending.txt ]] ||
  { echo "FAIL: the pending list still holds: $(cat scripts/layers-pending.txt)" >&2; failures=1; }
expect "the tree without the planted include" 0 ""
exit $failures
