#!/usr/bin/env bash
# Installs, checks the include layers, builds the test configuration
# (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
# The include layers of the README's Layout, SDL and Qt included.
bash scripts/check-layers.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARN_SANITIZE=ON >/dev/null
ninja -C build/test -j "$(build_jobs)"
# No data symbol of the data editor or the launcher is defined in the game too
# (their test programs link both), and no game library uses what a library
# ranked above it defines.
bash scripts/check-layers.sh --symbols build/test
# The form tools draw with Qt and stay clear of SDL.
for tool in Prefdeck tolvanezuv; do
  if ldd "build/test/$tool" | grep -qi sdl; then
    echo "$tool links SDL (ldd build/test/$tool)." >&2
    exit 1
  fi
done
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"

# ctest runs every GoogleTest test in a process of its own; each such program
# also runs once whole, its tests in a random order, so that no test passes by
# leaning on a fresh process or on what an earlier test left behind (the Qt
# forms' checks run whole under ctest already). The log of a failing program
# names the seed that repeats its order (--gtest_random_seed). Leaks are
# checked test by test under ctest: a whole run starts and stops the window
# layer again and again, and what the libraries it loads and unloads keep
# cannot be traced to them any more. A program whose tests take minutes one
# after another (the end-to-end tests drive whole games, the layout checks
# every screen at four widths) runs in shards side by side, each shard's tests
# shuffled within one process: as many shards as its tests' times under ctest
# (Testing/Temporary/CTestCostData.txt, just written) fill whole_shard_s
# seconds each, at most whole_shards_max. Each whole run has a time limit, so
# that a hang names its program instead of holding the command for ever.
whole_limit=1200
whole_shard_s=120
whole_shards_max=8
cost_data=build/test/Testing/Temporary/CTestCostData.txt
shards_for() {  # the shard count of the GoogleTest program $1
  local fallback=1
  case "$1" in */test_e2e | */test_soak) fallback=$whole_shards_max ;; esac
  if [[ ! -s $cost_data ]]; then
    echo "$fallback"
    return
  fi
  "$1" --gtest_list_tests 2>/dev/null | awk -v per="$whole_shard_s" -v most="$whole_shards_max" '
    FNR == NR { if (NF >= 3) cost[$1] = $NF; next }  # a name (and a parameter comment), runs, seconds
    /^[^ ]/ { suite = $1; next }
    { total += cost[suite $1] }
    END { n = int(total / per) + 1; print (n > most ? most : n) }' "$cost_data" -
}
logs=()
pids=()
for program in build/test/test_*; do
  [[ -f "$program" && -x "$program" ]] || continue
  grep -qa gtest_shuffle "$program" || continue  # a GoogleTest program
  shards=$(shards_for "$program")
  for ((shard = 0; shard < shards; ++shard)); do
    log="$program.whole.$shard.log"
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0" \
      timeout --kill-after=10 "$whole_limit" "$program" --gtest_shuffle >"$log" 2>&1 &
    logs+=("$log")
    pids+=($!)
  done
done
whole_failed=0
for i in "${!pids[@]}"; do
  status=0
  wait "${pids[$i]}" || status=$?
  if [[ $status == 124 || $status == 137 ]]; then
    echo "${logs[$i]%.whole.*} did not finish in $whole_limit s when run whole and shuffled (${logs[$i]};" \
      "the test it was in last at its end):" >&2
    grep -E '^Note: Randomizing|^\[ RUN      \]' "${logs[$i]}" | sed -n '1p;$p' >&2 || true
    whole_failed=1
  elif [[ $status != 0 ]]; then
    echo "${logs[$i]%.whole.*} fails when run whole and shuffled (${logs[$i]}):" >&2
    grep -E '^Note: Randomizing|^\[  FAILED  \]|Failure$' "${logs[$i]}" | head -n 40 >&2 || true
    whole_failed=1
  fi
done
[[ $whole_failed == 0 ]] || exit 1

# A short run of each fuzzer of outside input (saved games, PBEM files and the
# record store, scenario and campaign files, slot comments, packed blocks,
# order-of-battle files in the game and the editor, pictures, fonts and
# shapes, paste files, pick lists, settings files, text files, the turn's end
# over a loaded game), so that a crash on damaged input shows up here
# (libFuzzer needs clang).
VARN_FUZZ_SMOKE=(save_file_fuzz run_packing_fuzz obat_image_fuzz lbm_reader_fuzz shp_reader_fuzz paste_import_fuzz
  pick_lists_fuzz turn_end_fuzz user_campaign_fuzz graphics_files_fuzz jpeg_fuzz text_inputs_fuzz
  settings_files_fuzz game_texts_fuzz scenario_files_fuzz pbem_store_fuzz game_oob_fuzz)
for source in fuzz/*_fuzz.cpp; do
  if [[ " ${VARN_FUZZ_SMOKE[*]} " != *" $(basename "$source" .cpp) "* ]]; then
    echo "$source is missing from the fuzz smoke list in scripts/test.sh" >&2
    exit 1
  fi
done
if command -v clang++ >/dev/null; then
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVARN_FUZZ=ON -DVARN_SANITIZE=ON -DVARN_TESTS=OFF -DVARN_BENCH=OFF >/dev/null
  ninja -C build/fuzz -j "$(build_jobs)" "${VARN_FUZZ_SMOKE[@]}"
  # Each target starts from real files of the starter folder the test build
  # wrote (build/test/starter-template), read from a folder of their own,
  # besides what earlier runs found. Inputs grown from the largest seeds
  # (whole game files) are not kept from one run to the next: the corpus is
  # run whole before the fuzzing starts, and it would make every run longer
  # than the last.
  fuzz_smoke() {
    local target=$1 seeds="build/fuzz/seeds/$1"
    rm -rf "$seeds"
    build/test/datakit --fuzz-seeds build/test/starter-template "$seeds" "$target" >"build/fuzz/$target.log" 2>&1 &&
      mkdir -p "build/fuzz/corpus/$target" &&
      find "build/fuzz/corpus/$target" -type f -size +64k -delete &&
      "build/fuzz/$target" -max_total_time=10 -close_fd_mask=1 -rss_limit_mb=4096 -artifact_prefix=build/fuzz/ \
        "build/fuzz/corpus/$target" "$seeds" >>"build/fuzz/$target.log" 2>&1
  }
  # The targets fuzz side by side, as many at once as there are cores, each
  # still for its 10 s and into its own log; a failing one shows its log.
  fuzz_jobs=$(nproc)
  fuzz_failed=()
  declare -A fuzz_pids=()
  reap_fuzz() {  # waits for one running target, noting a failure
    local done_pid status=0
    wait -n -p done_pid "${!fuzz_pids[@]}" || status=$?
    if [[ $status != 0 ]]; then fuzz_failed+=("${fuzz_pids[$done_pid]}"); fi
    unset "fuzz_pids[$done_pid]"
  }
  echo "Fuzzing ${#VARN_FUZZ_SMOKE[@]} targets for 10 s each, $fuzz_jobs at once"
  for target in "${VARN_FUZZ_SMOKE[@]}"; do
    while ((${#fuzz_pids[@]} >= fuzz_jobs)); do reap_fuzz; done
    fuzz_smoke "$target" &
    fuzz_pids[$!]=$target
  done
  while ((${#fuzz_pids[@]} > 0)); do reap_fuzz; done
  for target in "${fuzz_failed[@]}"; do
    echo "Fuzzing $target failed (build/fuzz/$target.log):" >&2
    tail -n 40 "build/fuzz/$target.log" >&2
  done
  [[ ${#fuzz_failed[@]} == 0 ]] || exit 1
fi
