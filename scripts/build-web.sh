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

# The icons of the manifest, drawn by the desktop build's art code (its icons folder), and the
# offline worker named for this build's files: a new build is a new worker and a new kept set.
bin=$web/bin
mkdir -p "$bin/icons"
for size in 48 128 192 256 512; do
  icon=$desktop/icons/${size}x${size}/apps/zellora.png
  [ -s "$icon" ] || { echo "build-web: no $icon (build the desktop's zellora_icons)" >&2; exit 1; }
  cp "$icon" "$bin/icons/zellora-$size.png"
done
digest=$(cat "$bin/index.html" "$bin/zellora.js" "$bin/zellora.wasm" "$bin/zellora.data" "$bin/manifest.webmanifest" \
  "$bin"/icons/zellora-*.png | sha256sum | cut -c1-16)
sed "s/@BUILD@/$digest/" app/web/sw.js >"$bin/sw.js.tmp" && mv "$bin/sw.js.tmp" "$bin/sw.js"
