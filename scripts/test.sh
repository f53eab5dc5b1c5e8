#!/usr/bin/env bash
# Installs, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_packages
if grep -rlE '^\s*#\s*include\s*[<"]SDL' --include='*.cpp' --include='*.h' . | grep -vE '^\./(platform|build)/'; then
  echo "Only platform/ may include SDL headers (files above)." >&2
  exit 1
fi
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARN_SANITIZE=ON >/dev/null
ninja -C build/test
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}"
ctest --test-dir build/test --output-on-failure -j "$(nproc)"
