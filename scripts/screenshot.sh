#!/usr/bin/env bash
# Draws the main screen of a returning player in the window on a virtual display and writes
# it to FILE (build/screenshots/main-screen.png unless given; the README's picture is
# docs/main-screen.png, written only when named). A first headless run signs a fresh player in
# and plays from the example save docs/example-save.json (which lands in "Main"); the window run
# then starts as that player returns, a few seconds after the last upload.
#   bash scripts/screenshot.sh [FILE]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
source scripts/build-jobs.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PLAY_PACKAGES[@]}" xvfb xauth
output=$(realpath -m "${1:-build/screenshots/main-screen.png}")
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ -DBRINDLEWICK_BENCH=OFF \
  -DBRINDLEWICK_TESTS=OFF
cmake --build build/play -j "$(build_jobs "$GXX_JOB_MIB")" --target brindlewick

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export GAME_DATA_DIR="$scratch/data"
build/play/app/brindlewick --headless --save docs/example-save.json --seconds 30
mkdir -p "$(dirname "$output")"
xvfb-run -a -s "-screen 0 1280x1024x24" build/play/app/brindlewick --screenshot "$output" --after 10
echo "wrote $output"
