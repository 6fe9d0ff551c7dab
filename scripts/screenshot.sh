#!/usr/bin/env bash
# Writes docs/main-screen.png: the main screen of a returning player, drawn in the window on a
# virtual display. A first headless run signs a fresh player in and plays from a save whose novice
# tasks are all claimed (so the road lands in "Main" with every feature button revealed); the
# window run then starts as that player returns.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${PLAY_PACKAGES[@]}" xvfb xauth
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ -DBRINDLEWICK_BENCH=OFF \
  -DBRINDLEWICK_TESTS=OFF
cmake --build build/play -j "$(nproc)" --target brindlewick

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
tasks=$(for id in $(seq 1 16); do printf '{"Key":%d,"Value":{"Value":1e12,"State":"U","ID":%d}},' "$id" "$id"; done)
echo "{\"TaskDatas\":[${tasks%,}]}" >"$scratch/save.json"
export GAME_DATA_DIR="$scratch/data"
build/play/app/brindlewick --headless --save "$scratch/save.json" --seconds 30
mkdir -p docs
xvfb-run -a -s "-screen 0 1280x1024x24" build/play/app/brindlewick --screenshot docs/main-screen.png --after 10
echo "wrote docs/main-screen.png"
