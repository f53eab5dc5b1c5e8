#!/usr/bin/env bash
# Checks the include layers that the README's Layout gives: the platform
# layer, the order-of-battle files, the datakit and the form tools' cores stay
# below the game's folders; nothing of the game includes the map editor's
# folder; the headers of the tables in play include only
# other table headers and the platform layer; SDL stays in platform/ and Qt in
# the three form tools; the game's folders include only down their rank order
# (any folder's tables.h excepted); no name is declared in two headers of
# tables in play. Prints every include that breaks a rule and
# fails.
#
#   check-layers.sh [DIR]
#   check-layers.sh --symbols BUILD_DIR
#
# DIR is the tree to check (this one unless told). --symbols checks the built libraries instead: no data
# symbol is defined both in the data editor's or the launcher's libraries and
# in a library of the game, which the test programs link side by side; and
# no game library uses a symbol that a library of a higher rank defines.
set -uo pipefail
if [[ ${1:-} == --symbols ]]; then
  build=${2:?usage: check-layers.sh --symbols BUILD_DIR}
  data_symbols() { nm --defined-only "$@" 2>/dev/null | awk '$2 ~ /^[BDGRS]$/ { print $3 }' | sort -u; }
  tools=() game=()
  for lib in "$build"/libvarn_*.a; do
    case "$(basename "$lib")" in
      libvarn_dataeditor.a | libvarn_dataeditor_forms.a | libvarn_launcher.a | libvarn_launcher_forms.a) tools+=("$lib") ;;
      *) game+=("$lib") ;;
    esac
  done
  if ((${#tools[@]} == 0)); then
    echo "$build holds no data editor or launcher library: build them first" >&2
    exit 1
  fi
  both=$(comm -12 <(data_symbols "${tools[@]}") <(data_symbols "${game[@]}"))
  if [[ -n $both ]]; then
    echo "data symbols defined both in a form tool's library and in the game's:" >&2
    c++filt <<<"$both" | sed 's/^/  /' >&2
    exit 1
  fi
  # The game's libraries are linked once each, top down: a library may use
  # only what its own rank and the ranks below define (every folder's tables
  # are in the core's library).
  up=$(for lib in core terrain forces combat movement ai location shell saves screens flow top; do
    [[ -f $build/libvarn_$lib.a ]] && nm -A "$build/libvarn_$lib.a" 2>/dev/null
  done | awk '
    BEGIN { split("core terrain forces combat movement ai location shell saves screens flow top", names, " ")
            r = 0; for (i = 1; i <= 12; ++i) { rank[names[i]] = r; if (names[i] != "combat") ++r } }
    NF == 3 {
      n = split($1, at, ":"); lib = at[1]; sub(/.*libvarn_/, "", lib); sub(/\.a$/, "", lib)
      if ($2 == "U") { user[++uses] = lib "/" at[2]; usedRank[uses] = rank[lib]; used[uses] = $3 }
      else if ($2 ~ /^[TDBRGS]$/ && !($3 in owner)) owner[$3] = lib "/" at[2]
    }
    END {
      for (i = 1; i <= uses; ++i) {
        s = used[i]; if (!(s in owner)) continue
        split(owner[s], o, "/"); if (rank[o[1]] > usedRank[i]) print user[i] " uses " s " of " owner[s]
      }
    }' | sort -u)
  if [[ -n $up ]]; then
    echo "game libraries using what a library above them defines (README, Layout):" >&2
    while read -r user _ sym _ owner; do
      echo "  $user uses $(c++filt "$sym") of $owner" >&2
    done <<<"$up"
    exit 1
  fi
  exit 0
fi

cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" || exit 2

sources() { find . -path ./build -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | sort; }

# What the folder's own files may include besides themselves: each entry a
# folder ("platform/") or one header ("core/settings.h").
allowed_for() {
  case "$1" in
    platform) echo "" ;;
    oobfiles) echo "platform/" ;;
    datakit) echo "oobfiles/ platform/" ;;
    dataeditor | launcher) echo "oobfiles/ platform/ core/settings.h programs/form_tools/" ;;
    *) return 1 ;;
  esac
}

# The quoted includes of a file, one "line<TAB>path" each.
quoted_includes() { grep -nE '^\s*#\s*include\s*"' "$1" | sed -E 's/^([0-9]+):.*"([^"]+)".*/\1\t\2/'; }

# The game's folders, lowest first (platform/ and oobfiles/ lie below them
# all). A file may include headers of its own rank and below; every folder's
# tables.h is data and may be included from anywhere. Combat and movement call
# each other and share a rank.
game_ranks=(core terrain forces "combat movement" ai location shell saves screens flow game)
declare -A rank_of=()
rank=0
for names in "${game_ranks[@]}"; do
  for name in $names; do rank_of[$name]=$rank; done
  ((++rank))
