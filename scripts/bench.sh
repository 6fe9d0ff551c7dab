#!/usr/bin/env bash
# Builds and runs the benchmarks (normal optimised build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-jobs.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PLAY_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++ -DBRINDLEWICK_BENCH=ON
cmake --build build/bench -j "$(build_jobs "$GXX_JOB_MIB")"
for program in build/bench/bench/*_bench; do "$program" "$@"; done
