#!/usr/bin/env bash
# The layers' check on a small tree of its own: includes down the rank order,
# sideways inside a rank and of any folder's tables.h pass; an include planted
# up the order fails with its file and line. Then on small libraries of its
# own: a library that uses a function of a library ranked above it fails with
# both names; down and sideways (combat and movement) uses pass.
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
rm core/planted.cpp
expect "the tree without the planted include" 0 ""

# The libraries: core's rule calls movement's, movement's calls combat's
# (one rank), shell's calls core's; a launcher library is there as the check
# wants one.
lib() { # lib NAME SOURCE: libvarn_NAME.a of one object made from SOURCE
  printf '%s\n' "$2" >"$tree/$1.cpp"
  c++ -c "$tree/$1.cpp" -o "$tree/$1.o" && ar rc "$tree/build/libvarn_$1.a" "$tree/$1.o"
}
mkdir -p build
lib launcher 'int LauncherTool() { return 1; }'
lib combat 'int Shot() { return 2; }'
lib movement 'int Shot(); int Move() { return Shot(); }'
lib shell 'int Core(); int Menu() { return Core(); }'
lib core 'int Core() { return 3; }'
expect "libraries using down and sideways" 0 "" --symbols "$tree/build"
lib core 'int Move(); int Core() { return Move(); }'
expect "a library using one above it" 1 "core/core.o uses Move() of movement/movement.o" --symbols "$tree/build"
exit $failures