done

failed=0
complain() {
  echo "$1:$2: #include \"$3\": $4" >&2
  failed=1
}

while read -r file; do
  folder=${file%%/*}
  if allowed=$(allowed_for "$folder"); then
    while IFS=$'\t' read -r line path; do
      ok=0
      for entry in "$folder/" $allowed; do
        if [[ $entry == */ ]]; then
          [[ $path == "$entry"* ]] && ok=1
        else
          [[ $path == "$entry" ]] && ok=1
        fi
      done
      if [[ $ok == 0 ]]; then
        if [[ -z $allowed ]]; then
          complain "$file" "$line" "$path" "$folder/ includes nothing of ours outside itself"
        else
          complain "$file" "$line" "$path" "$folder/ includes only itself and $allowed"
        fi
      fi
    done < <(quoted_includes "$file")
  fi
  # The scenario utility's core sits on the game: nothing of the game or the
  # other tools includes it (its tests and fuzzers drive it from outside).
  if [[ $folder != scenutil && $folder != tests && $folder != fuzz && $folder != programs ]]; then
    while IFS=$'\t' read -r line path; do
      [[ $path == scenutil/* ]] && complain "$file" "$line" "$path" "only the scenario utility includes scenutil/"
    done < <(quoted_includes "$file")
  fi
  # The map editor's folder belongs to its program alone: the game carries
  # none of its tables.
  if [[ $folder != mapeditor && $folder != tests && $folder != programs && $folder != bench ]]; then
    while IFS=$'\t' read -r line path; do
      [[ $path == mapeditor/* ]] && complain "$file" "$line" "$path" "only the map editor program includes mapeditor/"
    done < <(quoted_includes "$file")
  fi
  if [[ -n ${rank_of[$folder]:-} ]]; then
    while IFS=$'\t' read -r line path; do
      to=${path%%/*}
      [[ $path == */tables.h || -z ${rank_of[$to]:-} ]] && continue
      ((rank_of[$to] > rank_of[$folder])) || continue
      complain "$file" "$line" "$path" "$folder/ ranks below $to/ (README, Layout): it may not include it"
    done < <(quoted_includes "$file")
  fi
  if [[ $file == */tables.h && $folder != tests ]]; then
    while IFS=$'\t' read -r line path; do
      [[ $path == platform/* || $path == */tables.h ]] ||
        complain "$file" "$line" "$path" "a header of tables in play includes only table headers and platform/"
    done < <(quoted_includes "$file")
  fi
done < <(sources)

# A name declared in two headers of tables in play (or twice in one) is one
# table with two comments, or two tables that the linker would take for one.
while read -r name; do
  echo "tables declared more than once: $name in $(grep -lE "^\s*extern.*\b$name\b" */tables.h | tr '\n' ' ')" >&2
  failed=1
done < <(for h in */tables.h; do
  sed 's|//.*||' "$h" | grep -oE '^\s*extern\s[^;(]*\b[A-Za-z_][A-Za-z0-9_]*\s*(\[[^];]*\]\s*)*;' |
    sed -E 's/\s*(\[[^];]*\]\s*)*;$//; s/.*[^A-Za-z0-9_]//'
  # Hooks and references: extern void (*Name)(int); extern T (&Name)[n];
  sed 's|//.*||' "$h" | grep -oE '^\s*extern\s[^;]*\(\s*[*&]\s*[A-Za-z_][A-Za-z0-9_]*\s*\)' |
    sed -E 's/.*[*&]\s*([A-Za-z_][A-Za-z0-9_]*)\s*\)$/\1/'
done | sort | uniq -d)

# SDL only in the platform layer; Qt only in the form tools, their forms'
# checks and their programs.
while IFS=: read -r file line _; do
  [[ $file == platform/* ]] || { echo "$file:$line: only platform/ may include SDL" >&2; failed=1; }
done < <(sources | xargs grep -nE '^\s*#\s*include\s*[<"]SDL' /dev/null)
qt_homes='^(dataeditor|launcher|scenutil|tests/forms|programs/(tolvanezuv|Prefdeck|PlotwickZUV|form_tools))/'
while IFS=: read -r file line _; do
  [[ $file =~ $qt_homes ]] || { echo "$file:$line: only the form tools may include Qt" >&2; failed=1; }
done < <(sources | xargs grep -nE '^\s*#\s*include\s*<Q[A-Za-z]' /dev/null)

exit $failed
