#!/usr/bin/env bash
# Installs what is missing, builds the game twice (g++ normal build; clang++ with the
# address and undefined-behaviour sanitizers) and runs every test in both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-jobs.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

# The window's tests (label render) run on a virtual display of their own, which must be there.
on_virtual_display() {
  BRINDLEWICK_REQUIRE_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
}

# Full debug information made the two builds about 6.5 GB, more than a CI disk had free: the
# normal build carries none (190 MB) and the sanitizer build only line tables, which is all
# its reports need to name file and line. The sanitizer build links the game's libraries as
# shared ones, so its eleven test programs do not each carry an instrumented copy of the game
# (2.6 GB in place of 3.5 GB).
echo "== normal build (g++)"
cmake -S . -B build/normal -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g0 -DNDEBUG" -DBRINDLEWICK_WERROR=ON -DBRINDLEWICK_BENCH=ON
jobs=$(build_jobs "$GXX_JOB_MIB")
cmake --build build/normal -j "$jobs"
ctest --test-dir build/normal --output-on-failure -j "$jobs" -LE render
on_virtual_display ctest --test-dir build/normal --output-on-failure -j "$jobs" -L render

echo "== sanitizer build (clang++, address + undefined behaviour)"
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_DEBUG="-gline-tables-only" -DBUILD_SHARED_LIBS=ON -DBRINDLEWICK_WERROR=ON -DBRINDLEWICK_SANITIZE=ON -DBRINDLEWICK_BENCH=OFF
jobs=$(build_jobs "$CLANG_SANITIZE_JOB_MIB")
cmake --build build/sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/sanitize --output-on-failure -j "$jobs" -LE render
on_virtual_display ctest --test-dir build/sanitize --output-on-failure -j "$jobs" -L render
