#!/usr/bin/env bash
# Long fuzzing runs: scripts/fuzz.sh TARGET [RUNS] [PROCESSES]
# Builds the libFuzzer targets optimised (-O2, with AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz-long and runs TARGET (for example
# save_file_fuzz) for RUNS executions in all (10 million unless told), shared
# among PROCESSES processes side by side (2 unless told), each with its own
# seed, all growing build/fuzz-long/corpus/TARGET; each starts from the seeds
# the datakit makes of the starter folder's files (build/fuzz-long/seeds/
# TARGET, made anew at every run). Prints one line: the target,
# the executions done, the seconds and whether anything was found; a finding
# leaves its input and log in build/fuzz-long/.
# VARN_FUZZ_NO_BUILD=1 skips the build (while another run uses the programs);
# VARN_BUILD_JOBS sets how many compilers the build runs at once (else as
# scripts/common.sh's build_jobs says).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
target=${1:?usage: scripts/fuzz.sh TARGET [RUNS] [PROCESSES]}
runs=${2:-10000000}
processes=${3:-2}
dir=build/fuzz-long
if [[ ${VARN_FUZZ_NO_BUILD:-0} != 1 ]]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DVARN_FUZZ=ON -DVARN_SANITIZE=ON -DVARN_TESTS=OFF -DVARN_BENCH=OFF >/dev/null
  ninja -C "$dir" -j "${VARN_BUILD_JOBS:-$(build_jobs)}" "$target" datakit starter_campaign >/dev/null
fi
# The target starts from real files of a starter folder (written once, by
# the datakit and the starter campaign), besides what earlier runs found.
starter="$dir/starter"
if [[ ! -f "$starter.stamp" ]]; then
  rm -rf "$starter"
  "$dir/datakit" "$starter" >/dev/null
  "$dir/starter_campaign" "$starter" >/dev/null
  touch "$starter.stamp"
fi
corpus="$dir/corpus/$target"
seeds="$dir/seeds/$target"
rm -rf "$seeds"
"$dir/datakit" --fuzz-seeds "$starter" "$seeds" "$target"
mkdir -p "$corpus"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
start=$SECONDS
pids=()
for ((p = 0; p < processes; ++p)); do
  share=$((runs / processes + (p < runs % processes ? 1 : 0)))
  "$dir/$target" -runs="$share" -seed=$((p + 1 + RANDOM * 16)) -close_fd_mask=1 -rss_limit_mb=4096 \
    -artifact_prefix="$dir/$target-" "$corpus" "$seeds" >"$dir/$target.$p.log" 2>&1 &
  pids+=($!)
done
found=0
for p in "${!pids[@]}"; do wait "${pids[$p]}" || found=1; done
done_runs=0
for ((p = 0; p < processes; ++p)); do
  # A run stopped early (SIGUSR1) prints no "Done" line: its last status line
  # ("#N ...") gives the executions it made.
  n=$(grep -aoE '^#[0-9]+|Done [0-9]+ runs' "$dir/$target.$p.log" | tail -n 1 | grep -oE '[0-9]+' || true)
  done_runs=$((done_runs + ${n:-0}))
done
if [[ $found == 0 ]]; then
  echo "fuzz: $target: $done_runs executions, $((SECONDS - start)) s, no finding"
else
  echo "fuzz: $target: $done_runs executions, $((SECONDS - start)) s, FOUND a fault (see $dir/$target.*.log)"
  exit 1
fi
