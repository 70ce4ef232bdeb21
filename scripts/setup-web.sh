#!/usr/bin/env bash
# Installs what the browser build needs (emscripten, chromium, Debian's source packages of the SDL2
# family) and builds those libraries for wasm once into a cache folder. Prints the cache's prefix
# on its last line. Uses sudo when not root; does nothing that is already done.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

packages=(emscripten chromium dpkg-dev python3 python3-pil python3-websocket xz-utils)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# apt-get source needs deb-src entries: the same archives, suites and keys as the machine's deb
# entries, in a file of our own so the machine's own lists stay as they are.
src_list=/etc/apt/sources.list.d/zellora-deb-src.sources
updated=0
if ! grep -rqs '^\(Types:.*deb-src\|deb-src \)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  entries=$(for f in /etc/apt/sources.list.d/*.sources; do [ -f "$f" ] && cat "$f" && echo; done |
    awk 'BEGIN { RS = ""; FS = "\n" }
         /(^|\n)Types:[^\n]*deb/ && !/Enabled: *no/ {
           out = ""
           for (i = 1; i <= NF; i++) {
             if ($i ~ /^#/) continue
             if ($i ~ /^Types:/) $i = "Types: deb-src"
             out = out $i "\n"
           }
           print out
         }')
  if [ -z "$entries" ] && [ -f /etc/apt/sources.list ]; then
    entries=$(grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /')
    src_list=/etc/apt/sources.list.d/zellora-deb-src.list
  fi
  if [ -z "$entries" ]; then
    echo "setup-web: no deb entry in /etc/apt to copy a deb-src entry from" >&2
    exit 1
  fi
  echo "Adding deb-src entries in $src_list"
  printf '%s\n' "$entries" | $sudo tee "$src_list" >/dev/null
  $sudo apt-get update -qq
  updated=1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  [ $updated = 1 ] || $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

exec "$here/build-web-libs.sh"
