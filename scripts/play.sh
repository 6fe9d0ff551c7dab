#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-jobs.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PLAY_PACKAGES[@]}"
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ -DBRINDLEWICK_BENCH=OFF \
  -DBRINDLEWICK_TESTS=OFF
cmake --build build/play -j "$(build_jobs "$GXX_JOB_MIB")" --target brindlewick
# A window where a display exists, headless otherwise; arguments go to the game (--help).
exec build/play/app/brindlewick "$@"
