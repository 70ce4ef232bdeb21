#!/usr/bin/env bash
# Builds the game for the browser into WEB_BUILD (default build-web): installs what it needs and
# builds the SDL2 family for wasm once (scripts/setup-web.sh), then configures with emcmake and
# builds. The catalogues come from the desktop build folder DESKTOP_BUILD (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=${1:-build}
web=${2:-build-web}
# The setup's lines are shown as they come (through the same stderr, never by reopening it: a log
# file behind it would be cut); its last line names the prefix.
setup_log=$(mktemp)
trap 'rm -f "$setup_log"' EXIT
scripts/setup-web.sh | tee "$setup_log" >&2
prefix=$(tail -1 "$setup_log")
[ -f "$prefix/.complete" ] || { echo "build-web: no library prefix from setup-web.sh" >&2; exit 1; }
# Debian's emscripten runs its tools with the system node, which needs this to find its modules.
export NODE_PATH=/usr/share/nodejs
if [ ! -f "$web/build.ninja" ] || ! grep -qs "ZELLORA_WEB_PREFIX:STRING=$prefix$" "$web/CMakeCache.txt"; then
  emcmake cmake -S . -B "$web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DZELLORA_WERROR="${ZELLORA_WERROR:-OFF}" -DZELLORA_WEB_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DZELLORA_HOST_RESOURCES="$(pwd)/$desktop/resources"
fi
cmake --build "$web" -j "${JOBS:-$(nproc)}"
