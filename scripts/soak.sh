#!/usr/bin/env bash
# Plays N seeded battles of the computer against itself (seeds FIRST ..
# FIRST + N - 1, FIRST 1 unless given) under AddressSanitizer and
# UndefinedBehaviorSanitizer, each in a process of its own, with one line a
# battle (seed, nations, date, turns, result, seconds), the faults found
# below it, and a summary. A battle that has not ended after LIMIT seconds
# (VARN_SOAK_LIMIT, 900 unless set) counts as failed: an endless loop.
#
#   bash scripts/soak.sh N [FIRST]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
count=${1:?usage: soak.sh N [FIRST]}
first=${2:-1}
limit=${VARN_SOAK_LIMIT:-900}
if [[ ${VARN_SOAK_NO_BUILD:-0} != 1 ]]; then
  install_packages
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARN_SANITIZE=ON >/dev/null
  ninja -C build/test computer_battles
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}"
log=build/test/soak.log
: >"$log"
passed=0 failed=0 turns=0 start=$SECONDS
for ((seed = first; seed < first + count; ++seed)); do
  rc=0
  out=$(timeout "$limit" build/test/computer_battles "$seed" 2>"build/test/soak-$seed.err") || rc=$?
  line=$(grep -m1 '^seed ' <<<"$out")
  if [[ $rc == 0 && -n $line ]]; then
    passed=$((passed + 1))
    t=$(sed -nE 's/.*; ([0-9]+) turns .*/\1/p' <<<"$line")
    turns=$((turns + ${t:-0}))
    rm -f "build/test/soak-$seed.err"
  else
    failed=$((failed + 1))
    [[ $rc == 124 ]] && line="seed $seed: did not end within $limit s"
    [[ -z $line ]] && line="seed $seed: ended with code $rc (build/test/soak-$seed.err)"
  fi
  echo "$line" | tee -a "$log"
  grep '^    ' <<<"$out" | tee -a "$log" || true
done
summary="soak: $passed of $count battles passed, $failed failed, $turns turns, $((SECONDS - start)) s"
echo "$summary" | tee -a "$log"
[[ $failed == 0 ]]
