#!/usr/bin/env bash
# Plays N seeded battles of the computer against itself (seeds FIRST ..
# FIRST + N - 1, FIRST 1 unless given) under AddressSanitizer and
# UndefinedBehaviorSanitizer, each in a process of its own, VARN_SOAK_JOBS of
# them at a time (1 unless set); prints one line a battle (seed, nations,
# date, turns, result, seconds) with the faults found below it, in seed
# order, and a summary. A battle that has not ended after VARN_SOAK_LIMIT
# seconds (900 unless set) counts as failed: an endless loop. The lines are
# kept in build/test/soak.log, a failed battle's messages in
# build/test/soak/SEED.err. VARN_SOAK_PROGRAM names another build of the
# program to play them.
#
# With --campaigns it plays N seeded generated campaigns instead, the
# computer on both sides, each of VARN_SOAK_BATTLES battles (3 unless set)
# unless it ends sooner; one line a campaign (its nations, dates, each
# battle with its result), kept in build/test/soak-campaigns.log, a failed
# campaign's messages in build/test/soak-campaigns/SEED.err; the limit is
# then 2700 s unless set.
#
#   bash scripts/soak.sh [--campaigns] N [FIRST]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
campaigns=0
if [[ ${1:-} == --campaigns ]]; then
  campaigns=1
  shift
fi
count=${1:?usage: soak.sh [--campaigns] N [FIRST]}
first=${2:-1}
jobs=${VARN_SOAK_JOBS:-1}
if ((campaigns)); then
  limit=${VARN_SOAK_LIMIT:-2700}
  arguments=(--campaigns --battles "${VARN_SOAK_BATTLES:-3}")
  out=build/test/soak-campaigns
else
  limit=${VARN_SOAK_LIMIT:-900}
  arguments=()
  out=build/test/soak
fi
program=${VARN_SOAK_PROGRAM:-build/test/computer_battles}
if [[ ${VARN_SOAK_NO_BUILD:-0} != 1 ]]; then
  install_packages
  cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARN_SANITIZE=ON >/dev/null
  ninja -C build/test computer_battles
fi
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}"
rm -rf "$out"
mkdir -p "$out"

# One battle or campaign: its line and faults in SEED.out, its exit code in
# SEED.rc.
battle() {
  local seed=$1 rc=0
  timeout "$limit" "$program" "${arguments[@]}" "$seed" >"$out/$seed.out" 2>"$out/$seed.err" || rc=$?
  echo "$rc" >"$out/$seed.rc"
}

start=$SECONDS
running=0
for ((seed = first; seed < first + count; ++seed)); do
  battle "$seed" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

passed=0 failed=0 turns=0 battles=0
log=$out.log
: >"$log"
for ((seed = first; seed < first + count; ++seed)); do
  rc=$(cat "$out/$seed.rc" 2>/dev/null || echo 1)
  line=$(grep -m1 -E '^(seed|campaign) ' "$out/$seed.out" || true)
  if [[ $rc == 0 && -n $line ]]; then
    passed=$((passed + 1))
    t=$(sed -nE 's/.*[;,] ([0-9]+) turns \(.*/\1/p' <<<"$line")
    turns=$((turns + ${t:-0}))
    b=$(sed -nE 's/.* ([0-9]+) battles? of [0-9]+ planned .*/\1/p' <<<"$line")
    battles=$((battles + ${b:-0}))
    rm -f "$out/$seed.err"
  else
    failed=$((failed + 1))
    if [[ $rc == 124 ]]; then
      line="seed $seed: did not end within $limit s"
    elif [[ -z $line ]]; then
      line="seed $seed: ended with code $rc ($out/$seed.err)"
    fi
  fi
  { echo "$line"; grep '^    ' "$out/$seed.out" || true; } | tee -a "$log"
done
if ((campaigns)); then
  summary="soak: $passed of $count campaigns passed, $failed failed, $battles battles, $turns turns, $((SECONDS - start)) s"
else
  summary="soak: $passed of $count battles passed, $failed failed, $turns turns, $((SECONDS - start)) s"
fi
echo "$summary" | tee -a "$log"
[[ $failed == 0 ]]
