#!/usr/bin/env bash
# Lists the stand-ins: the functions that only stand in for rules not built
# yet, each marked in its header with one "// Stand-in: " line saying what it
# does until then. One line each: file, line, the function it marks, and what
# it does now.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

git ls-files --cached --others --exclude-standard '*.h' | grep -vE '^(build|tests)/' | while read -r header; do
  awk -v file="$header" '
    marker != "" {
      # The declaration that follows the marker names the function.
      name = $0
      sub(/\(.*/, "", name)
      n = split(name, words, /[ *&]+/)
      printf "%s:%d: %s: %s\n", file, line, words[n], marker
      marker = ""
      next
    }
    /^[ \t]*\/\/ Stand-in: / {
      marker = $0
      sub(/^[ \t]*\/\/ Stand-in: /, "", marker)
      line = FNR
    }
  ' "$header"
done
